#pragma once

#include "languages/TablaTextos.h"
#include "languages/VentanasIdioma.h"

#include <QStringList>

namespace corvane::prueba {

// A window side that writes down what the language switch asks of it, with the splash at `porcentaje`.
// The texts step records text 26 as the windows would read it at that moment.
class RegistroVentanas : public VentanasIdioma {
public:
    explicit RegistroVentanas(int porcentaje) : porcentaje_(porcentaje) { EstablecerVentanasIdioma(this); }
    ~RegistroVentanas() override { EstablecerVentanasIdioma(nullptr); }

    QStringList pasos;

    int UltimoPorcentaje() const override { return porcentaje_; }
    void RefreshBar(int porcentaje) override {
        porcentaje_ = porcentaje;
        pasos << QString::number(porcentaje);
    }
    void OcultarSplash() override { pasos << QStringLiteral("ocultar"); }
    void AplicarTextos() override { pasos << QStringLiteral("textos:") + Texto(26); }
    void AplicarCreditos() override { pasos << QStringLiteral("creditos"); }
    void IdiomaRechazado(const QString& ruta, bool alArrancar) override {
        pasos << QStringLiteral("rechazado:") + ruta.section(QLatin1Char('/'), -1) +
                     (alArrancar ? QStringLiteral(":arranque") : QString());
    }
    void BorrarEnlacesInternet() override { pasos << QStringLiteral("borrar"); }
    void AgregarEnlaceInternet(int indice, const QString& titulo, const QString&) override {
        pasos << QStringLiteral("enlace%1:%2").arg(indice).arg(titulo);
    }
    void PonerSugerencias(const QString& titulo, const QString&) override {
        pasos << QStringLiteral("sugerencias:") + titulo;
    }

private:
    int porcentaje_;
};

} // namespace corvane::prueba
