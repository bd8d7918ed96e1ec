/*
 * Builds the about window and its clickable caption links. The constructor sets size and title,
 * creates the translators' list at once so it can be filled before the first show, and leaves the
 * other controls to CrearControles through InteriorDiferido; a language-switch hook refreshes the
 * postcard text once that label exists. CrearEnlace makes an underlined, blue Enlace whose action
 * runs on a left-button release inside it, then AjustarAlTexto fits its font and width to the
 * text. The first show centres the window; painting draws a panel inset 60 units.
 */
#include "credits/frmAcercaDe.h"

#include "core/modVersion.h"
#include "credits/modQuillmara.h"
#include "framework/InteriorDiferido.h"
#include "framework/modAplicarTextos.h"
#include "framework/modBotones.h"
#include "framework/modControles.h"
#include "framework/modEnlaces.h"
#include "framework/modFuentes.h"
#include "framework/modMarco.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modRecursos.h"
#include "framework/modUnidades.h"
#include "framework/modVentanas.h"
#include "languages/DatosAutor.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace corvane {

namespace {

// The colour of every link caption.
const QColor kColorEnlace(64, 64, 255);

// A caption that acts on a left click, as the web and mail addresses do.
class Enlace : public QLabel {
public:
    Enlace(QWidget* padre, std::function<void()> accion) : QLabel(padre), accion_(std::move(accion)) {
        setCursor(CursorMano());
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLabel::mouseReleaseEvent(e);
        // The base handler runs first; the action needs the left button released inside the label,
        // so pressing and dragging off cancels the click.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) accion_();
    }

private:
    std::function<void()> accion_;
};

// Addresses are settings of any length: a long one gets a smaller font rather than being cut off, and the
// label shrinks to its text (kept to its side of the design place), so only the text answers clicks and the
// mail address leaves the "Colaborar" button beside it free.
void AjustarAlTexto(QLabel* l, Qt::Alignment alineacion) {
    const QFont fuente = FuenteQueCabe(l->font(), l->text(), l->width());
    l->setFont(fuente);
    QRect lugar = l->geometry();
    // The text's width plus 2 pixels, never wider than the design place: a 300-pixel text in a
    // 250-pixel place keeps 250.
    const int ancho = std::min(lugar.width(), QFontMetrics(fuente).horizontalAdvance(l->text()) + 2);
    // Right alignment keeps the right edge, centring keeps the centre, anything else keeps the
    // left edge. A place from x 100 to 199 with width 60, right-aligned, starts at 199 + 1 - 60 =
    // 140.
    if (alineacion & Qt::AlignRight)
        lugar.setLeft(lugar.right() + 1 - ancho);
    else if (alineacion & Qt::AlignHCenter)
        lugar = QRect(lugar.center().x() - ancho / 2, lugar.y(), ancho, lugar.height());
    else
        lugar.setWidth(ancho);
    l->setGeometry(lugar);
}

QLabel* CrearEnlace(QWidget* padre, const char* nombre, const QRect& lugar, const QString& texto,
                    Qt::Alignment alineacion, std::function<void()> accion) {
    auto* l = new Enlace(padre, std::move(accion));
    l->setObjectName(QLatin1String(nombre));
    l->setGeometry(lugar);
    QFont fuente = FuenteSansSerif(8.25, true);
    fuente.setUnderline(true);
    l->setFont(fuente);
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::WindowText, kColorEnlace);
    l->setPalette(paleta);
    l->setText(texto);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Called after font and text are set, as the fitting measures both.
    AjustarAlTexto(l, alineacion);
    return l;
}

} // namespace

