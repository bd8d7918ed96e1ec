/*
 * Checks the element lists of ListasElementos, each a string of ";"-terminated tokens in atomic
 * number order where "--" marks a missing value. Listas() pairs each list's key and text with its
 * expected token count and gaps; Tokens splits a text, Valor keeps each split list in a cache and
 * returns element n, and Num reads a decimal-comma token as a double. The tests check counts and
 * gaps first, then token shapes against regular expressions, symbols and character classes, whole
 * reference rows, single pinned values, and extremes and states of matter.
 */
#include "core/ListasElementos.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace corvane {
namespace {

// The loops run n from 1 to this count and Valor indexes token n - 1, so a list needs at least
// this many tokens.
constexpr int kElementos = 116;

struct Lista {
    const char* clave;
    const char* texto;
    // Can exceed kElementos: Grupo has 118 tokens, and only FormaDeLosTokens looks at the last
    // two.
    int tokens;
    // Checked both ways: a token is "--" exactly when its number is in this set.
    std::set<int> faltan; // atomic numbers holding "--"
};

// Expands inclusive ranges into one set, so {{84, 85}, {87, 87}} gives {84, 85, 87}; a range whose
// start is above its end adds nothing.
std::set<int> Tramos(std::initializer_list<std::pair<int, int>> tramos) {
    std::set<int> s;
    for (auto [desde, hasta] : tramos)
        for (int n = desde; n <= hasta; ++n)
            s.insert(n);
    return s;
}

// Built once on first call; Valor finds lists by these keys, so every key passed to Valor must be
// one listed here.
const std::vector<Lista>& Listas() {
    static const std::vector<Lista> listas = {
        {"Numero", listas::Numero, 116, {}},
        {"Simbolo", listas::Simbolo, 116, {}},
        {"Grupo", listas::Grupo, 118, {}},
        {"Periodo", listas::Periodo, 116, {}},
        {"Peso", listas::Peso, 116, {}},
        {"Densidad", listas::Densidad, 116, Tramos({{85, 85}, {87, 87}, {96, 116}})},
        {"Ebullicion", listas::Ebullicion, 116, Tramos({{96, 116}})},
        {"Fusion", listas::Fusion, 116, Tramos({{96, 116}})},
        {"Estructura", listas::Estructura, 116, {}},
        {"Valencia", listas::Valencia, 116,
         Tramos({{2, 2}, {10, 10}, {18, 18}, {36, 36}, {54, 54}, {86, 86}, {99, 116}})},
        {"Caracter", listas::Caracter, 116, {}},
        {"Descubridor", listas::Descubridor, 116, {6, 16, 26, 29, 33, 47, 50, 51, 79, 80, 82, 83, 113, 115}},
        // Years are missing exactly where the discoverers are.
        {"Fecha", listas::Fecha, 116, {6, 16, 26, 29, 33, 47, 50, 51, 79, 80, 82, 83, 113, 115}},
        {"Electronegatividad", listas::Electronegatividad, 116,
         Tramos({{2, 2}, {10, 10}, {18, 18}, {36, 36}, {54, 54}, {61, 61}, {86, 86}, {95, 116}})},
        {"Covalente", listas::Covalente, 116, Tramos({{61, 61}, {84, 85}, {87, 89}, {91, 91}, {93, 116}})},
        {"Ionico", listas::Ionico, 116,
         Tramos({{2, 2}, {10, 10}, {18, 18}, {36, 36}, {43, 43}, {54, 54}, {75, 75}, {84, 86}, {96, 116}})},
        {"Atomico", listas::Atomico, 116,
         Tramos({{1, 2}, {8, 10}, {17, 18}, {35, 36}, {53, 54}, {84, 89}, {95, 116}})},
        {"PIonizacion", listas::PIonizacion, 116,
         Tramos({{61, 61}, {67, 69}, {84, 85}, {87, 87}, {89, 91}, {93, 116}})},
    };
    return listas;
}

// Every token of a list; the text after the last ";" is not a token.
QStringList Tokens(const char* texto) {
    // "1;2;" splits into "1", "2" and "", and dropping the last piece removes the empty text after
    // the final ";".
    QStringList t = QString::fromUtf8(texto).split(u';');
    t.removeLast();
    return t;
}

// Element n's value in list `clave`.
QString Valor(const QString& clave, int n) {
    // Each list is split at most once per process and reused by every later test.
    static std::map<QString, QStringList> cache;
    auto it = cache.find(clave);
    if (it == cache.end()) {
        for (const Lista& l : Listas())
            if (clave == QLatin1String(l.clave)) it = cache.emplace(clave, Tokens(l.texto)).first;
    }
    // n is 1-based; at() checks the index is in range.
    return it->second.at(n - 1);
}

double Num(const QString& t) {
    bool ok = false;
    // Tokens use a decimal comma, so "-252,7" becomes "-252.7" and reads as -252.7; replace works
    // on a copy. A failed parse is recorded and the function still returns, so the caller goes on
    // with the value it got.
    const double v = QString(t).replace(u',', u'.').toDouble(&ok);
    EXPECT_TRUE(ok) << t.toStdString();
    return v;
}

TEST(ListasElementos, CadaListaTieneSusTokensYSusHuecos) {
    for (const Lista& l : Listas()) {
        SCOPED_TRACE(l.clave);
        const QString texto = QString::fromUtf8(l.texto);
        EXPECT_TRUE(texto.endsWith(u';'));
        const QStringList t = Tokens(l.texto);
        // Ends the test before t[n - 1] is indexed when a list has the wrong count.
        ASSERT_EQ(t.size(), l.tokens);
        for (int n = 1; n <= kElementos; ++n) {
            const QString& v = t[n - 1];
            EXPECT_FALSE(v.isEmpty()) << n;
            EXPECT_EQ(v, v.trimmed()) << n;
            EXPECT_EQ(v == "--", l.faltan.count(n) == 1) << "element " << n << ": " << v.toStdString();
        }
    }
}

TEST(ListasElementos, FormaDeLosTokens) {
    // Optional minus, digits and at most one comma part: "-38,4" and "4830" match, "1.5" does not.
    const QRegularExpression numero(R"(^-?\d+(,\d+)?$)");
    // An optional noble-gas core in brackets, then subshells separated by single spaces, as in
    // "[He] 2s2 2p2".
    const QRegularExpression configuracion(R"(^(\[(He|Ne|Ar|Kr|Xe|Rn)\] )?\d[spdf]\d+( \d[spdf]\d+)*$)");
    // An optional "+-" prefix, then comma-separated digits that may each be negative, as in
    // "+-4,2".
    const QRegularExpression valencia(R"(^(\+-)?-?\d(,-?\d)*$)");
    // One or more "name (ABC)" entries joined by ", ", as in "Henry Cavendish (GBR)"; names may
    // hold no comma or parenthesis.
    const QRegularExpression descubridores(R"(^[^,()]+ \([A-Z]{3}\)(, [^,()]+ \([A-Z]{3}\))*$)");
    const QRegularExpression anio(R"(^\d{4}$)");
    // Elements whose weight is written without a decimal part, such as 43 with "99".
    const std::set<int> enteros = Tramos({{43, 43}, {61, 61}, {84, 89}, {91, 91}, {93, 116}});
    // clang-format off
    const std::map<QString, const QRegularExpression*> forma = {
        {"Densidad", &numero},      {"Ebullicion", &numero},   {"Fusion", &numero},
        {"Electronegatividad", &numero}, {"Covalente", &numero}, {"Ionico", &numero},
        {"Atomico", &numero},       {"PIonizacion", &numero},  {"Peso", &numero},
        {"Estructura", &configuracion}, {"Valencia", &valencia}, {"Descubridor", &descubridores},
        {"Fecha", &anio}};
    // clang-format on

    for (int n = 1; n <= kElementos; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Valor("Numero", n), QString::number(n));
        for (const auto& [clave, re] : forma) {
            const QString v = Valor(clave, n);
            // Gaps were checked in CadaListaTieneSusTokensYSusHuecos, so only real values are
            // matched here.
            if (v != "--") {
                EXPECT_TRUE(re->match(v).hasMatch()) << clave.toStdString() << ": " << v.toStdString();
            }
        }
        // Holds in both directions: 8 reads "15,999" and is not in enteros, while 61 reads "145"
        // and is.
        EXPECT_EQ(!Valor("Peso", n).contains(u','), enteros.count(n) == 1) << Valor("Peso", n).toStdString();
        const int grupo = Valor("Grupo", n).toInt(), periodo = Valor("Periodo", n).toInt();
        EXPECT_TRUE(grupo >= 1 && grupo <= 18);
        EXPECT_TRUE(periodo >= 1 && periodo <= 7);
        // Elements 57 to 71 and 89 to 103 all sit in group 3.
        if ((n >= 57 && n <= 71) || (n >= 89 && n <= 103)) {
            EXPECT_EQ(grupo, 3);
        }
        for (const char* clave : {"Ebullicion", "Fusion"}) {
            const QString v = Valor(clave, n);
            // section(u',', 1) is the text after the first comma, so "-38,4" gives "4" (size 1)
            // and "357" gives an empty string.
            EXPECT_LE(v.section(u',', 1).size(), 1) << "one decimal at most: " << v.toStdString();
        }
    }
    const QStringList grupo = Tokens(listas::Grupo);
    // The two tokens past kElementos, which the per-element loop never reaches.
    EXPECT_EQ(grupo.mid(116), (QStringList{"17", "18"}));
}

