#pragma once

#include <QWidget>

class QSlider;
class QSpinBox;

namespace corvane {

// "Tabla en el año…": a slider and a number box from PrimerAnioTabla to UltimoAnioTabla(). While it is shown,
// the main window shows the elements known in the year chosen (Estado().FijarAnioTabla); hiding it, by its
// close box, Escape or the main window's menu, gives the whole table back. The year is not remembered
// between runs. Registers itself as Ventanas().frmAnioTabla.
class frmAnioTabla : public QWidget {
    Q_OBJECT

public:
    explicit frmAnioTabla(QWidget* padre = nullptr);

    QSlider* Deslizador() const { return sldAnio_; }
    QSpinBox* Numero() const { return txtAnio_; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Elegir(int anio);
    void Colocar();

    QSlider* sldAnio_ = nullptr;
    QSpinBox* txtAnio_ = nullptr;
    bool colocada_ = false;
};

} // namespace corvane
