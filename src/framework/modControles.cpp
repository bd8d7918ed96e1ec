/*
 * Helpers window constructors share: caption labels, window flag sets, titles with the version,
 * hiding instead of closing, centring, and combo boxes that only take a choice. Two private event
 * filters do the work for OcultarAlCerrar and SoloElegir; each is parented to the widget it
 * watches, so it lives and dies with it.
 */
#include "framework/modControles.h"

#include "core/modVersion.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace corvane {

namespace {

class SinTeclasEscritas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const QString texto = static_cast<QKeyEvent*>(e)->text();
        // Consumes only keys whose text starts with a printable character, so typing does not jump
        // the choice; arrows, Tab and Enter have empty or non-printable text and pass.
        return !texto.isEmpty() && texto.at(0).isPrint();
    }
};

} // namespace

QLabel* CrearRotulo(QWidget* padre, const QString& nombre, const QRect& lugar, const QFont& fuente,
                    const QColor& color, int numeroTexto) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setGeometry(lugar);
    l->setFont(fuente);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::WindowText, color);
    l->setPalette(paleta);
    // A number of 0 or less leaves the label blank and unnumbered, so AplicarTextos never rewrites
    // it.
    if (numeroTexto > 0) {
        PonerNumeroTexto(l, numeroTexto);
        l->setText(Texto(numeroTexto));
    }
    return l;
}

Qt::WindowFlags BanderasVentanaHerramienta() {
    // CustomizeWindowHint with only title and close hints leaves out minimise and maximise
    // buttons.
    return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

Qt::WindowFlags BanderasVentanaFija() {
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

QString TituloConVersion(int numeroTexto) {
    // The text in the current language, then " - Corvane " and the version.
    return Texto(numeroTexto) + QStringLiteral(" - Corvane ") + VersionPrograma();
}

namespace {

// Watches the close events and keys that reach its window (a key reaches it when no control took it).
class Cierre : public QObject {
public:
    Cierre(QWidget* ventana, std::function<void()> cerrar) : QObject(ventana), cerrar_(std::move(cerrar)) {
        ventana->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override {
        if (objeto != parent()) return false;
        // Only a spontaneous close, from the window system, becomes cerrar_; ignoring it keeps the
        // window, while close() called from code still goes through.
        if (e->type() == QEvent::Close && e->spontaneous()) {
            e->ignore();
            cerrar_();
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(e);
            // Escape with no modifier but the keypad's; returning true stops it from going
            // further.
            if (tecla->key() == Qt::Key_Escape &&
                (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                cerrar_();
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> cerrar_;
};

} // namespace

void OcultarAlCerrar(QWidget* ventana, std::function<void()> cerrar) {
    // With no function given, closing just hides the window.
    if (!cerrar) cerrar = [ventana] { ventana->hide(); };
    new Cierre(ventana, std::move(cerrar));
}

void CentrarEnPantalla(QWidget* ventana) {
    if (const QScreen* pantalla = ventana->screen()) {
        QRect marco = ventana->frameGeometry();
        // The frame geometry is centred, so the title bar counts in the centring; a window without
        // a screen stays where it is.
        marco.moveCenter(pantalla->geometry().center());
        ventana->move(marco.topLeft());
    }
}

void SoloElegir(QComboBox* lista) {
    lista->installEventFilter(new SinTeclasEscritas(lista));
}

} // namespace corvane