TEST(ListasElementos, SimbolosYCaracter) {
    // clang-format off
    const QStringList simbolos = QStringLiteral(
        "H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr "
        "Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm "
        "Yb Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No "
        "Lw Rf Db Sg Bh Hs Mt Ds Rg Uub Uut Uuq Uup Uuh").split(u' ');
    // clang-format on
    EXPECT_EQ(Tokens(listas::Simbolo), simbolos);

    const std::set<int> semi = {5, 14, 32, 33, 51, 52, 84, 85};
    const std::set<int> nometal = {1, 6, 7, 8, 9, 15, 16, 17, 34, 35, 53};
    const std::set<int> noble = {2, 10, 18, 36, 54, 86};
    for (int n = 1; n <= kElementos; ++n) {
        // The three sets share no number, so the order of the tests does not change which code is
        // expected; every other element reads "M".
        const char* esperado = semi.count(n) ? "S" : nometal.count(n) ? "N" : noble.count(n) ? "G" : "M";
        EXPECT_EQ(Valor("Caracter", n), esperado) << n;
    }
}

TEST(ListasElementos, FilasDeReferencia) {
    // clang-format off
    const QStringList columnas = {"Numero",     "Simbolo",     "Grupo",    "Periodo",
                                  "Peso",       "Densidad",    "Ebullicion", "Fusion",
                                  "Estructura", "Valencia",    "Caracter", "Electronegatividad",
                                  "Covalente",  "Ionico",      "Atomico",  "PIonizacion"};
    // clang-format on
    const char* const filas[] = {
        "1|H|1|1|1,0079|0,071|-252,7|-259,9|1s1|1|N|2,1|0,37|2,08|--|13,65",
        "2|He|18|1|4,0026|0,126|-268,9|-269,7|1s2|--|G|--|0,93|--|--|24,73",
        "6|C|14|2|12,011|2,26|4830|3727|[He] 2s2 2p2|+-4,2|N|2,5|0,77|0,15|0,914|11,34",
        "26|Fe|8|4|55,847|7,86|3000|1536|[Ar] 3d6 4s2|2,3|M|1,8|1,25|0,64|1,26|7,94",
        "43|Tc|7|5|99|11,5|4877|2172|[Kr] 4d5 5s2|7|M|1,9|1,56|--|1,36|7,29",
        "57|La|3|6|138,91|6,17|3470|920|[Xe] 5d1 6s2|3|M|1,1|1,69|1,15|1,87|5,63",
        "80|Hg|12|6|200,59|13,6|357|-38,4|[Xe] 4f14 5d10 6s2|2,1|M|1,9|1,49|1,1|1,57|10,51",
        "89|Ac|3|7|227|10,06|3200|1050|[Rn] 6d1 7s2|3|M|1,1|--|1,18|--|--",
        "104|Rf|4|7|261|--|--|--|[Rn] 5f14 6d2 7s2|--|M|--|--|--|--|--",
        "116|Uuh|16|7|292|--|--|--|[Rn] 5f14 6d10 7s2 7p4|--|M|--|--|--|--|--",
    };
    for (const char* fila : filas) {
        // Fields follow the order of columnas, and "--" is compared as text like any other value.
        const QStringList v = QString::fromLatin1(fila).split(u'|');
        ASSERT_EQ(v.size(), columnas.size());
        const int n = v[0].toInt();
        for (int c = 0; c < columnas.size(); ++c)
            EXPECT_EQ(Valor(columnas[c], n), v[c]) << n << " " << columnas[c].toStdString();
    }
}

