/*
 * Implements the program-wide state object. Each Fijar... stores its value, either in a
 * program-wide variable (TemperaturaActual, UnidadActual, or the table through CambiarTabla) or in
 * a member here, and then emits that value's signal. Estado() hands out one function-local static
 * instance, built on first call. A reset piece disconnects its followers and empties the values
 * that live here.
 */
#include "core/EstadoPrograma.h"

#include "core/RestablecerEstado.h"
#include "core/modValores.h"

namespace corvane {

QString EstadoPrograma::Temperatura() const {
    return TemperaturaActual;
}

void EstadoPrograma::FijarTemperatura(const QString& temperatura) {
    TemperaturaActual = temperatura;
    emit TemperaturaCambiada(temperatura);
}

QString EstadoPrograma::Unidad() const {
    return UnidadActual;
}

void EstadoPrograma::FijarUnidad(const QString& unidad, const QString& temperatura) {
    UnidadActual = unidad;
    // Both values are stored before either signal goes, so a slot on UnidadCambiada that reads
    // Temperatura() already sees the converted temperature.
    TemperaturaActual = temperatura;
    emit UnidadCambiada(unidad);
    emit TemperaturaCambiada(temperatura);
}

QString EstadoPrograma::Idioma() const {
    return idioma_;
}

void EstadoPrograma::FijarIdioma(const QString& idioma) {
    idioma_ = idioma;
    emit IdiomaCambiado(idioma);
}

QString EstadoPrograma::UnidadAngular() const {
    return unidadAngular_;
}

void EstadoPrograma::FijarUnidadAngular(const QString& unidad) {
    unidadAngular_ = unidad;
    emit UnidadAngularCambiada(unidad);
}

Tabla EstadoPrograma::TablaActual() const {
    return TablaEnUso();
}

void EstadoPrograma::FijarTabla(Tabla tabla) {
    // The table is refilled before the signal, so followers read the new table.
    CambiarTabla(tabla);
    emit TablaCambiada(tabla);
}

QString EstadoPrograma::Coloreado() const {
    return coloreado_;
}

void EstadoPrograma::FijarColoreado(const QString& clave) {
    coloreado_ = clave;
    emit ColoreadoCambiado(clave);
}

int EstadoPrograma::AnioTabla() const {
    return anioTabla_;
}

void EstadoPrograma::FijarAnioTabla(int anio) {
    anioTabla_ = anio;
    emit AnioTablaCambiado(anio);
}

EstadoPrograma& Estado() {
    static EstadoPrograma estado;
    return estado;
}

namespace {

// The values of its own and its followers: windows and recorders left by a test follow nothing more. The
// temperature and the unit go back with the program-wide values.
const PiezaEstado kEstado(
    "estado",
    [] {
        // Disconnecting first keeps the resets below from reaching windows left over from a test.
        Estado().disconnect();
        Estado().FijarIdioma({});
        Estado().FijarUnidadAngular({});
        Estado().FijarColoreado({});
        Estado().FijarAnioTabla(0);
    },
    [] {
        // The values are joined by '|'; after the reset above this reads "|||0".
        return Estado().Idioma() + QLatin1Char('|') + Estado().UnidadAngular() + QLatin1Char('|') +
               Estado().Coloreado() + QLatin1Char('|') + QString::number(Estado().AnioTabla());
    });

} // namespace

} // namespace corvane
