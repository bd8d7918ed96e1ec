#pragma once

#include <QObject>
#include <QString>

namespace corvane {

// The start-up benchmark's probe (bench/arranque.sh sets CORVANE_MEDIR). Mode "arranque": once the first
// window (the main window, or the calculator in calculator mode) has painted, prints "pintado_ns=<wall clock
// in ns>" and ends the program. Mode "idioma": then also switches to the first language of the menu and
// prints "idioma_ms=<time the switch took>". An empty mode watches nothing.
class MedicionArranque : public QObject {
public:
    explicit MedicionArranque(const QString& modo);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void Terminar();

    QString modo_;
    bool hecho_ = false;
};

} // namespace corvane
