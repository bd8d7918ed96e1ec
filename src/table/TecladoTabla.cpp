#include "table/TecladoTabla.h"

#include "core/TablaElementos.h"
#include "table/modColores.h"
#include "table/modNavegacion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace corvane {

namespace {

// The frame stands this many pixels outside the cell, over the border it shares with its neighbours.
constexpr int kBorde = 2;
const QColor kColorMarco(0, 0, 128);

bool Mostrada(int n) {
    return n >= 1 && n <= NumeroElementos && CeldasPrincipal.celda[n].visible;
}

} // namespace

TecladoTabla::TecladoTabla(QWidget* padre, std::function<QWidget*(int n)> celda)
    : QWidget(padre), celda_(std::move(celda)) {
    setObjectName(QStringLiteral("tecladoTabla"));
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Colocar(1);
}

void TecladoTabla::Colocar(int n) {
    QWidget* celda = celda_ ? celda_(n) : nullptr;
    if (!celda) return;
    actual_ = n;
    setGeometry(celda->geometry().adjusted(-kBorde, -kBorde, kBorde, kBorde));
    raise();
    // A screen reader reads the frame as the cell it marks: "Fe, Iron", then "26.- Iron".
    setAccessibleName(celda->accessibleName());
    setAccessibleDescription(celda->toolTip());
    update();
}

void TecladoTabla::IrA(int n) {
    Colocar(n);
    emit Movido(actual_);
}

void TecladoTabla::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers modificadores = e->modifiers() & ~Qt::KeypadModifier;
    const auto mover = [this](Direccion d) {
        escrito_.clear();
        IrA(CeldaVecina(CeldasPrincipal, actual_, d));
    };
    if (modificadores == Qt::NoModifier) {
        switch (e->key()) {
        case Qt::Key_Left:
            return mover(Direccion::Izquierda);
        case Qt::Key_Right:
            return mover(Direccion::Derecha);
        case Qt::Key_Up:
            return mover(Direccion::Arriba);
        case Qt::Key_Down:
            return mover(Direccion::Abajo);
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            escrito_.clear();
            // A hidden cell cannot be clicked, nor opened from the keyboard.
            if (!e->isAutoRepeat() && Mostrada(actual_)) emit Abrir(actual_);
            return;
        default:
            break;
        }
    }
    // Shortcuts and menu mnemonics (Ctrl, Alt) pass on to the window.
    if ((modificadores & ~Qt::ShiftModifier) == Qt::NoModifier && Escribir(e->text())) return;
    QWidget::keyPressEvent(e);
}

// Typing quickly adds to the name being typed; a pause, or a letter that fits no name, starts a new one.
bool TecladoTabla::Escribir(const QString& texto) {
    if (texto.isEmpty() || !texto.at(0).isLetterOrNumber()) return false;
    if (!ultimaTecla_.isValid() || ultimaTecla_.elapsed() > QApplication::keyboardInputInterval())
        escrito_.clear();
    ultimaTecla_.start();
    escrito_ += texto;
    int n = ElementoEscrito(CeldasPrincipal, escrito_);
    if (n == 0) {
        escrito_ = texto;
        n = ElementoEscrito(CeldasPrincipal, escrito_);
    }
    if (n != 0) IrA(n);
    return true;
}

void TecladoTabla::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(kColorMarco, kBorde, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(kBorde / 2.0, kBorde / 2.0, -kBorde / 2.0, -kBorde / 2.0));
}

void TecladoTabla::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    raise();
    update();
    // Coming back by Tab, the data box shows the cell the frame marks again.
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) emit Movido(actual_);
}

void TecladoTabla::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    escrito_.clear();
    update();
}

} // namespace corvane
