#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace corvane {

// A transparent caption at `lugar` (pixels) in `fuente` and `color`, named `nombre`. With a text number
// (1..175) it carries it (PonerNumeroTexto) and shows that text now; language switches keep it current.
QLabel* CrearRotulo(QWidget* padre, const QString& nombre, const QRect& lugar, const QFont& fuente,
                    const QColor& color = Qt::black, int numeroTexto = 0);

// Window flags of the framework's small windows: a tool window (no taskbar entry) with a title and a close
// box, but no minimise or maximise box.
Qt::WindowFlags BanderasVentanaHerramienta();

// Window flags of a fixed-size window of its own (with a taskbar entry): a title and a close box, but no
// minimise or maximise box.
Qt::WindowFlags BanderasVentanaFija();

} // namespace corvane
