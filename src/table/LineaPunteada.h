#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace corvane {

// A dotted line between two points of its parent, as a widget so that it can be shown and hidden like any
// control. It takes no mouse events: what lies under it stays reachable.
class LineaPunteada : public QWidget {
public:
    LineaPunteada(QWidget* padre, QPoint desde, QPoint hasta, const QColor& color);

    QPoint Desde() const { return desde_; }
    QPoint Hasta() const { return hasta_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint desde_;
    QPoint hasta_;
    QColor color_;
};

} // namespace corvane
