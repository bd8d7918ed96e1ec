#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <functional>

class QComboBox;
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

// The title of a window of its own: text `numeroTexto`, " - Corvane " and the program's version.
QString TituloConVersion(int numeroTexto);

// The user closes a small window with its close box or with Escape alone (from the keypad too), as with its
// "Volver": each does `cerrar`, which hides the window when not given, so the window keeps its state. A close
// by the program itself (at its end) goes through. Windows call it from their constructors.
void OcultarAlCerrar(QWidget* ventana, std::function<void()> cerrar = {});

// Centres the window's frame on its screen.
void CentrarEnPantalla(QWidget* ventana);

// A list used only by picking: typed characters are dropped; the keys that move through it still work.
void SoloElegir(QComboBox* lista);

} // namespace corvane
