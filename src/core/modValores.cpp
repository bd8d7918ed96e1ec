/*
 * Holds the program-wide folders, decimal separator, unit suffixes and temperature state, fills
 * them at start-up and builds the text each element property is shown with. IniciarValores sets
 * the folders through IniciarCarpetas first, then the separator from the locale, the fixed
 * suffixes and the starting temperatures. A reset piece puts every one of these values back to its
 * starting state, and its snapshot joins them with '|'. TextoPropiedad joins ValorDe, the stored
 * field, with SufijoDe, whose temperature suffix follows UnidadActual.
 */
#include "core/modValores.h"

#include "core/RestablecerEstado.h"
#include "core/modIni.h"

#include <QLocale>

namespace corvane {

QString CarpetaPrograma;
QString CarpetaIdiomas;
QString ArchivoOpciones;
QString SeparadorDecimal = QStringLiteral(".");

QString SufijoPeso;
QString SufijoDensidad;
QString SufijoRadio;
QString SufijoPotencial;
QString SufijoElectronegatividad;

QString UnidadActual = UnidadCelsius;
QString TemperaturaActual;
QString TemperaturaMinima;
QString TemperaturaMaxima;
qint16 IntervaloTemperatura = 0;

bool SoloCalculadora = false;

namespace {

// The text globals the reset clears and the snapshot lists, in this order; a text global left out
// here is neither reset nor seen in the snapshot.
QString* const kTextos[] = {
    &CarpetaPrograma,   &CarpetaIdiomas,    &ArchivoOpciones,  &SeparadorDecimal,         &SufijoPeso,
    &SufijoDensidad,    &SufijoRadio,       &SufijoPotencial,  &SufijoElectronegatividad, &UnidadActual,
    &TemperaturaActual, &TemperaturaMinima, &TemperaturaMaxima};

const PiezaEstado kValores(
    "valores",
    [] {
        for (QString* texto : kTextos)
            texto->clear();
        // Clearing emptied these two as well, so they get their starting values back; folders and
        // suffixes stay empty until IniciarValores runs.
        SeparadorDecimal = QStringLiteral(".");
        UnidadActual = UnidadCelsius;
        IntervaloTemperatura = 0;
        SoloCalculadora = false;
    },
    [] {
        QStringList valores;
        for (const QString* texto : kTextos)
            valores << *texto;
        // The interval and the calculator-only flag follow the texts, each after its own '|'.
        return valores.join(QLatin1Char('|')) +
               QStringLiteral("|%1|%2").arg(IntervaloTemperatura).arg(SoloCalculadora);
    });

} // namespace

QString DetectarSeparadorDecimal() {
    // One and a half written with one decimal: "1.5" gives "."; any other form, such as "1,5",
    // gives ",".
    return QLocale().toString(1.5, 'f', 1).contains(QLatin1Char('.')) ? QStringLiteral(".")
                                                                      : QStringLiteral(",");
}

void IniciarValores() {
    IniciarCarpetas();
    SeparadorDecimal = DetectarSeparadorDecimal();
    UnidadActual = UnidadCelsius;
    SufijoPeso = QStringLiteral(" uma");
    SufijoDensidad = QStringLiteral(" g/cm^3");
    SufijoRadio = QStringLiteral(" \u00C5");
    SufijoPotencial = QStringLiteral(" V");
    SufijoElectronegatividad = QStringLiteral("Escala Pauling");
    TemperaturaActual = QStringLiteral("29");
    TemperaturaMinima = QStringLiteral("-273");
    TemperaturaMaxima = QStringLiteral("6000");
    // The maximum plus the minimum's size, read after its minus sign: 6000 + 273 = 6273. With no
    // minus sign indexOf gives -1, so the whole text is read.
    IntervaloTemperatura = static_cast<qint16>(
        TemperaturaMaxima.toInt() + TemperaturaMinima.mid(TemperaturaMinima.indexOf('-') + 1).toInt());
}

QString UnidadMostrada(const QString& unidad) {
    // Only Kelvin's stored "  K" loses a blank; the Celsius and Fahrenheit texts pass unchanged.
    return unidad == UnidadKelvin ? QStringLiteral(" K") : unidad;
}

QString ValorDe(const Elemento& e, Propiedad p) {
    switch (p) {
    case Propiedad::Nombre:
        return e.Nombre;
    case Propiedad::Numero:
        return QString::number(e.Numero);
    case Propiedad::Simbolo:
        return e.Simbolo;
    case Propiedad::Grupo:
        return e.Grupo;
    case Propiedad::Periodo:
        return e.Periodo;
    case Propiedad::Fecha:
        return e.Fecha;
    case Propiedad::Descubridor:
        return e.Descubridor;
    case Propiedad::Peso:
        return e.Peso;
    case Propiedad::Densidad:
        return e.Densidad;
    case Propiedad::Ebullicion:
        return e.Ebullicion;
    case Propiedad::Fusion:
        return e.Fusion;
    case Propiedad::Estructura:
        return e.Estructura;
    case Propiedad::Valencia:
        return e.Valencia;
    case Propiedad::Caracter:
        return e.Caracter;
    case Propiedad::Electronegatividad:
        return e.Electronegatividad;
    case Propiedad::Covalente:
        return e.Covalente;
    case Propiedad::Ionico:
        return e.Ionico;
    case Propiedad::Atomico:
        return e.Atomico;
    case Propiedad::PIonizacion:
        return e.PIonizacion;
    }
    // Reached only for a value outside the enum.
    return {};
}

QString SufijoDe(Propiedad p) {
    switch (p) {
    case Propiedad::Peso:
        return SufijoPeso;
    case Propiedad::Densidad:
        return SufijoDensidad;
    case Propiedad::Ebullicion:
    case Propiedad::Fusion:
        // Both temperatures follow UnidadActual, shown through UnidadMostrada.
        return UnidadMostrada();
    case Propiedad::Electronegatividad:
        return SufijoElectronegatividad;
    case Propiedad::Covalente:
    case Propiedad::Ionico:
    case Propiedad::Atomico:
        return SufijoRadio;
    case Propiedad::PIonizacion:
        return SufijoPotencial;
    // Nombre, Numero, Simbolo, Grupo, Periodo, Fecha, Descubridor, Estructura, Valencia and
    // Caracter get no suffix.
    default:
        return {};
    }
}

QString TextoPropiedad(const Elemento& e, Propiedad p) {
    return ValorDe(e, p) + SufijoDe(p);
}

} // namespace corvane
