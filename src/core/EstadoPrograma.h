#pragma once

#include "core/modTablas.h"

#include <QObject>
#include <QString>

namespace corvane {

// The program-wide state that windows follow, and the one place that announces its changes. A value lives
// where the program keeps it (UnidadActual and TemperaturaActual in core/modValores.h), or here when it has
// no other home; this object writes it and then sends the value's signal with the new value. Every Fijar...
// sends it, also when the value is the same: the same unit again still rounds the element table's
// temperatures, the same temperature typed again still recolours the table, and the same language file loaded
// again may hold other texts.
//
// Windows connect to the signals they follow in their own constructors, so that a window built anywhere (by
// start-up, a test, a benchmark) follows the program; they never call one another to refresh.
//
// A new value takes a few lines: where it lives (a program-wide value, or a member here when it has no other
// home), a getter, a Fijar... that writes it and emits, and the signal, named for the value with "Cambiado"
// or "Cambiada".
class EstadoPrograma : public QObject {
    Q_OBJECT

public:
    // TemperaturaActual: whole degrees in the current unit, as the temperature window accepts them.
    QString Temperatura() const;
    void FijarTemperatura(const QString& temperatura);

    // UnidadActual, with the temperature converted into it: a unit switch changes both, and both are written
    // before either signal goes, UnidadCambiada first.
    QString Unidad() const;
    void FijarUnidad(const QString& unidad, const QString& temperatura);

    // The language the windows show: IdiomaActual (languages/modIdiomas.h) once a switch has filled the text
    // tables with it and the windows are to take its texts; empty until the first switch.
    QString Idioma() const;
    void FijarIdioma(const QString& idioma);

    // The calculator's angle unit, "deg", "rad" or "gra"; empty until the calculator's settings set it.
    QString UnidadAngular() const;
    void FijarUnidadAngular(const QString& unidad);

    // The element table in use (TablaEnUso, core/modTablas.h): CambiarTabla refills the table, then the
    // signal.
    Tabla TablaActual() const;
    void FijarTabla(Tabla tabla);

    // What colours the table's cells: the settings key of a property (table/modPropiedadesColor.h), empty
    // for the classic colours by character.
    QString Coloreado() const;
    void FijarColoreado(const QString& clave);

    // The year whose known elements the main window shows, 0 for the whole table. Lives for the run only.
    int AnioTabla() const;
    void FijarAnioTabla(int anio);

signals:
    void TemperaturaCambiada(const QString& temperatura);
    void UnidadCambiada(const QString& unidad);
    void IdiomaCambiado(const QString& idioma);
    void UnidadAngularCambiada(const QString& unidad);
    void TablaCambiada(corvane::Tabla tabla);
    void ColoreadoCambiado(const QString& clave);
    void AnioTablaCambiado(int anio);

private:
    QString idioma_;
    QString unidadAngular_;
    QString coloreado_;
    int anioTabla_ = 0;
};

// The one state object of the run.
EstadoPrograma& Estado();

} // namespace corvane
