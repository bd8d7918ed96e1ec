// The three panels of the data sheet: their rows, colours and values, how they stack in the container, and
// the scroll bar.
#include "analysis/frmAvanzado.h"

#include "analysis/modAvanzado.h"
#include "core/TablaElementos.h"
#include "framework/modFuentes.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modUnidades.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr int kAnchoPanel = frmAvanzado::AnchoPanel;
constexpr int kAltoFila = frmAvanzado::AltoFila;
constexpr int kIzquierdaRotulo = frmAvanzado::IzquierdaRotulo;
constexpr int kIzquierdaValor = frmAvanzado::IzquierdaValor;
constexpr int kAnchoValor = 2535;
constexpr int kArribaDescubridor = 1905;
constexpr int kAltoPanel0SinDescubridor = 2370; // panel 0 without the discoverer box
constexpr int kSeparador1 = 1920;

struct DisenoFila {
    int panel;
    int arriba;
    int numeroTexto;
    const char* diseno; // UTF-8 caption until a language is applied
    Propiedad propiedad;
    bool sombreada;
};

constexpr DisenoFila kFilas[] = {
    {0, 480, 2, "Nombre:", Propiedad::Nombre, false},
    {0, 765, 3, "Símbolo:", Propiedad::Simbolo, true},
    {0, 1050, 4, "Número atómico:", Propiedad::Numero, false},
    {0, 1335, 5, "Grupo:", Propiedad::Grupo, true},
    {0, 1620, 6, "Periodo:", Propiedad::Periodo, false},
    {0, kArribaDescubridor, 7, "Descubridor:", Propiedad::Descubridor, true},
    {0, 2190, 8, "Año:", Propiedad::Fecha, false},
    {1, 480, 10, "Peso atómico:", Propiedad::Peso, false},
    {1, 765, 11, "Densidad:", Propiedad::Densidad, true},
    {1, 1050, 12, "Punto de ebullición:", Propiedad::Ebullicion, false},
    {1, 1335, 13, "Punto de fusión:", Propiedad::Fusion, true},
    // The electronic panel's rows are a full row apart like the others: at 240 apart the second row hid the
    // foot of the first. The panel keeps its height; the last row still ends above its foot.
    {2, 480, 15, "Estructura electrónica:", Propiedad::Estructura, false},
    {2, 765, 16, "Carácter:", Propiedad::Caracter, true},
    {2, 1050, 17, "Valencia:", Propiedad::Valencia, false},
    {2, 1335, 18, "Electronegatividad:", Propiedad::Electronegatividad, true},
    {2, 1620, 19, "Radio covalente:", Propiedad::Covalente, false},
    {2, 1905, 20, "Radio atómico:", Propiedad::Atomico, true},
    {2, 2190, 21, "Radio iónico:", Propiedad::Ionico, false},
    {2, 2475, 22, "1er P. de ionización:", Propiedad::PIonizacion, true},
};

constexpr struct {
    int numeroTexto;
    const char* diseno;
} kTitulos[] = {{1, "Propiedades generales"}, {9, "Propiedades físicas"}, {14, "Propiedades electrónicas"}};

// Title bar and shaded rows by character; any other code paints both black.
struct ColoresCaracter {
    QColor titulo;
    QColor fila;
};
ColoresCaracter ColoresDe(const QString& caracter) {
    if (caracter == QLatin1String("M")) return {QColor(116, 252, 116), QColor(204, 252, 204)};
    if (caracter == QLatin1String("S")) return {QColor(252, 232, 119), QColor(252, 246, 207)};
    if (caracter == QLatin1String("N")) return {QColor(252, 164, 164), QColor(252, 227, 227)};
    if (caracter == QLatin1String("G")) return {QColor(168, 204, 255), QColor(232, 242, 255)};
    return {Qt::black, Qt::black};
}

void PonerFondo(QWidget* w, const QColor& color) {
    QPalette paleta = w->palette();
    if (paleta.color(QPalette::Window) == color && paleta.color(QPalette::Base) == color) return;
    paleta.setColor(QPalette::Window, color);
    paleta.setColor(QPalette::Base, color);
    w->setPalette(paleta);
}

