/*
 * Builds the year window: a spin box and a slider kept on the same year, bounded by
 * PrimerAnioTabla and UltimoAnioTabla(). Either control feeds Elegir, which copies the year to the
 * other with signals blocked and, only while the window is visible, hands it to
 * Estado().FijarAnioTabla. Showing the window places it once, refreshes the upper bound and
 * applies the year. Hiding it from within the program sets the year back to 0. A TablaCambiada
 * signal rebuilds the range and, while the window is shown, applies the year again.
 */
#include "table/frmAnioTabla.h"

#include "core/EstadoPrograma.h"
#include "framework/modAplicarTextos.h"
#include "framework/modControles.h"
#include "framework/modFuentes.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modUnidades.h"
#include "framework/modVentanas.h"
#include "table/modTablaEnAnio.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>

namespace corvane {

namespace {

// The year of the first periodic table: where the view opens.
constexpr int kAnioInicial = 1869;

QLabel* Rotulo(QWidget* padre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setFont(FuenteSansSerif());
    return l;
}

} // namespace

frmAnioTabla::frmAnioTabla(QWidget* padre) : QWidget(padre, BanderasVentanaHerramienta()) {
    setObjectName(QStringLiteral("frmAnioTabla"));
    PonerTextoPropio(this, "Tabla en el a\u00F1o", "Table in the year");

    auto* rotulo = Rotulo(this, {});
    rotulo->setObjectName(QStringLiteral("lblAnio"));
    PonerTextoPropio(rotulo, "&A\u00F1o:", "&Year:");
    txtAnio_ = new QSpinBox(this);
    txtAnio_->setObjectName(QStringLiteral("txtAnio"));
    txtAnio_->setFont(FuenteSansSerif());
    // The label's mnemonic moves the focus to the spin box.
    rotulo->setBuddy(txtAnio_);
    sldAnio_ = new QSlider(Qt::Horizontal, this);
    sldAnio_->setObjectName(QStringLiteral("sldAnio"));
    sldAnio_->setPageStep(10);
    sldAnio_->setMinimumWidth(Px(4200));
    NombrarPropio(sldAnio_, "A\u00F1o", "Year");
    auto* desde = Rotulo(this, QString::number(PrimerAnioTabla));
    desde->setObjectName(QStringLiteral("lblDesde"));
    auto* hasta = Rotulo(this, {});
    hasta->setObjectName(QStringLiteral("lblHasta"));

    auto* fila = new QHBoxLayout;
    fila->addWidget(rotulo);
    fila->addWidget(txtAnio_);
    fila->addStretch();
    auto* extremos = new QHBoxLayout;
    extremos->addWidget(desde);
    extremos->addStretch();
    extremos->addWidget(hasta);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(fila);
    columna->addWidget(sldAnio_);
    columna->addLayout(extremos);
    columna->setSizeConstraint(QLayout::SetFixedSize);

    // The range follows the table in use: the current one reaches later discoveries.
    const auto rango = [this, hasta] {
        // Blocked so that range changes, which may clamp the value, do not reach Elegir and the
        // program state.
        const QSignalBlocker a(sldAnio_), b(txtAnio_);
        const int ultimo = UltimoAnioTabla();
        sldAnio_->setRange(PrimerAnioTabla, ultimo);
        txtAnio_->setRange(PrimerAnioTabla, ultimo);
        hasta->setText(QString::number(ultimo));
        // The kept year is clamped into the new range: a year of 2010 with a new last year of 2000
        // becomes 2000.
        const int anio =
            std::clamp(sldAnio_->value() == 0 ? kAnioInicial : sldAnio_->value(), PrimerAnioTabla, ultimo);
        sldAnio_->setValue(anio);
        txtAnio_->setValue(anio);
    };
    rango();
    connect(&Estado(), &EstadoPrograma::TablaCambiada, this, [this, rango] {
        rango();
        if (isVisible()) Elegir(sldAnio_->value());
    });
    connect(sldAnio_, &QSlider::valueChanged, this, [this](int anio) { Elegir(anio); });
    connect(txtAnio_, &QSpinBox::valueChanged, this, [this](int anio) { Elegir(anio); });

    SeguirIdioma(this);
    OcultarAlCerrar(this);
    Ventanas().frmAnioTabla = this;
}

// Setting both with signals blocked stops the slider and the spin box from feeding each other; the
// slider's value is read back because the slider has clamped it to its range.
void frmAnioTabla::Elegir(int anio) {
    {
        const QSignalBlocker a(sldAnio_), b(txtAnio_);
        sldAnio_->setValue(anio);
        txtAnio_->setValue(anio);
    }
    if (isVisible()) Estado().FijarAnioTabla(sldAnio_->value());
}

void frmAnioTabla::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Colocar();
    // The range may have grown since it was built: the table's years come with the element table.
    const int ultimo = UltimoAnioTabla();
    sldAnio_->setMaximum(ultimo);
    txtAnio_->setMaximum(ultimo);
    // The upper-bound label is found by name, as the window keeps no pointer to it.
    if (auto* hasta = findChild<QLabel*>(QStringLiteral("lblHasta"))) hasta->setText(QString::number(ultimo));
    Estado().FijarAnioTabla(sldAnio_->value());
}

void frmAnioTabla::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Only a hide the program asks for clears the year; a spontaneous one from the window system
    // keeps it, and a year that is already clear is not set again.
    if (!e->spontaneous() && Estado().AnioTabla() != 0) Estado().FijarAnioTabla(0);
}

// Below the main window, where it covers no cell; against the screen's foot when there is no room.
void frmAnioTabla::Colocar() {
    // Placed on the first show only, so later shows keep wherever the window was left.
    if (colocada_) return;
    colocada_ = true;
    QWidget* principal = Ventanas().frmPrincipal;
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!principal || !pantalla) return;
    const QRect libre = pantalla->availableGeometry();
    const QRect marco = principal->frameGeometry();
    // Before the window manager has framed it, the window knows no title bar of its own: the main window's
    // stands for it.
    const int barra = principal->geometry().top() - marco.top();
    const int alto = height() + barra;
    // E.g. main frame bottom 700, client top 130 under frame top 100 (barra 30), height 200 (alto
    // 230), free area bottom 1039: min(700+1+30, 1039+1-230+30) = min(731, 840) gives 731.
    move(marco.left(), std::min(marco.bottom() + 1 + barra, libre.bottom() + 1 - alto + barra));
}

} // namespace corvane
