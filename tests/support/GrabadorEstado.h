/*
 * Writes each change signal of the program-wide Estado() into senales as text, in arrival order,
 * for as long as the recorder lives. The constructor connects seven signals: five of them carry a
 * text and share one slot factory that prefixes a label, while the table and year signals convert
 * their value by hand. Every connection uses contexto_ as its context object, so all of them are
 * cut when the recorder goes.
 */
#pragma once

#include "core/EstadoPrograma.h"

#include <QObject>
#include <QStringList>

namespace corvane::prueba {

// While it lives, every signal of Estado() is written down as "name:value", in the order they come.
class GrabadorEstado {
public:
    GrabadorEstado() {
        // The label is a string literal, so the slot can keep the bare pointer for as long as the
        // connection lasts.
        const auto grabar = [this](const char* nombre) {
            return [this, nombre](const QString& valor) { senales << QLatin1String(nombre) + ':' + valor; };
        };
        QObject::connect(&Estado(), &EstadoPrograma::TemperaturaCambiada, &contexto_, grabar("temperatura"));
        QObject::connect(&Estado(), &EstadoPrograma::UnidadCambiada, &contexto_, grabar("unidad"));
        QObject::connect(&Estado(), &EstadoPrograma::IdiomaCambiado, &contexto_, grabar("idioma"));
        QObject::connect(&Estado(), &EstadoPrograma::UnidadAngularCambiada, &contexto_, grabar("angulo"));
        QObject::connect(&Estado(), &EstadoPrograma::TablaCambiada, &contexto_,
                         [this](Tabla t) { senales << QStringLiteral("tabla:") + TextoDeTabla(t); });
        QObject::connect(&Estado(), &EstadoPrograma::ColoreadoCambiado, &contexto_, grabar("coloreado"));
        QObject::connect(&Estado(), &EstadoPrograma::AnioTablaCambiado, &contexto_,
                         [this](int anio) { senales << QStringLiteral("anio:") + QString::number(anio); });
    }

    QStringList senales;

private:
    // Declared after senales, so it is destroyed first and no slot can write into a list that is
    // already gone.
    QObject contexto_; // the connections end with it
};

} // namespace corvane::prueba
