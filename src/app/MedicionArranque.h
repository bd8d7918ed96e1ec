#pragma once

#include <QObject>
#include <QString>

namespace corvane {

// The probe that benchmarks and the close test start the program with (CORVANE_MEDIR). Mode "arranque": once
// the first window (the main window, or the calculator in calculator mode) has painted, prints
// "pintado_ns=<steady clock in ns>" and ends the program. Mode "idioma": then also switches to the first
// language of the menu and prints "idioma_ms=<time the switch took>". The "cerrar" modes close the main
// window as its close box would, after printing "cerrado_ns=<steady clock in ns>": "cerrar-arranque" as soon
// as it is shown, while start-up still runs; "cerrar-pintado" right after its first paint; "cerrar-espera" a
// tenth of a second later, when the program waits for the user. An empty mode watches nothing.
class MedicionArranque : public QObject {
public:
    explicit MedicionArranque(const QString& modo);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void Terminar();
    void Cerrar();

    QString modo_;
    bool hecho_ = false;
};

} // namespace corvane
