/*
 * Loads one of the two built-in language tables (internos::Espanol or internos::Ingles) into the
 * program's shared state: unit suffixes, element names, IdiomaActual, header texts, the text
 * table, the Internet list and the suggestions. The two lookups read the tables directly without
 * loading anything, so they give the same answer whatever language is current.
 */
#include "languages/modTraduccionesInternas.h"

#include "core/DatosActuales.h"
#include "core/modTablas.h"
#include "core/modValores.h"
#include "languages/DatosAutor.h"
#include "languages/EnlacesInternet.h"
#include "languages/TablaTextos.h"
#include "languages/TextosInternos.h"
#include "languages/modIdiomas.h"

namespace corvane {

namespace {

void Cargar(const internos::Idioma& idioma) {
    SufijoPeso = QString::fromUtf8(idioma.sufijoPeso);
    SufijoElectronegatividad = QString::fromUtf8(idioma.sufijoElectronegatividad);
    // The current table's names start as a copy of the classic ones, so every element that
    // ElementosRenombrados does not list has the same name in both sets.
    NombresElementos clasicos;
    for (int i = 1; i <= ElementosClasicos; ++i)
        clasicos[i] = QString::fromUtf8(idioma.elementos[i - 1]);
    NombresElementos actuales = clasicos;
    for (size_t k = 0; k < ElementosRenombrados.size(); ++k)
        actuales[ElementosRenombrados[k]] = QString::fromUtf8(idioma.elementosActuales[k]);
    PonerNombresElementos(clasicos, actuales);
    IdiomaActual = QString::fromUtf8(idioma.nombre);
    for (int i = 1; i <= 4; ++i)
        CabeceraIdioma[i] = QString::fromUtf8(idioma.cabecera[i - 1]);
    // Header 5 is built rather than copied: the volunteers' text, the download note and
    // WebFabricante joined, then a closing full stop.
    CabeceraIdioma[5] = QString::fromUtf8(idioma.voluntarios) + QString::fromUtf8(idioma.notaDescarga) +
                        WebFabricante + QLatin1Char('.');
    for (const auto& [numero, texto] : idioma.textos)
        TablaTextos[numero] = QString::fromUtf8(texto);
    // Cleared first, so entries of the language loaded before do not outlive it; the new entries
    // are numbered from 0 in the table's order.
    BorrarEnlacesInternet();
    for (qsizetype i = 0; i < static_cast<qsizetype>(idioma.enlaces.size()); ++i)
        AgregarEnlaceInternet(static_cast<int>(i), QString::fromUtf8(idioma.enlaces[i].titulo),
                              QString::fromUtf8(idioma.enlaces[i].direccion));
    PonerSugerencias(QString::fromUtf8(idioma.sugerencias));
}

} // namespace

void CargarTextosEspanol() {
    Cargar(internos::Espanol);
}
void CargarTextosIngles() {
    Cargar(internos::Ingles);
}

QString NombreActualInterno(int numero, bool espanol) {
    const internos::Idioma& idioma = espanol ? internos::Espanol : internos::Ingles;
    // The index k pairs each renamed element with the entry at the same place in
    // elementosActuales, so both lists must keep one order.
    for (size_t k = 0; k < ElementosRenombrados.size(); ++k)
        if (ElementosRenombrados[k] == numero) return QString::fromUtf8(idioma.elementosActuales[k]);
    return {};
}

QString TextoInglesInterno(int n) {
    // A linear search in which the first entry carrying number n wins.
    for (const auto& [numero, texto] : internos::Ingles.textos)
        if (numero == n) return QString::fromUtf8(texto);
    return {};
}

} // namespace corvane