// The dashed grey line across the foot of a panel.
class LineaSeparadora : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(QColor(144, 144, 144), 1, Qt::DashLine));
        p.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
    }
};

QWidget* CrearSeparador(QWidget* panel, int arriba) {
    auto* linea = new LineaSeparadora(panel);
    linea->setGeometry(0, Px(arriba), Px(kAnchoPanel), 1);
    linea->setAttribute(Qt::WA_TransparentForMouseEvents);
    MarcarComoLinea(linea);
    return linea;
}

// The lines a text takes when wrapped as a text box wraps it (at word boundaries, or anywhere in a word
// longer than the line).
int LineasEnvueltas(const QString& texto, const QFont& fuente, qreal ancho) {
    QTextLayout disposicion(texto, fuente);
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    disposicion.setTextOption(opcion);
    int lineas = 0;
    disposicion.beginLayout();
    for (QTextLine linea = disposicion.createLine(); linea.isValid(); linea = disposicion.createLine()) {
        linea.setLineWidth(ancho);
        ++lineas;
    }
    disposicion.endLayout();
    return lineas;
}

// Pixels left and right of the discoverer's text, as a one-line box leaves.
constexpr int kMargenTexto = 2;

// The multi-line box of the discoverer. Its lines fill its rows as a one-line box's line fills its row, with
// no margin above or below, so the wrapped text fits the box whole and never scrolls.
class CajaVariasLineas : public QTextEdit {
public:
    explicit CajaVariasLineas(QWidget* padre) : QTextEdit(padre) {
        setReadOnly(true);
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(QTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setAcceptRichText(false);
        document()->setDocumentMargin(0);
        setViewportMargins(kMargenTexto, 0, kMargenTexto, 0);
    }

protected:
    // The wheel scrolls the panels, and never zooms this one text.
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }
};

QString ValorMostrado(const Elemento& e, Propiedad p) {
    if (p == Propiedad::Numero) return QString::number(e.Numero);
    if (p == Propiedad::Caracter) return PalabraCaracter(e.Caracter);
    return TextoPropiedad(e, p);
}

} // namespace

void frmAvanzado::CrearPaneles() {
    picAvanzado_ = new QFrame(this);
    picAvanzado_->setObjectName(QStringLiteral("picAvanzado"));
    picAvanzado_->setGeometry(PxRect(360, 360, 5340, AltoContenedor));
    picAvanzado_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picAvanzado_->setLineWidth(2);
    interior_ = new QWidget(picAvanzado_);
    interior_->setGeometry(picAvanzado_->contentsRect());

    for (int i = 0; i < 3; ++i) {
        auto* panel = new QWidget(interior_);
        panel->setObjectName(QStringLiteral("picPropiedades%1").arg(i));
        panel->setGeometry(0, 0, Px(kAnchoPanel), Px(alto_[i]));
        panel->setAutoFillBackground(true);
        PonerFondo(panel, Qt::white);
        picPropiedades_[i] = panel;

        auto* titulo = new QLabel(QString::fromUtf8(kTitulos[i].diseno), panel);
        titulo->setObjectName(QStringLiteral("lblPic%1Titulo").arg(i));
        titulo->setGeometry(PxRect(120, 120, 5175, kAltoFila));
        titulo->setFont(FuenteSansSerif(9.75, true));
        titulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        titulo->setIndent(4);
        titulo->setAutoFillBackground(true);
        PonerNumeroTexto(titulo, kTitulos[i].numeroTexto);
        lblTitulo_[i] = titulo;
    }
    lneSeparador_[0] = CrearSeparador(picPropiedades_[0], alto_[0] - 15);
    lneSeparador_[1] = CrearSeparador(picPropiedades_[1], kSeparador1);
    CrearFilas();
    ColorearDatosAvanzados(0);
}

