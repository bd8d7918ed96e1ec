// The table itself: the client area's painted background, the element cells, the group and period labels, the
// bracket over groups 8 to 10 and the dotted lines to the two lower rows.
#include "table/frmPrincipal.h"

#include "core/TablaElementos.h"
#include "framework/modFuentes.h"
#include "framework/modMarco.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modRecursos.h"
#include "framework/modUnidades.h"
#include "languages/DatosAutor.h"
#include "languages/NumeroTexto.h"
#include "table/LineaPunteada.h"
#include "table/TecladoTabla.h"
#include "table/modColores.h"
#include "table/modNavegacion.h"

#include <QDate>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace corvane {

namespace {

const QColor kGris(144, 144, 144);

// The maker's credit, turned to read upwards along the right edge.
QString TextoCreditoGirado() {
    return QStringLiteral("%1 %2").arg(NombreFabricante).arg(QDate::currentDate().year());
}

// The window's background: grey, with the framed light-yellow panel behind the table. The turned credit is
// painted here too, so it survives every repaint.
class ClientePrincipal : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        PintarPanel(p, rect(), PxRect(120, 480, 11220, 5685));
        PintarCredito(p);
    }

private:
    void PintarCredito(QPainter& p) {
        QFont fuente = Fuente(QStringLiteral("Times New Roman"), 10, true);
        fuente.setWeight(QFont::ExtraBold);
        p.setFont(fuente);
        p.setPen(Qt::black);
        p.translate(width() - Px(200), height() - Px(1200));
        p.rotate(-90);
        p.drawText(QPoint(0, p.fontMetrics().ascent()), TextoCreditoGirado());
    }
};

// An element cell: background and border drawn here, so the border stays black whatever the text colour.
// The palette carries the two colours (Window: character, WindowText: state).
class CeldaElemento : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override {
        {
            QPainter p(this);
            p.fillRect(rect(),
                       palette().brush(QPalette::Window)); // a texture: the hatch of a cell without value
            p.setPen(Qt::black);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        QLabel::paintEvent(e);
    }
};

int IzquierdaGrupo(int g) {
    return g <= 2 ? 600 + 540 * (g - 1) : 2160 + 540 * (g - 3);
}

// Top-left corner of cell n in layout units.
QPoint EsquinaCelda(int n) {
    const LugarCelda l = LugarDe(n);
    const int arriba = l.fila <= 7 ? 1200 + 435 * (l.fila - 1) : l.fila == 9 ? 4560 : 4995;
    return {IzquierdaGrupo(l.columna), arriba};
}

QLabel* Etiqueta(QWidget* padre, const QString& texto, const QRect& lugar, const QFont& fuente,
                 Qt::Alignment alineacion, const QColor& color) {
    auto* l = new QLabel(texto, padre);
    l->setGeometry(lugar);
    l->setFont(fuente);
    l->setAlignment(alineacion);
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::WindowText, color);
    l->setPalette(paleta);
    return l;
}

QWidget* Linea(QWidget* padre, const QRect& lugar, const QColor& color) {
    auto* l = new QWidget(padre);
    l->setGeometry(lugar);
    l->setAutoFillBackground(true);
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::Window, color);
    l->setPalette(paleta);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    MarcarComoLinea(l);
    return l;
}

QFont FuenteCelda() {
    return Fuente(QStringLiteral("Times New Roman"), 14.25);
}

// Pixels a caption keeps clear of each side of its cell: the border and two of air.
constexpr int kMargenCelda = 3;

} // namespace

QWidget* frmPrincipal::CrearCliente() {
    auto* cliente = new ClientePrincipal(this);
    cliente->setAccessibleDescription(TextoCreditoGirado()); // painted, so screen readers could not read it
    return cliente;
}

void frmPrincipal::CrearCeldas(QWidget* cliente) {
    const QFont fuente = FuenteCelda();
    const QCursor mano = CursorMano();
    // Cells for the most elements a table holds; those past the table in use wait hidden.
    for (int n = 1; n <= MaximoElementos; ++n) {
        auto* celda = new CeldaElemento(cliente);
        celda->setObjectName(QStringLiteral("lbl"));
        celda->setProperty("Indice", n);
        celda->setGeometry(QRect(PxPunto(EsquinaCelda(n).x(), EsquinaCelda(n).y()), PxTamano(555, 450)));
        celda->setFont(fuente);
        celda->setAlignment(::Qt::AlignCenter);
        celda->setCursor(mano);
        celda->setMouseTracking(true);
        celda->installEventFilter(this);
        if (n > NumeroElementos) celda->hide();
        lbl_[n] = celda;
    }
}

