#pragma once

#include <QWidget>

class QLabel;

namespace corvane {

class Forma;

// The splash: a picture of the table (or of the calculator), the title and a progress bar, shown while the
// program starts and while a language is switched. Client area 3645 x 1335 layout units, centred on the
// screen; its title bar shows text 164. Registers itself as Ventanas().frmCargando.
class frmCargando : public QWidget {
    Q_OBJECT

public:
    explicit frmCargando(QWidget* padre = nullptr);

    // Shows the calculator picture at the left when `linea` is exactly "calculadora", else the table picture;
    // then shows the window without waiting.
    void CalledBy(const QString& linea);

    // Sets the bar to `porcentaje` % of its full width (3405 layout units, halves to even) and the text
    // "<porcentaje> %", then lets pending events run so the window repaints.
    void RefreshBar(int porcentaje);

    // The last percentage shown, divided by 100.
    float sngFactor() const { return sngFactor_; }

    // The bar's width in layout units.
    int AnchoBarra() const { return anchoBarra_; }

    static constexpr int AnchoCompletoBarra = 3405;

signals:
    // Every percentage given to the bar, in order (the start-up test follows the bar with it).
    void BarraMovida(int porcentaje);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLabel* picTabla_;
    QLabel* picCalculadora_;
    QLabel* lblTitulo_;
    QLabel* lblPorcentaje_;
    Forma* shpBarra_;
    float sngFactor_ = 0;
    int anchoBarra_ = 0;
};

} // namespace corvane
