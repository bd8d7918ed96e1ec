/*
 * Tests clsUniversal, the store of user constants and functions, together with clsAnalizador
 * evaluating expressions over it. The store's calls report failures through its errNumber and
 * errDescription fields, which a success leaves as they were, so tests clear them before each
 * call. The tests cover name checks on additions, keeping an entry's place when it is replaced,
 * the editor's replacements, loading from an options file with CONSTANTS and FUNCTIONS sections
 * and from collection files, writing entries back, and reading numbers with either decimal
 * separator. Most suites run once per separator in kSeparadores.
 */
#include "PruebaCalculo.h"
#include "calculator/clsAnalizador.h"
#include "calculator/modErroresCalculo.h"
#include "core/ArchivoPerfil.h"
#include "core/modIni.h"

#include <QDir>
#include <QFile>

namespace corvane {
namespace {

using namespace prueba;

// ListaClaves is indexed from 1 up to and including Count().
QStringList Nombres(const ListaClaves<QString>& lista) {
    QStringList nombres;
    for (qsizetype i = 1; i <= lista.Count(); ++i)
        nombres << lista.Item(i);
    return nombres;
}

// Additions in order, each against the store as the ones before left it.
TEST(Universal, AltasConSusControlesEnOrden) {
    // Names are trimmed and stored in lower case (" Pi " becomes "pi", "F" becomes "f") and are
    // looked up without regard to case. Constants and functions share one namespace with the
    // built-ins. A name that reads as a number ("12", "1e5") or holds characters outside plain
    // ASCII letters and digits is refused, yet "2x" is accepted. A function body must contain
    // "(x)" exactly, and "(X)" does not count.
    EntornoCalculo entorno;
    clsUniversal& u = entorno.almacen;
    const struct {
        const char* nombre;
        const char* cuerpo; // nullptr: a constant
        int error;
    } altas[] = {
        {" Pi ", nullptr, 0},
        {"pi", nullptr, ErrorNombreExiste},
        {"sin", nullptr, ErrorNombreExiste},
        {"e", nullptr, ErrorPalabraReservada},
        {"E", "(x)", ErrorPalabraReservada},
        {"12", nullptr, ErrorNombreNoValido},
        {"1e5", nullptr, ErrorNombreNoValido},
        {"a-b", nullptr, ErrorNombreNoValido},
        {"ñu", nullptr, ErrorNombreNoValido},
        {"", nullptr, ErrorNombreNoValido},
        {"2x", nullptr, 0},
        {"f", "2*x", ErrorFaltaParametro},
        {"f", "2*(X)", ErrorFaltaParametro},
        {"F", "2*(x)", 0},
        {"f", nullptr, ErrorNombreExiste},
        {"PI", "(x)", ErrorNombreExiste},
        {"sin", "(x)", ErrorNombreExiste},
    };
    for (const auto& alta : altas) {
        SCOPED_TRACE(alta.nombre);
        // Both fields are cleared first, because a successful call leaves them untouched.
        u.errNumber = 0;
        u.errDescription.clear();
        if (alta.cuerpo)
            u.AddFunction(QString::fromUtf8(alta.nombre), QString::fromLatin1(alta.cuerpo), -1);
        else
            u.AddConstant(QString::fromUtf8(alta.nombre), 1.5, -1);
        EXPECT_EQ(u.errNumber, alta.error);
        EXPECT_EQ(u.errDescription, alta.error ? MensajeError(alta.error) : QString());
    }
    EXPECT_EQ(Nombres(u.mNameConstants()), QStringList({"pi", "2x"}));
    EXPECT_EQ(Nombres(u.mNameFunctions()), QStringList({"f"}));
    EXPECT_TRUE(u.ConstExists("PI"));
    EXPECT_EQ(u.FunctionExists("F"), "f");
    EXPECT_EQ(u.FunctionExists("Sin"), "sin");
    EXPECT_EQ(u.FunctionExists("pi"), "");
    EXPECT_EQ(u.mFunctions().Item("f"), "2*(x)") << "the body is kept as typed";

    u.AddConstant("x", 1, -1);
    u.errNumber = ErrorNombreExiste;
    u.AddConstant("y", 2, -1);
    EXPECT_EQ(u.errNumber, ErrorNombreExiste) << "a success leaves the failure fields alone";

    // Removal also ignores case: "F" removes "f" and "PI" removes "pi".
    u.RemoveFunction("F");
    u.RemoveFunction("sin"); // a built-in is simply not among the user's functions
    u.RemoveConstant("PI");
    EXPECT_FALSE(u.ConstExists("pi"));
    EXPECT_EQ(u.FunctionExists("f"), "");
    EXPECT_TRUE(u.IsBuiltinFunction("sin"));
    // Remaining and new constants keep the order in which they were added.
    EXPECT_EQ(Nombres(u.mNameConstants()), QStringList({"2x", "x", "y"}));
}

// The editor changes an entry by removing it and adding the new one before the position found.
TEST(Universal, UnaEntradaCambiadaConservaSuSitio) {
    // RetrieveItemPosition gives the place of the entry that follows the given name, or -1 when
    // the name is last. AddConstant with that place inserts before it, and -1 appends. So removing
    // "b" and adding it before "c" restores a, b, c.
    EntornoCalculo entorno;
    clsUniversal& u = entorno.almacen;
    for (const char* n : {"a", "b", "c"})
        u.AddConstant(QString::fromLatin1(n), 1, -1);
    for (const char* cambiada : {"b", "c", "a"}) {
        SCOPED_TRACE(cambiada);
        const QStringList antes = Nombres(u.mNameConstants());
        const qint16 posicion =
            clsUniversal::RetrieveItemPosition(u.mNameConstants(), QString::fromLatin1(cambiada));
        u.RemoveConstant(QString::fromLatin1(cambiada));
        u.AddConstant(QString::fromLatin1(cambiada), 2, posicion);
        EXPECT_EQ(Nombres(u.mNameConstants()), antes);
        EXPECT_EQ(u.ValorConstante(QString::fromLatin1(cambiada)), 2);
    }
    EXPECT_EQ(clsUniversal::RetrieveItemPosition(u.mNameConstants(), "c"), -1) << "the last entry";
    EXPECT_EQ(clsUniversal::RetrieveItemPosition(u.mNameConstants(), "A"), -1) << "exact comparison";
}

// The editor's changes: a value that is no number is refused, and a refused change keeps the old entry.
TEST(Universal, CambiosDelEditorSinPerderNada) {
    // The value text is read with either separator. An empty text is refused with
    // ErrorValorNoNumerico and adds nothing, which is why "c" can be added afterwards.
    EntornoCalculo entorno;
    clsUniversal& u = entorno.almacen;
    u.AgregarConstanteTexto("a", "1,5", -1);
    u.AgregarConstanteTexto("b", "2.5", -1);
    u.AgregarConstanteTexto("c", "", -1);
    EXPECT_EQ(u.errNumber, ErrorValorNoNumerico);
    EXPECT_EQ(u.errDescription, MensajeError(ErrorValorNoNumerico));
    u.errNumber = 0;
    u.AgregarConstanteTexto("c", "3", -1);
    u.AddFunction("f", "(x)", -1);
    u.AddFunction("g", "2*(x)", -1);

    // ReemplazarConstante takes the old name, the new name and the value text. A rename keeps the
    // slot ("beta" stays second). Every refused step, including a constant renamed to the function
    // name "f", leaves both lists as they were.
    const struct {
        const char* nombre;
        std::function<void()> cambio;
        int error;
        QStringList constantes, funciones;
    } pasos[] = {
        {"valor_nuevo", [&] { u.ReemplazarConstante("a", "a", "7"); }, 0, {"a", "b", "c"}, {"f", "g"}},
        {"nombre_nuevo", [&] { u.ReemplazarConstante("b", "beta", "8"); }, 0, {"a", "beta", "c"}, {"f", "g"}},
        {"valor_ilegible",
         [&] { u.ReemplazarConstante("a", "a", "siete"); },
         ErrorValorNoNumerico,
         {"a", "beta", "c"},
         {"f", "g"}},
        {"nombre_ocupado",
         [&] { u.ReemplazarConstante("c", "f", "1"); },
         ErrorNombreExiste,
         {"a", "beta", "c"},
         {"f", "g"}},
        {"cuerpo_sin_parametro",
         [&] { u.ReemplazarFuncion("f", "f", "x"); },
         ErrorFaltaParametro,
         {"a", "beta", "c"},
         {"f", "g"}},
        {"funcion_renombrada",
         [&] { u.ReemplazarFuncion("f", "h", "3*(x)"); },
         0,
         {"a", "beta", "c"},
         {"h", "g"}},
    };
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.nombre);
        u.errNumber = 0;
        paso.cambio();
        EXPECT_EQ(u.errNumber, paso.error);
        EXPECT_EQ(Nombres(u.mNameConstants()), paso.constantes);
        EXPECT_EQ(Nombres(u.mNameFunctions()), paso.funciones);
    }
    EXPECT_EQ(u.ValorConstante("a"), 7);
    EXPECT_EQ(u.ValorConstante("c"), 3);
    // Item returns an empty string for a name that is no longer in the list.
    EXPECT_EQ(u.mFunctions().Item("f"), "");
    EXPECT_EQ(u.mFunctions().Item("h"), "3*(x)");
}

