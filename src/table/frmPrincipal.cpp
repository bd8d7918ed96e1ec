#include "table/frmPrincipal.h"

#include "core/modValores.h"
#include "core/modVersion.h"
#include "framework/modGanchos.h"
#include "framework/modUnidades.h"
#include "framework/modVentanas.h"
#include "table/modColores.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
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
    // The client area below the menu bar is the window's size, and it cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    CrearCeldas(cliente_);
    CrearGrupos(cliente_);
    CrearPeriodos(cliente_);
    CrearCajaDatos(cliente_);
    CrearControles(cliente_);
    CrearTiraIdiomas(cliente_);
    CrearBotones(cliente_);
    PonerLogo(cliente_, 9420, 5700);

    Ventanas().frmPrincipal = this;
}

void frmPrincipal::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (centrada_) return;
    centrada_ = true;
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect marco = frameGeometry();
        marco.moveCenter(pantalla->availableGeometry().center());
        move(marco.topLeft());
    }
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
    QApplication::quit();
}

bool frmPrincipal::eventFilter(QObject* objeto, QEvent* e) {
    // The filter list is used only by picking an entry: typed characters are dropped.
    if (objeto == cboFiltro_) {
        if (e->type() != QEvent::KeyPress) return false;
        const QString texto = static_cast<QKeyEvent*>(e)->text();
        return !texto.isEmpty() && texto.at(0).isPrint();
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
