/*
 * Builds and drives the two-label push buttons. CrearBoton stacks a transparent EtiquetaBoton over
 * a picture QLabel, both marked with the button index, so imgBoton, lblBoton and
 * CargarImagenesBotones find them by object name or property. Hover state lives in the picture's
 * "Tag" property, whose last three characters are "Off" or "Onn"; ResaltarBoton and
 * ActualizarApagado swap those three and reload the pixmap through PonerTag. The caption's events
 * light and dim the button while VigilanteImagen on the picture only dims it, so lighting starts
 * over the caption. Clicks, keys and screen-reader presses all end in EtiquetaBoton::Pulsar, which
 * calls EjecutarBoton.
 */
#include "framework/modBotones.h"

#include "framework/modComandos.h"
#include "framework/modFuentes.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modRecursos.h"
#include "framework/modUnidades.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCursor>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace corvane {

namespace {

// Tag holds the kind and hover state; IndiceBoton marks both labels of a button, which is how
// CargarImagenesBotones tells them from other labels.
const char* const kPropiedadTag = "Tag";
const char* const kPropiedadIndice = "IndiceBoton";

QString NombreImagen(int indice) {
    return QStringLiteral("imgBoton%1").arg(indice);
}
QString NombreEtiqueta(int indice) {
    return QStringLiteral("lblBoton%1").arg(indice);
}

void PonerTag(QLabel* imagen, const QString& tag) {
    // Skips the reload when the tag is unchanged and a pixmap is present, so the stream of mouse
    // moves does not reload the resource each time.
    if (imagen->property(kPropiedadTag).toString() == tag && !imagen->pixmap().isNull()) return;
    imagen->setProperty(kPropiedadTag, tag);
    imagen->setPixmap(ImagenBoton(tag));
}

// The caption: transparent, over the picture, starts the hover and sends the command on a click.
class EtiquetaBoton : public QLabel {
public:
    EtiquetaBoton(QWidget* ventana, int indice, ArgumentoBoton argumento)
        : QLabel(ventana), ventana_(ventana), indice_(indice), argumento_(std::move(argumento)) {
        setObjectName(NombreEtiqueta(indice));
        setProperty(kPropiedadIndice, indice);
        setAlignment(Qt::AlignCenter);
        setAttribute(Qt::WA_TranslucentBackground);
        // Mouse tracking delivers MouseMove without a pressed button, keeping the hover in step as
        // the pointer moves over the caption.
        setMouseTracking(true);
        setFont(FuenteSansSerif());
        // Reached with Tab, not taken by a click: the mouse works as it always has.
        setFocusPolicy(Qt::TabFocus);
    }

    // The argument is asked for at press time, so it reflects the window's state at the click; an
    // empty function passes an empty string.
    void Pulsar() { EjecutarBoton(indice_, argumento_ ? argumento_() : QString()); }

protected:
    bool event(QEvent* e) override {
        switch (e->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            ResaltarBoton(ventana_, indice_);
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            // Hide dims the button whatever the pointer does; Leave dims it only if the pointer
            // has also left the picture.
            Apagar(e->type() == QEvent::Hide);
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            update(); // the focus mark
            break;
        default:
            break;
        }
        // Every event still goes on to QLabel, so the cases above only observe.
        return QLabel::event(e);
    }

    void mousePressEvent(QMouseEvent* e) override {
        // Remembered so that a release counts as a click only after a left press on this same
        // caption.
        pulsado_ = e->button() == Qt::LeftButton;
        QLabel::mousePressEvent(e);
    }

    // Space and Enter press a button that has the keyboard, as a click does.
    void keyPressEvent(QKeyEvent* e) override {
        const bool pulsar =
            e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        // Masking out the keypad modifier lets keypad Enter count; with any other modifier, such
        // as Ctrl+Space, the key goes to QLabel untouched.
        if (!pulsar || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            QLabel::keyPressEvent(e);
            return;
        }
        // Auto-repeat is ignored, so holding Space sends the command once.
        if (!e->isAutoRepeat()) Pulsar();
    }

    // The focus mark: a dotted frame inside the button's picture, around its caption.
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (!hasFocus()) return;
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // For a caption 100 pixels wide the frame runs from x 4 to x 94, and its bottom rises one
        // pixel so the one-pixel pen stays inside.
        p.drawRect(rect().adjusted(4, 0, -5, -1));
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool clic =
            pulsado_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        pulsado_ = false;
        QLabel::mouseReleaseEvent(e);
        // Sent after the base handler, so the label finishes its own release handling first.
        if (clic) Pulsar();
    }

private:
    void Apagar(bool siempre);

    QWidget* ventana_;
    int indice_;
    ArgumentoBoton argumento_;
    bool pulsado_ = false;
};

// To a screen reader the caption is the button it stands for: a button called by its caption, which it can
// press.
class BotonAccesible : public QAccessibleWidget {
public:
    explicit BotonAccesible(EtiquetaBoton* etiqueta) : QAccessibleWidget(etiqueta, QAccessible::Button) {}