frmAcercaDe::frmAcercaDe(QWidget* padre) : QWidget(padre, BanderasVentanaHerramienta()) {
    setObjectName(QStringLiteral("frmAcercaDe"));
    setFixedSize(PxTamano(4860, 6045));
    PonerNumeroTexto(this, 95);
    setWindowTitle(Texto(95));

    // The translators' list is filled at start-up; the rest waits for the window's first use.
    lstTraductores_ = new QListWidget(this);
    lstTraductores_->setObjectName(QStringLiteral("lstTraductores"));
    lstTraductores_->setGeometry(PxRect(360, 3360, 4095, 1230));
    lstTraductores_->setFont(FuenteSansSerif(8.25));
    lstTraductores_->setSortingEnabled(true);
    NombrarPropio(lstTraductores_, "Traducciones", "Translations");
    // The list above is built now so that start-up can fill it; the rest waits for the window's
    // first use.
    new InteriorDiferido(this, [this] { CrearControles(); });
    // The postcard label exists only after CrearControles, so before that the lookup finds nothing
    // and CrearControles sets the text itself.
    SeguirIdioma(this, [this] {
        if (auto* postal = findChild<QLabel*>(QStringLiteral("lblPostcardware")))
            postal->setText(CabeceraIdioma[4]);
    });
    OcultarAlCerrar(this);
    // Registered so the logo box's click can show and raise this window.
    Ventanas().frmAcercaDe = this;
}

void frmAcercaDe::CrearControles() {
    CrearRotulo(this, QStringLiteral("lblTitulo"), PxRect(2280, 240, 2535, 375),
                Fuente(QStringLiteral("MS Sans Serif"), 18, true))
        ->setText(QStringLiteral("Corvane ") + VersionPrograma());

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgQuillmara"));
    logo->setGeometry(PxRect(240, 240, 1905, 780));
    logo->setFrameShape(QFrame::Box);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(Recurso(QStringLiteral("LOGOQUILLMARA")));
    NombrarLogo(logo);

    CrearEnlace(this, "lblWeb", PxRect(2160, 720, 2505, 255), WebFabricante, Qt::AlignHCenter,
                [] { AbrirWeb(WebFabricante); });

    QFont cursiva = FuenteSansSerif(8.25);
    cursiva.setItalic(true);
    QLabel* postal = CrearRotulo(this, QStringLiteral("lblPostcardware"), PxRect(240, 1080, 4335, 1455),
                                 cursiva, QColor(128, 0, 0));
    postal->setWordWrap(true);
    postal->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    postal->setText(CabeceraIdioma[4]);

    QLabel* yo =
        CrearRotulo(this, QStringLiteral("lblYo"), PxRect(840, 2280, 3015, 255), FuenteSansSerif(8.25, true));
    yo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    yo->setText(NombreAutor);
    QLabel* direccion =
        CrearRotulo(this, QStringLiteral("lblAddress"), PxRect(120, 2520, 4575, 855), FuenteSansSerif(8.25));
    direccion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    direccion->setText(DireccionAutor);

    lstTraductores_->raise(); // in its place among its siblings, as screen readers and painting take them

    // The table places these two by their captions; the pictures sit 45 units higher.
    CrearBoton(this, ComandoVolverAcercaDe, 26, TipoBoton::Normal, 1560, 4740 - BajadaEtiquetaBoton);
    CrearBoton(this, ComandoColaborar, 96, TipoBoton::Especial, 360, 5475 - BajadaEtiquetaBoton);

    CrearEnlace(this, "lblCorreo", PxRect(1800, 5480, 2895, 255), CorreoFabricante, Qt::AlignRight,
                [] { EnviarCorreo(CorreoFabricante, QStringLiteral("Corvane"), QStringLiteral("...")); });
}

void frmAcercaDe::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Centred on the first show only; later shows keep the place the window had.
    if (centrada_) return;
    centrada_ = true;
    CentrarEnPantalla(this);
}

void frmAcercaDe::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The panel's inner rectangle is 60 layout units in from each edge.
    PintarPanel(p, rect(), rect().adjusted(Px(60), Px(60), -Px(60), -Px(60)));
}

} // namespace corvane
