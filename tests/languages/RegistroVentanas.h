#pragma once

#include "core/EstadoPrograma.h"
#include "languages/ProgresoIdioma.h"
#include "languages/TablaTextos.h"

#include <QObject>
#include <QStringList>

namespace corvane::prueba {

// Writes down what a language switch shows of itself, with the splash at `porcentaje`, and when it carries
// the language into the windows: "textos:" and text 26 as the windows read it at that moment.
class RegistroVentanas : public ProgresoIdioma {
public:
    explicit RegistroVentanas(int porcentaje) : porcentaje_(porcentaje) {
        EstablecerProgresoIdioma(this);
        QObject::connect(&Estado(), &EstadoPrograma::IdiomaCambiado, &contexto_,
                         [this] { pasos << QStringLiteral("textos:") + Texto(26); });
    }
    ~RegistroVentanas() override { EstablecerProgresoIdioma(nullptr); }

    QStringList pasos;

    int UltimoPorcentaje() const override { return porcentaje_; }
    void RefreshBar(int porcentaje) override {
        porcentaje_ = porcentaje;
        pasos << QString::number(porcentaje);
    }
    void OcultarSplash() override { pasos << QStringLiteral("ocultar"); }
    void IdiomaRechazado(const QString& ruta, bool alArrancar) override {
        pasos << QStringLiteral("rechazado:") + ruta.section(QLatin1Char('/'), -1) +
                     (alArrancar ? QStringLiteral(":arranque") : QString());
    }

private:
    int porcentaje_;
    QObject contexto_;
};

} // namespace corvane::prueba