TEST(ListasElementos, ValoresFijados) {
    struct Caso {
        int n;
        const char* clave;
        const char* valor;
    };
    // clang-format off
    const Caso casos[] = {
        {8, "Peso", "15,999"},        {61, "Peso", "145"},           {84, "Peso", "209"},
        {91, "Peso", "231"},          {93, "Peso", "237"},           {74, "Ebullicion", "5930"},
        {55, "Fusion", "28,7"},       {31, "Fusion", "29,8"},        {3, "Fusion", "180,5"},
        {51, "Fusion", "630,5"},      {35, "Fusion", "-7,2"},        {35, "Ebullicion", "58"},
        {103, "Simbolo", "Lw"},       {112, "Simbolo", "Uub"},       {115, "Simbolo", "Uup"},
        {48, "Fecha", "1817"},        {52, "Fecha", "1782"},         {81, "Fecha", "1861"},
        {84, "Fecha", "1898"},        {116, "Fecha", "2001"},        {1, "Descubridor", "Henry Cavendish (GBR)"},
        {87, "Electronegatividad", "0,8"},
    };
    // clang-format on
    for (const Caso& c : casos)
        EXPECT_EQ(Valor(c.clave, c.n), QString::fromUtf8(c.valor)) << c.n << " " << c.clave;
}

