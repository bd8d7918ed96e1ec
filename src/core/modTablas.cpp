/*
 * Keeps which element table is in use and the names of the loaded language for both tables, and
 * switches TablaElementos between them. CambiarTabla saves the boiling and melting points of the
 * shared elements, sets the element count, refills the table through CargarElementos, puts the
 * points back and then gives every slot the names of the table now in use. PonerNombresElementos
 * stores both name sets so that a later switch finds them. The choice is read from and written to
 * the settings file as GENERAL "Tabla".
 */
#include "core/modTablas.h"

#include "core/ListasElementos.h"
#include "core/RestablecerEstado.h"
#include "core/modIni.h"

#include <QStringList>

#include <utility>

namespace corvane {

namespace {

// Shared state of this file: the table in use and the language's names for each table, read by
// AplicarNombres at each switch.
Tabla enUso = Tabla::Clasica;
NombresElementos nombresClasicos;
NombresElementos nombresActuales;

// The table's contents go back with TablaElementos' own piece.
const PiezaEstado kTablas(
    "tabla en uso",
    [] {
        // Reset: the classic table with its element count, and both name sets emptied.
        enUso = Tabla::Clasica;
        detalle::numeroElementos = ElementosClasicos;
        nombresClasicos = {};
        nombresActuales = {};
    },
    [] {
        // Snapshot text: the table as a number, the element count and Huella of both name sets,
        // classic first, joined by '|'.
        return QString::number(static_cast<int>(enUso)) + QLatin1Char('|') +
               QString::number(NumeroElementos) + QLatin1Char('|') +
               Huella(QStringList(nombresClasicos.begin(), nombresClasicos.end()) +
                      QStringList(nombresActuales.begin(), nombresActuales.end()));
    });

const QString kGeneral = QStringLiteral("GENERAL");
const QString kClave = QStringLiteral("Tabla");
const QString kActual = QStringLiteral("actual");

void AplicarNombres() {
    // Slots 1..NumeroElementos take the set of the table in use; slot 0 is never written.
    const NombresElementos& nombres = enUso == Tabla::Actual ? nombresActuales : nombresClasicos;
    for (int n = 1; n <= NumeroElementos; ++n)
        TablaElementos[n].Nombre = nombres[n];
}

} // namespace

Tabla TablaEnUso() {
    return enUso;
}

void CambiarTabla(Tabla tabla) {
    // Switching to the table already in use would reload the table for nothing.
    if (tabla == enUso) return;
    // Both tables share these points, so the values already converted to the current unit stay right.
    std::array<std::pair<QString, QString>, ElementosClasicos + 1> puntos;
    // Saved before CargarElementos refills the table; only slots 1..ElementosClasicos, the
    // elements both tables carry.
    for (int n = 1; n <= ElementosClasicos; ++n)
        puntos[n] = {TablaElementos[n].Ebullicion, TablaElementos[n].Fusion};
    enUso = tabla;
    // Set before CargarElementos so the refill and the later loops see the new count: 118 for the
    // current table, 116 for the classic one.
    detalle::numeroElementos = tabla == Tabla::Actual ? MaximoElementos : ElementosClasicos;
    CargarElementos();
    for (int n = 1; n <= ElementosClasicos; ++n)
        std::tie(TablaElementos[n].Ebullicion, TablaElementos[n].Fusion) = puntos[n];
    // The reloaded slots then take the language's names for the new table.
    AplicarNombres();
}

Tabla TablaDeTexto(const QString& valor) {
    // Surrounding blanks and case are ignored: " ACTUAL " gives Actual; "clasica", "" or any other
    // text gives Clasica.
    return valor.trimmed().compare(kActual, Qt::CaseInsensitive) == 0 ? Tabla::Actual : Tabla::Clasica;
}

QString TextoDeTabla(Tabla tabla) {
    return tabla == Tabla::Actual ? kActual : QStringLiteral("clasica");
}

Tabla LeerTablaOpciones(const QString& archivo) {
    return TablaDeTexto(LeerIni(archivo, kGeneral, kClave, QString()));
}

bool GuardarTablaOpciones(Tabla tabla, const QString& archivo) {
    return EscribirIni(archivo, kGeneral, kClave, TextoDeTabla(tabla));
}

void PonerNombresElementos(const NombresElementos& clasicos, const NombresElementos& actuales) {
    nombresClasicos = clasicos;
    nombresActuales = actuales;
    AplicarNombres();
}

QString SimboloClasico(int numero) {
    static const QStringList kSimbolos = QString::fromLatin1(listas::Simbolo).split(QLatin1Char(';'));
    // The list is split once, on the first call. Number 103 reads kSimbolos[102]; 0 and 117 give
    // an empty text.
    return numero >= 1 && numero <= ElementosClasicos ? kSimbolos[numero - 1] : QString();
}

} // namespace corvane