class FuncionesUsuario : public testing::TestWithParam<const char*> {};

// The argument is put into the body as a number inside the parentheses, so f(-1) computes 2*(-1).
// "F(1,5)" gives 3 under every separator and is shown in lower case. The argument is cut to
// fifteen digits, so 1/3 goes in as 0.333333333333333.
TEST_P(FuncionesUsuario, ElArgumentoEntraComoNumeroEntreParentesis) {
    EntornoCalculo entorno{GetParam()};
    entorno.almacen.AddFunction("f", "2*(x)", -1);
    entorno.almacen.AddFunction("raiz", "sqr((x)^2+1)", -1);
    entorno.almacen.AddFunction("roto", "(x)/0", -1);
    clsAnalizador a(entorno.almacen);
    EXPECT_EQ(a.ParseExpression("f(3)"), 6);
    EXPECT_EQ(a.ParseExpression("f(-1)"), -2);
    EXPECT_EQ(a.ParseExpression("F(1,5)"), 3);
    EXPECT_EQ(a.strVisualizacionFinal, "f(1,5)");
    EXPECT_EQ(a.ParseExpression("f(0.1)+f(1/3)"), 0.2 + 2 * 0.333333333333333)
        << "the argument goes in as 15 digits";
    EXPECT_DOUBLE_EQ(a.ParseExpression("raiz(-2.5)"), std::sqrt(7.25));
    a.ParseExpression("1+roto(2)");
    // The error inside the body lands on the analyser; the store's errNumber stays 0.
    EXPECT_EQ(a.errNumber, ErrorDivisionPorCero) << "the body's failure is the call's";
    EXPECT_EQ(entorno.almacen.errNumber, 0);
}