// Every element sharing the highest (or lowest) value of a list.
std::set<int> Extremo(const QString& clave, bool maximo) {
    // Empty only when every value in the list is "--".
    std::set<int> s;
    double mejor = 0;
    for (int n = 1; n <= kElementos; ++n) {
        const QString v = Valor(clave, n);
        if (v == "--") continue;
        const double x = Num(v);
        // The first real value seeds mejor through s.empty(); a strictly better value clears the
        // set, and the next line adds ties. For Electronegatividad the minimum 0,8 is shared by
        // 19, 37, 55 and 87.
        if (s.empty() || (maximo ? x > mejor : x < mejor)) mejor = x, s.clear();
        if (x == mejor) s.insert(n);
    }
    return s;
}

TEST(ListasElementos, ExtremosYEstadosA29Grados) {
    EXPECT_EQ(Extremo("Ebullicion", true), std::set<int>{74});
    EXPECT_EQ(Extremo("Ebullicion", false), std::set<int>{2});
    EXPECT_EQ(Extremo("Densidad", false), std::set<int>{1});
    EXPECT_EQ(Extremo("Fecha", true), std::set<int>{116});
    EXPECT_EQ(Extremo("Electronegatividad", false), (std::set<int>{19, 37, 55, 87}));
    EXPECT_EQ(Valor("Electronegatividad", 55), "0,8");

    std::set<int> gases, liquidos;
    for (int n = 1; n <= kElementos; ++n) {
        const QString eb = Valor("Ebullicion", n), fu = Valor("Fusion", n);
        // Ebullicion and Fusion have the same gaps (96 to 116), so skipping a missing boiling
        // point also keeps Num from being given a "--" melting point.
        if (eb == "--") continue;
        // Gas when it boils at 29 or below, liquid when it melts at 29 or below but boils above
        // it: Cs melts at 28,7 and counts as liquid, while Ga at 29,8 does not.
        if (Num(eb) <= 29)
            gases.insert(n);
        else if (Num(fu) <= 29)
            liquidos.insert(n);
    }
    EXPECT_EQ(gases, (std::set<int>{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86}));
    EXPECT_EQ(liquidos, (std::set<int>{35, 55, 80, 87})) << "Br, Cs, Hg and Fr";
}

} // namespace
} // namespace corvane
