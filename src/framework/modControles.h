#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QCloseEvent;
class QKeyEvent;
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

// The close box only hides a window, which keeps its state; a close by the program (at its end) goes through.
void OcultarAlCerrar(QWidget* ventana, QCloseEvent* e);

// Escape alone (from the keypad too): the key that closes a small window as its "Volver" or close box does.
bool EsEscape(const QKeyEvent* e);

// Centres the window's frame on its screen.
void CentrarEnPantalla(QWidget* ventana);

// A list used only by picking: typed characters are dropped; the keys that move through it still work.
void SoloElegir(QComboBox* lista);

} // namespace corvane