INSTANTIATE_TEST_SUITE_P(Separadores, FuncionesUsuario, testing::ValuesIn(kSeparadores), NombreSeparador);

// unidad is put into strDegreeUnit before each case. valor is 0 in every case that expects an
// error. Some results here: int rounds down (-2.5 gives -3), factorial(0) is refused,
// factorial(170) is the largest one that fits and 171 overflows, and hex shows the hexadecimal
// digits as a decimal number, dropping fractions (16.5 gives 10) and refusing digits that are
// letters (255).
struct CasoIncorporada {
    const char* unidad;
    const char* expresion;
    double valor;
    int error;
};

// Values compared exactly: the thresholds exist to make these come out so.
const CasoIncorporada kIncorporadas[] = {
    {"deg", "sin(30)", 0.49999999999999956, 0},
    {"deg", "sin(180)", 0, 0},
    {"deg", "cos(90)", 0, 0},
    {"deg", "tan(45)", 1, 0},
    {"deg", "tan(-45)", -1, 0},
    {"deg", "tan(90)", 0, ErrorDivisionPorCero},
    {"deg", "asin(1)", 90, 0},
    {"deg", "acos(-1)", 180, 0},
    {"deg", "acos(1)", 0, 0},
    {"deg", "atan(1)", 45.00000000000004, 0},
    {"deg", "asin(2)", 0, ErrorArgumentoNoValido},
    {"deg", "acos(-1.5)", 0, ErrorArgumentoNoValido},
    {"gra", "sin(100)", 1, 0},
    {"gra", "cos(200)", -1, 0},
    {"rad", "sin(0)", 0, 0},
    {"rad", "cos(0)", 1, 0},
    {"rad", "atan(1)", 0.78539816339744828, 0},
    {"", "sin(30)", 0, 0},
    {"", "asin(0.5)", 0, ErrorDivisionPorCero},
    {"deg", "sqr(16)", 4, 0},
    {"deg", "sqr(-1)", 0, ErrorArgumentoNoValido},
    {"deg", "log(100)", 2, 0},
    {"deg", "log(0)", 0, ErrorArgumentoNoValido},
    {"deg", "ln(-1)", 0, ErrorArgumentoNoValido},
    {"deg", "inv(4)", 0.25, 0},
    {"deg", "inv(0)", 0, ErrorDivisionPorCero},
    {"deg", "factorial(5)", 120, 0},
    {"deg", "factorial(170)", 7.257415615307994e306, 0},
    {"deg", "factorial(0)", 0, ErrorArgumentoNoValido},
    {"deg", "factorial(2.5)", 0, ErrorArgumentoNoValido},
    {"deg", "factorial(171)", 0, ErrorDesbordamiento},
    {"deg", "factorial(1e300)", 0, ErrorDesbordamiento},
    {"deg", "abs(-2)", 2, 0},
    {"deg", "int(-2.5)", -3, 0},
    {"deg", "int(2.5)", 2, 0},
    {"deg", "celsius2fahrenheit(100)", 212, 0},
    {"deg", "celsiusafahrenheit(-40)", -40, 0},
    {"deg", "fahrenheitacelsius(212)", 100, 0},
    {"deg", "fahrenheit2celsius(32)", 0, 0},
    {"deg", "hex(16)", 10, 0},
    {"deg", "hex(4096)", 1000, 0},
    {"deg", "hex(16.5)", 10, 0},
    {"deg", "hex(255)", 0, ErrorHexadecimal},
    {"deg", "hex(-1)", 0, ErrorHexadecimal},
    {"deg", "hex(1e10)", 0, ErrorDesbordamiento},
    {"deg", "oct(8)", 10, 0},
    {"deg", "oct(64)", 100, 0},
    {"deg", "oct(-1)", 37777777777, 0},
    {"deg", "celsius2fahrenheit(1e308)", 0, ErrorDesbordamiento},
};

