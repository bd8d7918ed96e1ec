/*
 * Builds the splash window with absolute layout-unit geometry: two pictures of which one is shown,
 * the title with the program version, and a progress bar. The bar is a full-width background
 * shape, with a growing shape and a centred percentage label stacked over it. CalledBy chooses the
 * picture, centres the window on its screen and shows it. RefreshBar then resizes the bar, updates
 * the label, emits BarraMovida and processes pending events.
 */
#include "table/frmCargando.h"

#include "core/modVersion.h"
#include "framework/Forma.h"
#include "framework/modAplicarTextos.h"
#include "framework/modControles.h"
#include "framework/modFuentes.h"
#include "framework/modMarco.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modRecursos.h"
#include "framework/modUnidades.h"
#include "framework/modVentanas.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// The bar's left edge, top, height and corner radius, in layout units.
constexpr int kIzquierdaBarra = 120;
constexpr int kArribaBarra = 930;
constexpr int kAltoBarra = 300;
constexpr double kRadioBarra = 5;

QLabel* Imagen(QWidget* padre, const char* nombre, const char* recurso, int izquierda) {
    auto* l = new QLabel(padre);
    l->setObjectName(QLatin1String(nombre));
    l->setPixmap(Recurso(QLatin1String(recurso)));
    l->setGeometry(PxRect(izquierda, 120, 720, 720));
    return l;
}

} // namespace

frmCargando::frmCargando(QWidget* padre)
    : QWidget(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmCargando"));
    setFixedSize(PxTamano(3645, 1335));
    PonerNumeroTexto(this, 164);
    setWindowTitle(Texto(164));

    picTabla_ = Imagen(this, "picTabla", "SPLASHTABLA", 240);
    NombrarConTexto(picTabla_, 89);
    picCalculadora_ = Imagen(this, "picCalculadora", "SPLASHCALCULADORA", 1200);
    NombrarConTexto(picCalculadora_, 150);

    lblTitulo_ = CrearRotulo(this, QStringLiteral("lblTitulo"), PxRect(1080, 300, 2295, 375),
                             Fuente(QStringLiteral("Times New Roman"), 18, true), QColor(255, 131, 6));
    lblTitulo_->setText(QStringLiteral("Corvane ") + VersionPrograma());

    auto* fondoBarra = new Forma(this, ColorFondoVentana, QColor(255, 128, 0), kRadioBarra);
    fondoBarra->setGeometry(PxRect(kIzquierdaBarra, kArribaBarra, AnchoCompletoBarra, kAltoBarra));
    NombrarPropio(fondoBarra, "Barra de progreso", "Progress bar");
    // Created after its background, so it is stacked above it; it starts at width 0.
    shpBarra_ = new Forma(this, QColor(0, 192, 0), QColor(128, 128, 128), kRadioBarra);
    shpBarra_->setObjectName(QStringLiteral("shpBarra"));
    shpBarra_->setGeometry(PxRect(kIzquierdaBarra, kArribaBarra, 0, kAltoBarra));
    NombrarPropio(shpBarra_, "Progreso", "Progress");

    // Spans the bar's width and lies within its height; created last, it is drawn over both
    // shapes.
    lblPorcentaje_ = CrearRotulo(this, QStringLiteral("lblPorcentaje"), PxRect(120, 975, 3405, 255),
                                 FuenteSansSerif(8.25, true), QColor(64, 64, 64));
    lblPorcentaje_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    SeguirIdioma(this);
    Ventanas().frmCargando = this;
}

void frmCargando::CalledBy(const QString& linea) {
    const bool calculadora = linea == QLatin1String("calculadora");
    picTabla_->setVisible(!calculadora);
    picCalculadora_->setVisible(calculadora);
    // The calculator picture takes the table picture's place, which stays hidden.
    if (calculadora) picCalculadora_->move(PxPunto(240, 120));
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect marco = frameGeometry();
        // Centred on the whole screen, not only on its available area.
        marco.moveCenter(pantalla->geometry().center());
        move(marco.topLeft());
    }
    show();
}

void frmCargando::RefreshBar(int porcentaje) {
    sngFactor_ = static_cast<float>(porcentaje) / 100.0f;
    // Single precision, as the bar has always been measured: 30 % of 3405 is 1021.5, drawn 1022 wide.
    anchoBarra_ = static_cast<int>(std::nearbyint(AnchoCompletoBarra * sngFactor_));
    // At 50 %, 3405 * 0.5f is 1702.5 and rounds to the even 1702. The clamp keeps the drawn width
    // within 0..3405 for values outside 0..100, while anchoBarra_ and the label keep the raw
    // figure.
    shpBarra_->resize(Px(std::clamp(anchoBarra_, 0, static_cast<int>(AnchoCompletoBarra))), Px(kAltoBarra));
    lblPorcentaje_->setText(QString::number(porcentaje) + QStringLiteral(" %"));
    emit BarraMovida(porcentaje);
    QApplication::processEvents();
}

void frmCargando::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(ColorBordePanel);
    p.setBrush(ColorPanel);
    // Shrunk by one pixel so the right and bottom border lines fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace corvane
