/*
 * Fills the element table from the embedded classic lists, one field per list, and overlays the
 * current table's rows when that table is in use. CargarLista splits a list into tokens and hands
 * each to AsignarPropiedad, which stores it in the field named by the key and turns the embedded
 * decimal comma into SeparadorDecimal for numeric fields. CargarElementos runs every list, then
 * the overlay, then clears the slots past the table in use before calling the cell preparation. A
 * state piece resets the table to default elements and describes it as one hash of every property.
 */
#include "core/TablaElementos.h"

#include "core/DatosActuales.h"
#include "core/ListasElementos.h"
#include "core/RestablecerEstado.h"
#include "core/modTablas.h"
#include "core/modValores.h"

namespace corvane {

std::array<Elemento, MaximoElementos + 1> TablaElementos;

namespace {

const PiezaEstado kTabla(
    "tabla de elementos", [] { TablaElementos = {}; },
    [] {
        QStringList campos;
        // Slot 0 and the unused slots are hashed too, so any value left in them changes the
        // description.
        for (const Elemento& e : TablaElementos)
            for (int p = 0; p <= static_cast<int>(Propiedad::PIonizacion); ++p)
                campos << ValorDe(e, static_cast<Propiedad>(p));
        return Huella(campos);
    });

// Field names and their places in Elemento; Numero is handled apart because it is not text.
QString* CampoTexto(Elemento& e, const QString& clave) {
    // clang-format off
    static const std::pair<const char*, QString Elemento::*> kCampos[] = {
        {"Nombre", &Elemento::Nombre},         {"Simbolo", &Elemento::Simbolo},
        {"Grupo", &Elemento::Grupo},           {"Periodo", &Elemento::Periodo},
        {"Fecha", &Elemento::Fecha},           {"Descubridor", &Elemento::Descubridor},
        {"Peso", &Elemento::Peso},             {"Densidad", &Elemento::Densidad},
        {"Ebullicion", &Elemento::Ebullicion}, {"Fusion", &Elemento::Fusion},
        {"Estructura", &Elemento::Estructura}, {"Valencia", &Elemento::Valencia},
        {"Caracter", &Elemento::Caracter},     {"Electronegatividad", &Elemento::Electronegatividad},
        {"Covalente", &Elemento::Covalente},   {"Ionico", &Elemento::Ionico},
        {"Atomico", &Elemento::Atomico},       {"PIonizacion", &Elemento::PIonizacion},
    };
    // clang-format on
    for (const auto& [nombre, campo] : kCampos)
        if (clave == QLatin1String(nombre)) return &(e.*campo);
    // Unknown keys, and "Numero", which is not a text field, give null, so AsignarPropiedad stores
    // nothing for them.
    return nullptr;
}

bool EsNumerico(const QString& clave) {
    static const char* const kNumericos[] = {
        "Peso",      "Densidad", "Ebullicion", "Fusion",     "Electronegatividad",
        "Covalente", "Ionico",   "Atomico",    "PIonizacion"};
    for (const char* n : kNumericos)
        if (clave == QLatin1String(n)) return true;
    return false;
}

} // namespace

QString ComaADecimal(const QString& texto) {
    QString resultado = texto;
    return resultado.replace(QLatin1Char(','), SeparadorDecimal);
}

void AsignarPropiedad(const QString& valor, const QString& clave, qint16 numero) {
    // With the classic table in use NumeroElementos is 116, so element 117 is dropped here even
    // though its slot exists.
    if (numero < 1 || numero > NumeroElementos) return;
    Elemento& e = TablaElementos[numero];
    if (clave == QLatin1String("Numero")) {
        bool ok = false;
        const int n = valor.trimmed().toInt(&ok);
        // Text that is not an integer, or one outside qint16 such as "40000", leaves Numero as it
        // was.
        if (ok && n >= -32768 && n <= 32767) e.Numero = static_cast<qint16>(n);
        return;
    }
    // A numeric field such as Peso gets every comma replaced: "1,008" becomes "1.008" when
    // SeparadorDecimal is "."; text fields are stored as given.
    if (QString* campo = CampoTexto(e, clave)) *campo = EsNumerico(clave) ? ComaADecimal(valor) : valor;
}

void CargarLista(const QString& lista, const QString& clave) {
    qsizetype inicio = 0;
    for (qint16 numero = 1; numero <= ElementosClasicos; ++numero) {
        // A missing final ";" makes the last token run to the end; once the list is used up,
        // inicio stays at its size and the remaining elements get empty text.
        qsizetype fin = lista.indexOf(QLatin1Char(';'), inicio);
        if (fin < 0) fin = lista.size();
        AsignarPropiedad(lista.mid(inicio, fin - inicio), clave, numero);
        inicio = qMin(fin + 1, lista.size());
    }
}

namespace {

// The classic lists in load order.
const std::pair<const char*, const char*> kListas[] = {
    {listas::Numero, "Numero"},
    {listas::Simbolo, "Simbolo"},
    {listas::Grupo, "Grupo"},
    {listas::Periodo, "Periodo"},
    {listas::Peso, "Peso"},
    {listas::Densidad, "Densidad"},
    {listas::Ebullicion, "Ebullicion"},
    {listas::Fusion, "Fusion"},
    {listas::Estructura, "Estructura"},
    {listas::Valencia, "Valencia"},
    {listas::Caracter, "Caracter"},
    {listas::Descubridor, "Descubridor"},
    {listas::Fecha, "Fecha"},
    {listas::Electronegatividad, "Electronegatividad"},
    {listas::Covalente, "Covalente"},
    {listas::Ionico, "Ionico"},
    {listas::Atomico, "Atomico"},
    {listas::PIonizacion, "PIonizacion"},
};

void CargarActual() {
    for (qint16 n = 1; n <= MaximoElementos; ++n) {
        // Filas starts at 0, so element n reads row n - 1.
        const actuales::Fila& f = actuales::Filas[n - 1];
        Elemento& e = TablaElementos[n];
        // The classic lists stop at 116, so elements past it first get SinDato in every field and
        // their own number set directly.
        if (n > ElementosClasicos) {
            for (const auto& [lista, clave] : kListas)
                AsignarPropiedad(SinDato, QLatin1String(clave), n);
            e.Numero = n;
        }
        const auto poner = [n](const char* valor, const char* clave) {
            // A null field in the row leaves the value the classic lists gave.
            if (valor) AsignarPropiedad(QString::fromUtf8(valor), QLatin1String(clave), n);
        };
        poner(f.simbolo, "Simbolo");
        // The data write IUPAC's decimal point; AsignarPropiedad takes the embedded decimal comma.
        AsignarPropiedad(QString::fromLatin1(f.peso).replace(QLatin1Char('.'), QLatin1Char(',')),
                         QStringLiteral("Peso"), n);
        poner(f.estructura, "Estructura");
        poner(f.fecha, "Fecha");
        poner(f.descubridor, "Descubridor");
        poner(f.grupo, "Grupo");
        poner(f.periodo, "Periodo");
        poner(f.caracter, "Caracter");
    }
}

} // namespace

void CargarElementos(const std::function<void()>& prepararCeldas) {
    for (const auto& [lista, clave] : kListas)
        CargarLista(QString::fromUtf8(lista), QLatin1String(clave));
    if (TablaEnUso() == Tabla::Actual) CargarActual();
    // Slots past the table in use are reset to default elements, so rows from an earlier load of a
    // larger table do not remain.
    for (int n = NumeroElementos + 1; n <= MaximoElementos; ++n)
        TablaElementos[n] = Elemento{};
    // Runs only once the table is complete, after the overlay and the clearing.
    if (prepararCeldas) prepararCeldas();
}

} // namespace corvane