class Incorporadas : public testing::TestWithParam<const char*> {};

// One analyser is reused for all cases. Because each case checks errNumber, a parse that succeeds
// after a failed one must leave 0.
TEST_P(Incorporadas, ValoresYFallosPorUnidad) {
    EntornoCalculo entorno{GetParam()};
    clsAnalizador a(entorno.almacen);
    for (const CasoIncorporada& caso : kIncorporadas) {
        SCOPED_TRACE(std::string(caso.unidad) + " " + caso.expresion);
        entorno.almacen.strDegreeUnit = QString::fromLatin1(caso.unidad);
        EXPECT_EQ(a.ParseExpression(QString::fromLatin1(caso.expresion)), caso.valor);
        EXPECT_EQ(a.errNumber, caso.error);
    }
}

INSTANTIATE_TEST_SUITE_P(Separadores, Incorporadas, testing::ValuesIn(kSeparadores), NombreSeparador);

// A settings file whose CONSTANTS section runs past 1000 characters, with entries that must be skipped:
// no "=", a value that is no number, a repeated name, invalid and reserved names, a function without
// "(x)" or named like a built-in or a constant.
class CargaDelAlmacen : public testing::TestWithParam<const char*> {
protected:
    // The fixture options file is copied over the program's options and made writable, so the
    // write tests can change it. The collection goes under "Collections.Colecciones/" in the
    // program folder, where loading the options looks for it.
    void SetUp() override {
        entorno = std::make_unique<EntornoCalculo>(GetParam());
        QFile::remove(entorno->programa.Opciones());
        ASSERT_TRUE(QFile::copy(RutaFixture("calculator/Opciones.ini"), entorno->programa.Opciones()));
        QFile::setPermissions(entorno->programa.Opciones(), QFile::ReadOwner | QFile::WriteOwner);
        const QString colecciones = entorno->programa.Carpeta() + "Collections.Colecciones/";
        QDir().mkpath(colecciones);
        ASSERT_TRUE(QFile::copy(RutaFixture("calculator/fisica.kxc"), colecciones + "fisica.kxc"));
    }
    std::unique_ptr<EntornoCalculo> entorno;
};