void frmAvanzado::CrearFilas() {
    const QFont fuenteValor = Fuente(QStringLiteral("Times New Roman"), 12);
    for (const DisenoFila& d : kFilas) {
        QWidget* panel = picPropiedades_[d.panel];
        auto* rotulo = new QLabel(QString::fromUtf8(d.diseno), panel);
        rotulo->setObjectName(QStringLiteral("lblRotulo%1").arg(d.numeroTexto));
        rotulo->setGeometry(PxRect(kIzquierdaRotulo, d.arriba, d.panel == 2 ? 4935 : 4815, kAltoFila));
        rotulo->setFont(FuenteSansSerif());
        rotulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        rotulo->setAutoFillBackground(true);
        PonerNumeroTexto(rotulo, d.numeroTexto);

        QWidget* valor = nullptr;
        if (d.propiedad == Propiedad::Descubridor) {
            txtDescubridor_ = new CajaVariasLineas(panel);
            valor = txtDescubridor_;
        } else {
            auto* caja = new QLineEdit(panel);
            caja->setReadOnly(true);
            caja->setFrame(false);
            valor = caja;
        }
        valor->setObjectName(QStringLiteral("txtValor%1").arg(d.numeroTexto));
        valor->setGeometry(PxRect(kIzquierdaValor, d.arriba, kAnchoValor, kAltoFila));
        QFont fuente = fuenteValor;
        fuente.setBold(d.propiedad == Propiedad::Nombre);
        valor->setFont(fuente);
        valor->setAutoFillBackground(true);
        QPalette paleta = valor->palette();
        paleta.setColor(QPalette::Text, Qt::black);
        valor->setPalette(paleta);
        rotulo->setBuddy(valor); // a screen reader names the box by its caption
        filas_.push_back({d.propiedad, rotulo, valor});
    }
}

const frmAvanzado::Fila* frmAvanzado::FilaDe(Propiedad p) const {
    for (const Fila& f : filas_)
        if (f.propiedad == p) return &f;
    return nullptr;
}

QWidget* frmAvanzado::Valor(Propiedad p) const {
    diferido_->Construir();
    const Fila* f = FilaDe(p);
    return f ? f->valor : nullptr;
}

QLabel* frmAvanzado::Rotulo(Propiedad p) const {
    diferido_->Construir();
    const Fila* f = FilaDe(p);
    return f ? f->rotulo : nullptr;
}

void frmAvanzado::PonerTexto(Propiedad p, const QString& texto) {
    const Fila* f = FilaDe(p);
    if (!f) return;
    if (auto* caja = qobject_cast<QLineEdit*>(f->valor)) {
        caja->setText(texto);
        caja->setCursorPosition(0); // a long value shows its beginning
    } else if (auto* varias = qobject_cast<QTextEdit*>(f->valor)) {
        varias->setPlainText(texto);
    }
}

// n = 0 gives the design colours (those of a non-metal).
void frmAvanzado::ColorearDatosAvanzados(int n) {
    diferido_->Construir();
    const QString caracter =
        n >= 1 && n <= NumeroElementos ? TablaElementos[n].Caracter : QStringLiteral("N");
    const ColoresCaracter colores = ColoresDe(caracter);
    for (QLabel* titulo : lblTitulo_)
        PonerFondo(titulo, colores.titulo);
    for (std::size_t i = 0; i < filas_.size(); ++i) {
        const QColor color = kFilas[i].sombreada ? colores.fila : QColor(Qt::white);
        PonerFondo(filas_[i].rotulo, color);
        PonerFondo(filas_[i].valor, color);
    }
}

void frmAvanzado::RellenarDatosAvanzados(int n) {
    diferido_->Construir();
    if (n < 1 || n > NumeroElementos) return;
    const Elemento& e = TablaElementos[n];
    for (const Fila& f : filas_)
        if (f.propiedad != Propiedad::Descubridor) PonerTexto(f.propiedad, ValorMostrado(e, f.propiedad));
    AjustarDescubridor(e.Descubridor);
    MostrarPesoEstandar(n);
    DistribuirPaneles();
}