void frmPrincipal::CrearGrupos(QWidget* cliente) {
    static const char* const kDiseno[] = {"",     "IA", "IIA",   "IIIB", "IVB",  "VB",  "VIB",
                                          "VIIB", "-",  "VIIIB", "-",    "IB",   "IIB", "IIIA",
                                          "IVA",  "VA", "VIA",   "VIIA", "VIIIA"};
    // The bracket over groups 8 to 10 lies behind the labels; label 9 is opaque and hides its middle.
    lneCorchete_[0] = Linea(cliente, QRect(PxPunto(5115, 2355), QSize(Px(6175) - Px(5115), 2)), kGris);
    lneCorchete_[1] = Linea(cliente, QRect(PxPunto(5130, 2355), QSize(2, Px(2495) - Px(2355))), kGris);
    lneCorchete_[2] = Linea(cliente, QRect(PxPunto(6195, 2355), QSize(2, Px(2495) - Px(2355))), kGris);

    const QFont fuente = Fuente(QStringLiteral("MS Sans Serif"), 9.75, true);
    for (int g = 1; g <= 18; ++g) {
        const int arriba = (g == 1 || g == 18) ? 915 : (g == 2 || g >= 13) ? 1350 : 2235;
        const QRect lugar =
            g == 18 ? PxRect(10245, arriba, 615, 255) : PxRect(IzquierdaGrupo(g), arriba, 555, 255);
        QLabel* l =
            Etiqueta(cliente, QString::fromLatin1(kDiseno[g]), lugar, fuente, ::Qt::AlignCenter, kGris);
        l->setObjectName(QStringLiteral("lblGrupo"));
        l->setProperty("Indice", g);
        l->installEventFilter(this);
        if (g == 9) {
            l->setAutoFillBackground(true);
            QPalette paleta = l->palette();
            paleta.setColor(QPalette::Window, ColorPanel);
            l->setPalette(paleta);
        }
        if (g == 8 || g == 10) l->hide();
        lblGrupo_[g] = l;
    }
}

void frmPrincipal::CrearPeriodos(QWidget* cliente) {
    const QFont fuente = Fuente(QStringLiteral("MS Sans Serif"), 13.5);
    const auto alineacion = ::Qt::AlignRight | ::Qt::AlignTop;
    for (int p = 1; p <= 7; ++p) {
        const int arriba = 1200 + 435 * (p - 1);
        const QString texto = QString::number(p);
        Etiqueta(cliente, texto, PxRect(225, arriba, 255, 375), fuente, alineacion, kGris);
        Etiqueta(cliente, texto, PxRect(p <= 3 ? 10920 : 10905, arriba, 255, 375), fuente, alineacion, kGris);
    }
    for (const auto& [texto, arriba] : {std::pair{"6", 4560}, std::pair{"7", 4995}}) {
        Etiqueta(cliente, QString::fromLatin1(texto), PxRect(1680, arriba, 255, 375), fuente, alineacion,
                 kGris);
        Etiqueta(cliente, QString::fromLatin1(texto), PxRect(9840, arriba, 255, 375), fuente, alineacion,
                 kGris);
    }

    const QFont fuenteSeries = Fuente(QStringLiteral("Times New Roman"), 12.75, true);
    for (const auto& [texto, numero, arriba] :
         {std::tuple{"Lantánidos", 102, 4605}, std::tuple{"Actínidos", 103, 5055}}) {
        QLabel* l = Etiqueta(cliente, QString::fromUtf8(texto), PxRect(120, arriba, 1515, 330), fuenteSeries,
                             ::Qt::AlignRight | ::Qt::AlignTop, kGris);
        PonerNumeroTexto(l, numero);
    }

    const QColor violeta(208, 0, 208);
    lnePunteada_[0] = new LineaPunteada(cliente, PxPunto(1695, 3600), PxPunto(2160, 4840), violeta);
    lnePunteada_[1] = new LineaPunteada(cliente, PxPunto(1695, 4035), PxPunto(2160, 5260), violeta);
}

QWidget* frmPrincipal::LineaLantanidos() const {
    return lnePunteada_[0];
}
QWidget* frmPrincipal::LineaActinidos() const {
    return lnePunteada_[1];
}

void frmPrincipal::PrepararCeldas() {
    PrepararColores(CeldasPrincipal);
    for (int n = 1; n <= NumeroElementos; ++n) {
        QLabel* celda = lbl_[n];
        celda->setText(TablaElementos[n].Simbolo);
        // The three-letter symbols of the last elements take a smaller size rather than touch the border.
        celda->setFont(FuenteQueCabe(FuenteCelda(), celda->text(), celda->width() - 2 * kMargenCelda));
        celda->setToolTip(QString::number(TablaElementos[n].Numero) + QStringLiteral(".- ") +
                          TablaElementos[n].Nombre);
        celda->setAccessibleName(NombreCelda(n));
        celda->setCursor(CursorMano());
    }
    MostrarCeldas();
    teclado_->Colocar(teclado_->Actual()); // its spoken name follows the cell's tool tip
}

// The cells and lines take what the logic holds: colours, and which are shown.
void frmPrincipal::MostrarCeldas() {
    OcultarFueraDelAnio();
    for (int n = 1; n <= NumeroElementos; ++n) {
        if (!lbl_[n]) continue; // a table switch announced before the window has made its new cells
        PintarCelda(n);
        lbl_[n]->setVisible(CeldasPrincipal.celda[n].visible);
    }
    lnePunteada_[0]->setVisible(CeldasPrincipal.lineaLantanidos);
    lnePunteada_[1]->setVisible(CeldasPrincipal.lineaActinidos);
    NombrarCeldas();
}

void frmPrincipal::CambiarNumeracion() {
    const bool aNumeros = lblGrupo_[1]->text() == QLatin1String("IA");
    for (int g = 1; g <= 18; ++g)
        lblGrupo_[g]->setText(aNumeros ? QString::number(g) : GruposGuardados[g]);
    for (int g : {8, 10})
        lblGrupo_[g]->setVisible(!lblGrupo_[g]->isVisibleTo(cliente_));
    for (QWidget* l : lneCorchete_)
        l->setVisible(!l->isVisibleTo(cliente_));
}

} // namespace corvane
