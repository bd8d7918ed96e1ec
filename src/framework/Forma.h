#pragma once

#include <QColor>
#include <QWidget>

namespace corvane {

// A drawn shape control: a filled rectangle with a one-pixel border, square or with rounded corners (the
// legend's swatches, the splash's bar, the thermometer). Transparent to the mouse.
class Forma : public QWidget {
public:
    Forma(QWidget* padre, const QColor& relleno, const QColor& borde, double radio = 0,
          Qt::PenStyle estiloBorde = Qt::SolidLine);

    QColor Relleno() const { return relleno_; }
    QColor Borde() const { return borde_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor relleno_;
    QColor borde_;
    double radio_;
    Qt::PenStyle estiloBorde_;
};

} // namespace corvane
