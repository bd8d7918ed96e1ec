/*
 * Builds the graph window, a fixed-size widget whose controls are created through InteriorDiferido
 * only when something first needs them. After that, the axis lists and the kind options call
 * MandarPropiedadesDeLaGrafica, which resets the readout and marks a drawing as pending. Dibujar
 * runs only when the window is visible or shown, when Imagen is asked for, or when the pointer is
 * read, and it keeps its result in imagen_. CajaGrafica paints that kept picture and turns pointer
 * moves and left clicks into layout-unit calls to LeerPuntero and PulsarGrafica. The element the
 * readout names is what a click opens, and the copy and print commands compose the picture with
 * its axis names.
 */
#include "analysis/frmGraficas.h"

#include "analysis/modComposicion.h"
#include "analysis/modDibujoGrafica.h"
#include "analysis/modGraficas.h"
#include "core/EstadoPrograma.h"
#include "framework/modAplicarTextos.h"
#include "framework/modBotones.h"
#include "framework/modComandos.h"
#include "framework/modControles.h"
#include "framework/modFuentes.h"
#include "framework/modGanchos.h"
#include "framework/modMarco.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modRecursos.h"
#include "framework/modUnidades.h"
#include "framework/modVentanas.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

namespace corvane {

namespace {

// The window's fixed client size in layout units; PxTamano turns it into pixels in the
// constructor.
constexpr int kAncho = 9330;
constexpr int kAlto = 6870;

// The drawing box: it shows the window's picture, redraws it when the screen's pixel density changes, and
// turns the pointer into layout units for the readout and the click.
class CajaGrafica : public QWidget {
public:
    // Mouse tracking delivers moves with no button held, so the readout follows the bare pointer;
    // the opaque attribute holds because paintEvent fills the whole box itself.
    explicit CajaGrafica(frmGraficas* ventana) : QWidget(ventana), ventana_(ventana) {
        setObjectName(QStringLiteral("picGrafica"));
        setMouseTracking(true);
        setCursor(CursorMano());
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // Imagen() draws any pending drawing first; if the picture was made for another pixel ratio,
    // MandarPropiedadesDeLaGrafica redraws it at this box's ratio when the window is visible, and
    // the drawPixmap below fetches the new picture.
    void paintEvent(QPaintEvent*) override {
        if (ventana_->Imagen().devicePixelRatio() != devicePixelRatioF())
            ventana_->MandarPropiedadesDeLaGrafica(); // moved to a screen of another density
        QPainter p(this);
        // The picture may not cover the whole box, and the opaque attribute leaves no background,
        // so white is filled first.
        p.fillRect(rect(), Qt::white);
        p.drawPixmap(0, 0, ventana_->Imagen());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // Logical pixels times UnidadesPorPixel give layout units: at 15 units per pixel, a
        // pointer at x = 100 reads as 1500.
        ventana_->LeerPuntero(e->position().x() * UnidadesPorPixel, e->position().y() * UnidadesPorPixel);
    }
    // Only a left press arms the click; the release must also be left and inside the box, so
    // pressing and dragging out of the box opens nothing.
    void mousePressEvent(QMouseEvent* e) override { pulsado_ = e->button() == Qt::LeftButton; }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool clic =
            pulsado_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        pulsado_ = false;
        if (clic) ventana_->PulsarGrafica();
    }

private:
    frmGraficas* ventana_;
    bool pulsado_ = false;
};

// Without auto-fill the palette's Window colour would not be painted behind the group box.
QGroupBox* Marco(QWidget* padre, const char* nombre, const QRect& lugar) {
    auto* marco = new QGroupBox(padre);
    marco->setObjectName(QLatin1String(nombre));
    marco->setGeometry(lugar);
    marco->setFont(FuenteSansSerif());
    marco->setAutoFillBackground(true);
    QPalette paleta = marco->palette();
    paleta.setColor(QPalette::Window, ColorPanel);
    marco->setPalette(paleta);
    return marco;
}

// Items keep the order of EntradasEjes, because Dibujar passes the list indices to
// PrepararGrafica; each item's data is its text number.
void LlenarEjes(QComboBox* combo) {
    for (const EntradaEje& entrada : EntradasEjes)
        combo->addItem(QString::fromUtf8(entrada.textoInicial), int(entrada.numeroTexto));
}

} // namespace

// No controls are made here; InteriorDiferido calls CrearControles on first need. The two command
// handlers capture this, so the destructor removes them.
frmGraficas::frmGraficas(QWidget* padre) : QWidget(padre, BanderasVentanaFija()) {
    setObjectName(QStringLiteral("frmGraficas"));
    setFixedSize(PxTamano(kAncho, kAlto));
    PonerTitulo();
    diferido_ = new InteriorDiferido(this, [this] { CrearControles(); });
    RegistrarComando(ComandoCopiarGrafica, [this](const QString&) { CopiarImagen(this, Componer()); });
    RegistrarComando(ComandoImprimirGrafica,
                     [this](const QString&) { ImprimirImagen(this, Componer(), 1000); });
    // Boiling and melting points are drawn in the unit; controls not built yet draw in it when they are.
    connect(&Estado(), &EstadoPrograma::UnidadCambiada, this, [this] {
        // Without this guard, MandarPropiedadesDeLaGrafica would build the controls of a window
        // that has never been needed.
        if (diferido_->Construido()) MandarPropiedadesDeLaGrafica();
    });
    // Another table has other elements: the X range by atomic number reaches 118 with the current one.
    connect(&Estado(), &EstadoPrograma::TablaCambiada, this, [this] {
        if (diferido_->Construido()) MandarPropiedadesDeLaGrafica();
    });
    // A language hides the graph: it is drawn with the new texts when it is next opened.
    SeguirIdioma(this, [this] { hide(); });
    OcultarAlCerrar(this);
    Ventanas().frmGraficas = this;
}

// The box and the readout are created before the lists and options because the handlers those
// connect reach picGrafica_ and lblInfoElemento_.
void frmGraficas::CrearControles() {
    picGrafica_ = new CajaGrafica(this);
    picGrafica_->setGeometry(PxRect(360, 360, kAnchoDibujo, kAltoDibujo));
    // Text 101 is also the number PonerTitulo passes to TituloConVersion.
    NombrarConTexto(picGrafica_, 101);

    // The empty readout; MandarPropiedadesDeLaGrafica puts the same text back each time it resets.
    lblInfoElemento_ = new QLabel(QStringLiteral(" : : "), this);
    lblInfoElemento_->setObjectName(QStringLiteral("lblInfoElemento"));
    lblInfoElemento_->setGeometry(PxRect(360, 5020, kAnchoDibujo, 275));
    lblInfoElemento_->setFont(Fuente(QStringLiteral("Times New Roman"), 11.25));
    lblInfoElemento_->setAlignment(Qt::AlignCenter);
    lblInfoElemento_->setFrameShape(QFrame::Box);
    lblInfoElemento_->setAutoFillBackground(true);
    QPalette paleta = lblInfoElemento_->palette();
    paleta.setColor(QPalette::Window, QColor(224, 224, 224));
    paleta.setColor(QPalette::WindowText, Qt::black);
    lblInfoElemento_->setPalette(paleta);

    CrearEjes();
    CrearTipos();
    CrearBoton(this, ComandoCopiarGrafica, 28, TipoBoton::Normal, 3600, 5520);
    CrearBoton(this, ComandoImprimirGrafica, 48, TipoBoton::Normal, 3600, 6120);

    // The load: X by atomic number, Y by boiling point, which draws the first graph.
    for (QComboBox* eje : {cboEjeX_, cboEjeY_}) {
        // Filling an empty combo selects item 0 and would signal, so signals are blocked; index -1
        // then makes the later setCurrentIndex(0) a real change.
        const QSignalBlocker bloqueo(eje);
        LlenarEjes(eje);
        eje->setCurrentIndex(-1);
    }
    // X going from -1 to 0 does not draw, because Y is still -1 (see the X handler); Y going to 2
    // then sends the one first drawing.
    cboEjeX_->setCurrentIndex(0);
    cboEjeY_->setCurrentIndex(2);
}

// The command handlers capture this and must not outlive the window.
frmGraficas::~frmGraficas() {
    QuitarComando(ComandoCopiarGrafica);
    QuitarComando(ComandoImprimirGrafica);
}

void frmGraficas::CrearEjes() {
    QGroupBox* marco = Marco(this, "fraEjes", PxRect(480, 5300, 3015, 1335));
    // Builds one caption and its list inside the frame and returns the list; the two calls differ
    // only in name, text number and heights.
    const auto eje = [&](const char* nombre, int numeroTexto, int arribaRotulo, int arribaLista) {
        QLabel* rotulo =
            CrearRotulo(marco, QStringLiteral("lbl%1").arg(QLatin1String(nombre)),
                        PxRect(120, arribaRotulo, 720, 255), FuenteSansSerif(), Qt::black, numeroTexto);
        auto* lista = new QComboBox(marco);
        lista->setObjectName(QStringLiteral("cbo%1").arg(QLatin1String(nombre)));
        lista->setFont(FuenteSansSerif());
        lista->move(PxPunto(840, arribaLista));
        // The width is fixed in layout units and the height comes from sizeHint, so it follows the
        // font.
        lista->resize(Px(2055), lista->sizeHint().height());
        SoloElegir(lista);
        rotulo->setBuddy(lista); // what a screen reader calls the list
        return lista;
    };
    cboEjeX_ = eje("EjeX", 46, 360, 300);
    cboEjeY_ = eje("EjeY", 47, 840, 720);
    // While the lists are being set up Y is -1; this guard stops a drawing with only one axis
    // chosen.
    connect(cboEjeX_, &QComboBox::currentIndexChanged, this, [this] {
        if (cboEjeY_->currentIndex() >= 0) MandarPropiedadesDeLaGrafica();
    });
    connect(cboEjeY_, &QComboBox::currentIndexChanged, this, [this] { MandarPropiedadesDeLaGrafica(); });
}

void frmGraficas::CrearTipos() {
    QGroupBox* marco = Marco(this, "fraTipos", PxRect(5520, 5300, 3375, 1335));
    const auto opcion = [&](const char* nombre, int numeroTexto, int arriba) {
        auto* o = new QRadioButton(Texto(numeroTexto), marco);
        o->setObjectName(QLatin1String(nombre));
        o->setGeometry(PxRect(120, arriba, 2775, 255));
        o->setFont(FuenteSansSerif());
        PonerNumeroTexto(o, numeroTexto);
        // toggled fires for the button turning off as well as the one turning on; acting on true
        // alone draws once per switch.
        connect(o, &QRadioButton::toggled, this, [this](bool elegida) {
            if (elegida) MandarPropiedadesDeLaGrafica();
        });
        return o;
    };
    optMostrarPuntos_ = opcion("optMostrarPuntos", 49, 240);
    optMostrarHistograma_ = opcion("optMostrarHistograma", 50, 600);
    optMostrarBarras_ = opcion("optMostrarBarras", 51, 960);
    // Checking the default must not draw yet: the lists are still empty, and the first drawing
    // comes from the axis setup.
    const QSignalBlocker bloqueo(optMostrarPuntos_);
    optMostrarPuntos_->setChecked(true);
}

// Bars is the fallback whenever neither of the other two options is checked.
QString frmGraficas::Tipo() const {
    if (optMostrarPuntos_->isChecked()) return TipoPuntos;
    if (optMostrarHistograma_->isChecked()) return TipoHistograma;
    return TipoBarras;
}

// Construir comes first because callers may reach this before any control exists.
void frmGraficas::MandarPropiedadesDeLaGrafica() {
    diferido_->Construir();
    // The readout named a point of the drawing being replaced.
    lblInfoElemento_->setText(QStringLiteral(" : : "));
    // Zero means no element, so a click before the pointer moves again opens nothing.
    ElementoSenalado_ = 0;
    picGrafica_->setAccessibleDescription(Texto(46) + QLatin1Char(' ') + cboEjeX_->currentText() +
                                          QStringLiteral(", ") + Texto(47) + QLatin1Char(' ') +
                                          cboEjeY_->currentText());
    pendiente_ = true;
    if (isVisible()) Dibujar();
}

const QPixmap& frmGraficas::Imagen() {
    diferido_->Construir();
    if (pendiente_) Dibujar();
    return imagen_;
}

void frmGraficas::Dibujar() {
    // Cleared before drawing so the calls that check pendiente_ do not draw twice.
    pendiente_ = false;
    const EjesGrafica ejes =
        PrepararGrafica(cboEjeX_->currentIndex(), cboEjeY_->currentIndex(), kAnchoDibujo, kAltoDibujo);
    // The box's pixel ratio is passed so the picture matches the screen; CajaGrafica::paintEvent
    // compares against it.
    imagen_ = DibujarGraficaCompleta(ejes, Tipo(), picGrafica_->devicePixelRatioF());
    picGrafica_->update();
}

void frmGraficas::LeerPuntero(double x, double y) {
    diferido_->Construir();
    if (pendiente_) Dibujar(); // the readout reads the points of the drawing shown
    // The histogram readout uses only x; points and bars use both coordinates, and points is the
    // default.
    const corvane::Lectura lectura = optMostrarHistograma_->isChecked() ? InfoHistograma(float(x))
                                     : optMostrarBarras_->isChecked()   ? InfoBarras(float(x), float(y))
                                                                        : InfoPuntos(float(x), float(y));
    lblInfoElemento_->setText(lectura.texto);
    ElementoSenalado_ = lectura.elemento;
}

void frmGraficas::PulsarGrafica() {
    // Only a positive number from the last LeerPuntero opens a data sheet.
    if (ElementoSenalado_ > 0) VerDatosAvanzados(ElementoSenalado_);
}

QPixmap frmGraficas::Componer() {
    diferido_->Construir();
    // Imagen() supplies the current drawing even when one was pending; the axis names are the
    // lists' shown texts.
    return ComponerGrafica(Imagen(), cboEjeX_->currentText(), cboEjeY_->currentText());
}

void frmGraficas::PonerTitulo() {
    const QString titulo = TituloConVersion(101);
    // paintEvent calls this on every paint, so the title is set only when its text really changed.
    if (windowTitle() != titulo) setWindowTitle(titulo);
}

void frmGraficas::showEvent(QShowEvent* e) {
    PonerTitulo();
    // Pending work is drawn before the show so the first paint already has the current picture.
    if (pendiente_) Dibujar();
    QWidget::showEvent(e);
    // Centred only on the first show; later shows keep wherever the window was left.
    if (centrada_) return;
    centrada_ = true;
    CentrarEnPantalla(this);
}

void frmGraficas::paintEvent(QPaintEvent*) {
    PonerTitulo();
    QPainter p(this);
    PintarPanel(p, rect(), PxRect(120, 120, 9090, 6630));
}

} // namespace corvane
