#pragma once

#include "table/modColorPorPropiedad.h"

#include <QBrush>
#include <QWidget>

#include <optional>

class QPainter;

namespace corvane {

// The colour scale of a table coloured by a property: its name and unit, the palette from the lowest value
// to the highest, the two ends and the ticks; grey with a hatch and "no values" when no shown cell has one.
// Upright (the highest value on top) or lying (the lowest on the left). A screen reader reads the property
// as its name and the range as its description.
class BarraEscala : public QWidget {
    Q_OBJECT

public:
    BarraEscala(QWidget* padre, Qt::Orientation orientacion);

    // The scale of `tabla`; nothing leaves the bar empty.
    void Mostrar(const std::optional<TablaColoreada>& tabla);
    const std::optional<TablaColoreada>& Tabla() const { return tabla_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Qt::Orientation orientacion_;
    std::optional<TablaColoreada> tabla_;
};

// Paints the scale of `tabla` into `lugar` (pixels), as the bar shows it.
void PintarEscala(QPainter& p, const QRect& lugar, const TablaColoreada& tabla, Qt::Orientation orientacion);

// The fill of a cell without the value: the light grey crossed by a darker hatch.
QBrush BrochaSinValor();

} // namespace corvane