    QString text(QAccessible::Text que) const override {
        // An accessible name set explicitly wins; otherwise the caption's text is read.
        if (que == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(que);
    }
    QStringList actionNames() const override {
        // Press comes first, so it is offered ahead of the widget's own actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& accion) override {
        if (accion == pressAction())
            static_cast<EtiquetaBoton*>(widget())->Pulsar();
        else
            QAccessibleWidget::doAction(accion);
    }
};

QAccessibleInterface* FabricaBotones(const QString&, QObject* objeto) {
    auto* etiqueta = dynamic_cast<EtiquetaBoton*>(objeto);
    // Null for every other object lets the accessibility framework fall back to its default
    // interfaces.
    return etiqueta ? new BotonAccesible(etiqueta) : nullptr;
}

bool PunteroSobre(QWidget* w) {
    // The global cursor position is mapped into the widget; a hidden widget never counts as under
    // the pointer.
    return w->isVisible() && w->rect().contains(w->mapFromGlobal(QCursor::pos()));
}

// Off unless the pointer is still on the picture; a hidden button is always off.
void ActualizarApagado(QWidget* ventana, int indice, bool siempre) {
    QLabel* imagen = imgBoton(ventana, indice);
    if (!imagen) return;
    const QString tag = imagen->property(kPropiedadTag).toString();
    // tag.left(size - 3) drops the state: "NormalOnn" becomes "NormalOff".
    if (siempre || !PunteroSobre(imagen)) PonerTag(imagen, tag.left(tag.size() - 3) + QStringLiteral("Off"));
}

void EtiquetaBoton::Apagar(bool siempre) {
    ActualizarApagado(ventana_, indice_, siempre);
}

// The picture only ends the hover: entering it over its top or bottom edge does not light it.
class VigilanteImagen : public QObject {
public:
    VigilanteImagen(QWidget* ventana, int indice, QObject* padre)
        : QObject(padre), ventana_(ventana), indice_(indice) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Leave || e->type() == QEvent::Hide)
            ActualizarApagado(ventana_, indice_, e->type() == QEvent::Hide);
        // Never consumes the event; the picture handles Leave and Hide as usual.
        return QObject::eventFilter(o, e);
    }

private:
    QWidget* ventana_;
    int indice_;
};

} // namespace

QLabel* CrearBoton(QWidget* ventana, Comando indice, int numeroTexto, TipoBoton tipo, int izquierda,
                   int arriba, int anchoEtiqueta, ArgumentoBoton argumento) {
    // A function-local static initialised by a comma expression, so the factory is installed once,
    // by the first button made.
    static const bool instalada = (QAccessible::installFactory(FabricaBotones), true);
    Q_UNUSED(instalada);
    auto* imagen = new QLabel(ventana);
    imagen->setObjectName(NombreImagen(indice));
    imagen->setProperty(kPropiedadIndice, indice);
    imagen->setGeometry(PxRect(izquierda, arriba, AnchoBoton, AltoBoton));
    imagen->setCursor(CursorMano());
    // The watcher is parented to the picture and goes with it.
    imagen->installEventFilter(new VigilanteImagen(ventana, indice, imagen));
    PonerTag(imagen,
             tipo == TipoBoton::Especial ? QStringLiteral("EspecialOff") : QStringLiteral("NormalOff"));
    NombrarConTexto(imagen, numeroTexto); // the picture is the button: it bears its caption's name

    auto* etiqueta = new EtiquetaBoton(ventana, indice, std::move(argumento));
    etiqueta->setGeometry(PxRect(izquierda, arriba + BajadaEtiquetaBoton, anchoEtiqueta, AltoEtiquetaBoton));
    PonerNumeroTexto(etiqueta, numeroTexto);
    etiqueta->setText(Texto(numeroTexto));
    etiqueta->setCursor(CursorMano());
    // Raised so the caption, not the picture beneath, receives the mouse and the hover starts from
    // it.
    etiqueta->raise();
    return etiqueta;
}

QLabel* imgBoton(QWidget* ventana, int indice) {
    return ventana ? ventana->findChild<QLabel*>(NombreImagen(indice)) : nullptr;
}

QLabel* lblBoton(QWidget* ventana, int indice) {
    return ventana ? ventana->findChild<QLabel*>(NombreEtiqueta(indice)) : nullptr;
}

QString TagBoton(QWidget* ventana, int indice) {
    QLabel* imagen = imgBoton(ventana, indice);
    return imagen ? imagen->property(kPropiedadTag).toString() : QString();
}

void ResaltarBoton(QWidget* ventana, int indice) {
    QLabel* imagen = imgBoton(ventana, indice);
    if (!imagen) return;
    const QString tag = imagen->property(kPropiedadTag).toString();
    if (!PunteroSobre(imagen)) {
        PonerTag(imagen, tag.left(tag.size() - 3) + QStringLiteral("Off"));
    } else if (tag.endsWith(QStringLiteral("Off"))) {
        // Lit only from an "Off" tag and only while the pointer is on the picture; otherwise
        // forced off.
        PonerTag(imagen, tag.left(tag.size() - 3) + QStringLiteral("Onn"));
    }
}

void CargarImagenesBotones(QWidget* ventana) {
    if (!ventana) return;
    for (QLabel* l : ventana->findChildren<QLabel*>()) {
        // Captions carry IndiceBoton but no tag, so they get the cursor only; pictures also get
        // their pixmap reloaded.
        if (!l->property(kPropiedadIndice).isValid()) continue;
        l->setCursor(CursorMano());
        const QString tag = l->property(kPropiedadTag).toString();
        if (!tag.isEmpty()) l->setPixmap(ImagenBoton(tag));
    }
}

QPixmap ImagenBoton(const QString& tag) {
    return Recurso(QStringLiteral("BOT") + tag);
}

} // namespace corvane