// The fixture holds three named constants, sixty padding entries and "ultima", which lies past the
// section's first 1000 characters. Of two "g" entries the first is kept. The bad entries listed
// above the fixture are skipped without setting errNumber.
TEST_P(CargaDelAlmacen, LeeSeccionesEnterasYSaltaLoMalo) {
    clsUniversal& u = entorno->almacen;
    u.LoadFromFile(entorno->programa.Opciones());
    EXPECT_EQ(u.errNumber, 0);
    const QStringList constantes = Nombres(u.mNameConstants());
    ASSERT_EQ(constantes.size(), 3 + 60 + 1);
    EXPECT_EQ(constantes.mid(0, 4), QStringList({"g", "pi", "avogadro", "relleno001"}));
    EXPECT_EQ(constantes.back(), "ultima") << "past the first 1000 characters of the section";
    EXPECT_EQ(u.ValorConstante("g"), 9.81) << "the first of two entries wins";
    EXPECT_EQ(u.ValorConstante("pi"), 3.14159265358979);
    EXPECT_EQ(u.ValorConstante("avogadro"), 6.022e23);
    EXPECT_EQ(u.ValorConstante("relleno060"), 60.5);
    EXPECT_EQ(Nombres(u.mNameFunctions()), QStringList({"doble", "cuadrado"}));

    EXPECT_EQ(u.univNameConstantsFromFile, QList<QString>({"c", "me", "NA"}));
    // ListSomething(2) lists the collection's constants as a name followed by its value, each
    // value indented two spaces and written in E notation with the current separator. List 0 holds
    // the user constants without "ans", list 1 the functions, and list 3 is empty.
    EXPECT_EQ(u.ListSomething(2),
              QStringList({"c", "  299792458", "me", "  9" + SeparadorDecimal + "10938E-31", "NA",
                           "  6" + SeparadorDecimal + "02214076E+23"}));
    EXPECT_FALSE(u.ListSomething(0).contains("ans"));
    EXPECT_EQ(u.ListSomething(1), QStringList({"doble", "cuadrado"}));
    EXPECT_TRUE(u.ListSomething(3).isEmpty());

    clsAnalizador a(u);
    EXPECT_DOUBLE_EQ(a.ParseExpression("cuadrado(2)+doble(1)"), 4 + 9.81 + 2);
}

