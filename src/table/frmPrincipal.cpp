#include "table/frmPrincipal.h"

#include "core/EstadoPrograma.h"
#include "core/modValores.h"
#include "core/modVersion.h"
#include "framework/modAplicarTextos.h"
#include "framework/modBotones.h"
#include "framework/modGanchos.h"
#include "framework/modSalida.h"
#include "framework/modUnidades.h"
#include "framework/modVentanas.h"
#include "table/TecladoTabla.h"
#include "table/modColores.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>

namespace corvane {

namespace {

// Client area in layout units.
constexpr int kAncho = 11535;
constexpr int kAlto = 6600;

} // namespace

frmPrincipal::frmPrincipal(QWidget* padre) : QMainWindow(padre) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Corvane ") + VersionPrograma());
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    CrearMenus();
    cliente_ = CrearCliente();
    cliente_->setFixedSize(PxTamano(kAncho, kAlto));
    setCentralWidget(cliente_);
    // The menu bar keeps the height it has with its design captions, so a language whose menu texts are
    // empty cannot fold it up and shrink the window; the window is its client area below the bar, and its
    // size is fixed.
    menuBar()->setFixedHeight(menuBar()->sizeHint().height());
    setFixedSize(cliente_->width(), menuBar()->height() + cliente_->height());

    CrearCeldas(cliente_);
    teclado_ = new TecladoTabla(cliente_, [this](int n) { return Celda(n); });
    connect(teclado_, &TecladoTabla::Movido, this, [this](int n) { LlenarDatos(n); });
    connect(teclado_, &TecladoTabla::Abrir, this, [](int n) { VerDatosAvanzados(n); });
    CrearGrupos(cliente_);
    CrearPeriodos(cliente_);
    CrearCajaDatos(cliente_);
    CrearControles(cliente_);
    CrearTiraIdiomas(cliente_);
    CrearBotones(cliente_);
    PonerLogo(cliente_, 9420, 5700);
    OrdenarTabulador();

    SeguirIdioma(this, [this] { TomarIdioma(); });
    SeguirTabla();
    connect(&Estado(), &EstadoPrograma::TemperaturaCambiada, this, [this] { RefrescarEstados(); });
    // The data box shows boiling and melting points in the unit.
    connect(&Estado(), &EstadoPrograma::UnidadCambiada, this, [this] {
        if (!lblDatosNumero_->text().isEmpty()) LlenarDatos(ElementoMostrado());
    });
    CrearVista();
    Ventanas().frmPrincipal = this;
}

// Tab goes from the table to the filter list and then over the buttons, the printing one first, as they
// stand from the top.
void frmPrincipal::OrdenarTabulador() {
    QWidget* anterior = teclado_;
    QWidget* siguiente = cboFiltro_;
    setTabOrder(anterior, siguiente);
    for (Comando boton : {ComandoImprimirTabla, ComandoTemperatura, ComandoLeyenda, ComandoGraficas,
                          ComandoCalculadora, ComandoColaborar}) {
        anterior = siguiente;
        siguiente = lblBoton(cliente_, boton);
        if (siguiente)
            setTabOrder(anterior, siguiente);
        else
            siguiente = anterior;
    }
}

void frmPrincipal::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (centrada_) return;
    centrada_ = true;
    // The table has the keyboard from the start.
    teclado_->setFocus(Qt::OtherFocusReason);
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect marco = frameGeometry();
        marco.moveCenter(pantalla->availableGeometry().center());
        move(marco.topLeft());
    }
}

// The window cannot be resized: a size forced on it from outside (a window manager's tool, a script) is
// undone.
void frmPrincipal::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (!isMinimized() && size() != minimumSize()) resize(minimumSize());
}

void frmPrincipal::PrimeraPintura() {
    if (PrimeraPintura_) return;
    PrimeraPintura_ = true;
    LlenarDatos(1);
    for (int g = 1; g <= 18; ++g)
        GruposGuardados[g] = lblGrupo_[g]->text();
}

void frmPrincipal::closeEvent(QCloseEvent* e) {
    if (SoloCalculadora) {
        e->ignore();
        Salir();
        return;
    }
    e->accept(); // the logo box goes with the window
    Salir();
}

// In calculator mode the calculator is the program: the table only steps aside. Otherwise the program ends.
void frmPrincipal::Salir() {
    if (SoloCalculadora) {
        hide();
        if (QWidget* w = Ventanas().frmTemperatura) w->hide();
        if (QWidget* w = Ventanas().frmLeyenda) w->hide();
        return;
    }
    TerminarPrograma();
}

bool frmPrincipal::eventFilter(QObject* objeto, QEvent* e) {
    // The filter list is used only by picking an entry: typed characters are dropped, but Space still opens
    // the list, as it does for every list of the desktop.
    if (objeto == cboFiltro_) {
        if (e->type() != QEvent::KeyPress) return false;
        const QString texto = static_cast<QKeyEvent*>(e)->text();
        return !texto.isEmpty() && texto.at(0).isPrint() && texto != QLatin1String(" ");
    }
    const QString nombre = objeto->objectName();
    const int indice = objeto->property("Indice").toInt();
    const auto* raton = dynamic_cast<QMouseEvent*>(e);
    if (nombre == QLatin1String("lbl")) {
        if (e->type() == QEvent::MouseMove)
            LlenarDatos(indice);
        else if (e->type() == QEvent::MouseButtonPress && raton->button() == Qt::LeftButton)
            VerDatosAvanzados(indice);
        return false;
    }
    // Group labels and flags act on a click: pressed and released on the same control.
    const bool clic = e->type() == QEvent::MouseButtonRelease && raton->button() == Qt::LeftButton &&
                      static_cast<QWidget*>(objeto)->rect().contains(raton->position().toPoint());
    if (clic && nombre == QLatin1String("lblGrupo"))
        CambiarNumeracion();
    else if (clic && nombre == QLatin1String("imgIdiomas"))
        PulsarBandera(static_cast<QLabel*>(objeto));
    return false;
}

} // namespace corvane