// A discoverer text wider than its box makes the box as many rows high as the text wraps to; panel 0 grows
// with it and the year row moves down below it. The box grows before it takes the text, and shows it from
// its first line: a box filled while still short scrolls to keep its cursor in view, and stays scrolled.
void frmAvanzado::AjustarDescubridor(const QString& texto) {
    const qreal ancho = Px(kAnchoValor) - 2 * kMargenTexto;
    const int filas = std::max(1, LineasEnvueltas(texto, txtDescubridor_->font(), ancho));
    const int altoCaja = kAltoFila * filas;
    alto_[0] = altoCaja + kAltoPanel0SinDescubridor;
    const Fila* descubridor = FilaDe(Propiedad::Descubridor);
    descubridor->valor->setGeometry(PxRect(kIzquierdaValor, kArribaDescubridor, kAnchoValor, altoCaja));
    descubridor->rotulo->resize(descubridor->rotulo->width(), Px(altoCaja));
    const int arribaAno = kArribaDescubridor + altoCaja;
    const Fila* ano = FilaDe(Propiedad::Fecha);
    ano->rotulo->move(ano->rotulo->x(), Px(arribaAno));
    ano->valor->move(ano->valor->x(), Px(arribaAno));
    picPropiedades_[0]->resize(picPropiedades_[0]->width(), Px(alto_[0]));
    lneSeparador_[0]->move(0, Px(alto_[0] - 15));
    PonerTexto(Propiedad::Descubridor, texto);
    txtDescubridor_->moveCursor(QTextCursor::Start);
    txtDescubridor_->verticalScrollBar()->setValue(0);
}

namespace {

bool Marcado(const QListWidget* lista, int i) {
    return i >= lista->count() || lista->item(i)->checkState() == Qt::Checked;
}

} // namespace

void frmAvanzado::DistribuirPaneles() {
    diferido_->Construir();
    for (int i = 0; i < 3; ++i)
        picPropiedades_[i]->setVisible(Marcado(lstPropiedades_, i));
    lneSeparador_[0]->setVisible(Marcado(lstPropiedades_, 1) || Marcado(lstPropiedades_, 2));
    lneSeparador_[1]->setVisible(Marcado(lstPropiedades_, 2));
    double alto = 0;
    for (int i = 0; i < 3; ++i)
        if (Marcado(lstPropiedades_, i)) alto += alto_[i];
    ColocarPaneles(0);
    AjustarBarra(static_cast<int>(std::nearbyint(alto)));
}

// The shown panels stack without gaps from `arriba` (layout units; negative when scrolled).
void frmAvanzado::ColocarPaneles(double arriba) {
    for (int i = 0; i < 3; ++i) {
        if (!Marcado(lstPropiedades_, i)) continue;
        picPropiedades_[i]->move(0, Px(arriba));
        arriba += alto_[i];
    }
}

void frmAvanzado::AjustarBarra(int alto) {
    diferido_->Construir();
    if (alto <= AltoContenedor) {
        bdvAvanzado_->hide();
        return;
    }
    bdvAvanzado_->setRange(0, static_cast<int>(std::nearbyint(alto / (AltoContenedor / 3.0))));
    bdvAvanzado_->setPageStep(4);
    bdvAvanzado_->setSingleStep(1);
    bdvAvanzado_->show();
    bdvAvanzado_->setValue(0);
}

// One step moves the stack by a twelfth of the container, a large step (4) by a third.
void frmAvanzado::Desplazar(int valor) {
    ColocarPaneles(-(AltoContenedor / 12.0) * valor);
}

// Scrolls by the fewest steps that bring the whole of `fila` into the container.
void frmAvanzado::MostrarFila(QWidget* fila) {
    if (bdvAvanzado_->isHidden()) return;
    const double paso = AltoContenedor / 12.0 / UnidadesPorPixel;
    const int valor = bdvAvanzado_->value();
    const double arriba = fila->mapTo(interior_, QPoint(0, 0)).y() + paso * valor; // at value 0
    const double abajo = arriba + fila->height();
    int nuevo = valor;
    if (abajo - paso * nuevo > interior_->height())
        nuevo = static_cast<int>(std::ceil((abajo - interior_->height()) / paso));
    if (arriba - paso * nuevo < 0) nuevo = static_cast<int>(std::floor(arriba / paso));
    bdvAvanzado_->setValue(std::clamp(nuevo, 0, bdvAvanzado_->maximum()));
}

} // namespace corvane