// Writes go straight to the file, and a second store loads it to see them. Deleting "G" removes
// the first "g" entry whatever its case, so the later g = 10 now wins. Names are stored in lower
// case ("Nueva" reads back as "nueva"), and sections not touched stay in the file.
TEST_P(CargaDelAlmacen, EscribeYBorraEntradasDelArchivo) {
    clsUniversal& u = entorno->almacen;
    u.LoadFromFile(entorno->programa.Opciones());
    ASSERT_TRUE(u.WriteToFile("CONSTANTS", "Nueva", "1" + SeparadorDecimal + "25"));
    ASSERT_TRUE(u.DeleteFromFile("CONSTANTS", "G"));
    ASSERT_TRUE(u.WriteToFile("FUNCTIONS", "triple", "3*(x)"));

    clsUniversal otro;
    otro.LoadFromFile(entorno->programa.Opciones());
    EXPECT_EQ(otro.ValorConstante("nueva"), 1.25);
    EXPECT_EQ(otro.ValorConstante("g"), 10) << "the second \"g\" entry is now the first";
    EXPECT_EQ(otro.mFunctions().Item("triple"), "3*(x)");
    EXPECT_EQ(LeerIni(entorno->programa.Opciones(), "OTRA", "nada", ""), "1") << "other sections are kept";
}

INSTANTIATE_TEST_SUITE_P(Separadores, CargaDelAlmacen, testing::ValuesIn(kSeparadores), NombreSeparador);

// A missing file leaves the earlier collection in place. A truncated file keeps the entries before
// the cut. Past a header line and a blank line, entries come as name, value and blank line, and
// reading stops at the first value that is not a number.
TEST(Universal, ColeccionCortadaOAusente) {
    EntornoCalculo entorno;
    clsUniversal& u = entorno.almacen;
    u.LoadCollectionFromFile(RutaFixture("calculator/fisica.kxc"));
    u.LoadCollectionFromFile(entorno.programa.Carpeta() + "no-existe.kxc");
    EXPECT_EQ(u.univNameConstantsFromFile.size(), 3) << "a missing file changes nothing";

    u.LoadCollectionFromFile(RutaFixture("calculator/cortada.kxc"));
    EXPECT_EQ(u.univNameConstantsFromFile, QList<QString>({"primera"}));
    EXPECT_EQ(u.univConstantsFromFile, QList<double>({1.5}));

    const QString mala = entorno.programa.Carpeta() + "mala.kxc";
    EscribirArchivo(mala, "cabecera\r\n\r\nuno\r\n1\r\n\r\ndos\r\nno es un numero\r\n\r\ntres\r\n3\r\n");
    u.LoadCollectionFromFile(mala);
    EXPECT_EQ(u.univNameConstantsFromFile, QList<QString>({"uno"}))
        << "reading stops at a value that is no number";
}

class LecturaDeNumeros : public testing::TestWithParam<const char*> {};

// CDblUniversal accepts "," and "." whatever the current separator and ignores surrounding blanks.
// It refuses grouped digits, overflow and "nan", returning 0 with ok false.
TEST_P(LecturaDeNumeros, AmbosSeparadoresYNadaMas) {
    ConSeparador separador{QString::fromLatin1(GetParam())};
    const struct {
        const char* texto;
        double valor;
        bool ok;
    } casos[] = {{"1,5", 1.5, true},    {"1.5", 1.5, true},  {" -2.5E-05 ", -2.5e-5, true},
                 {"1E+20", 1e20, true}, {"abc", 0, false},   {"", 0, false},
                 {"1.234,5", 0, false}, {"1e999", 0, false}, {"nan", 0, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        // ok starts at the opposite of the expected outcome, so the check passes only if the call
        // sets it.
        bool ok = !caso.ok;
        EXPECT_EQ(clsUniversal::CDblUniversal(QString::fromLatin1(caso.texto), &ok), caso.valor);
        EXPECT_EQ(ok, caso.ok);
    }
}

INSTANTIATE_TEST_SUITE_P(Separadores, LecturaDeNumeros, testing::ValuesIn(kSeparadores), NombreSeparador);

} // namespace
} // namespace corvane
