// The data box that follows the pointer, its captions, the filter list and the smaller controls.
#include "table/frmPrincipal.h"

#include "core/TablaElementos.h"
#include "core/modValores.h"
#include "framework/modFuentes.h"
#include "framework/modRecursos.h"
#include "framework/modUnidades.h"
#include "languages/NumeroTexto.h"
#include "table/TecladoTabla.h"
#include "table/modColores.h"
#include "table/modFiltro.h"

#include <QComboBox>
#include <QStandardItemModel>

#include <algorithm>

namespace corvane {

namespace {

// Place of the data box in layout units. The left captions end just short of kCajaIzquierda, and
// the electronic-structure caption spans the box's width below it.
constexpr int kCajaIzquierda = 3360;
constexpr int kCajaArriba = 480;
constexpr int kCajaAncho = 2655;

// Text labels inside the data box are black Times New Roman 12 and always top-aligned, whatever
// horizontal alignment is asked. LlenarDatos sets their text and colours later.
QLabel* EtiquetaDatos(QWidget* caja, const QRect& lugar, Qt::Alignment alineacion, bool negrita) {
    auto* l = new QLabel(caja);
    l->setGeometry(lugar);
    l->setAlignment(alineacion | Qt::AlignTop);
    l->setFont(Fuente(QStringLiteral("Times New Roman"), 12, negrita));
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(paleta);
    return l;
}

// A caption on the client area starts with the design text. PonerNumeroTexto ties it to text
// number `numeroTexto`, so a language can replace that text.
QLabel* Rotulo(QWidget* padre, int numeroTexto, const char* diseno, const QRect& lugar,
               Qt::Alignment alineacion) {
    auto* l = new QLabel(QString::fromUtf8(diseno), padre);
    l->setGeometry(lugar);
    l->setAlignment(alineacion | Qt::AlignTop);
    l->setFont(FuenteSansSerif());
    PonerNumeroTexto(l, numeroTexto);
    return l;
}

// Design places of the value labels in the box (layout units).
const QRect kLugarEbullicion(120, 480, 975, 255);
const QRect kLugarFusion(120, 720, 975, 255);
const QRect kLugarPeso(1260, 480, 1215, 255);
const QRect kLugarDensidad(720, 720, 1815, 375);

// Turns a design rectangle into pixels. MostrarValor gets the pixel rectangle both as the label's
// starting place and as the width to measure against.
QRect PxLugar(const QRect& unidades) {
    return PxRect(unidades.x(), unidades.y(), unidades.width(), unidades.height());
}

// Shows property `p` of `e` in `l` with the value's digits whole, however long the unit a language gives: a
// right-aligned label first grows leftwards, up to `izquierdaMinima` pixels; then the font shrinks; at the
// smallest size the unit is cut short with an ellipsis.
void MostrarValor(QLabel* l, const QRect& diseno, int izquierdaMinima, const Elemento& e, Propiedad p) {
    constexpr int kAire = 2; // pixels kept free at the far edge of a label that had to make room
    const QString valor = ValorDe(e, p);
    const QString texto = valor + SufijoDe(p);
    const QFont fuente = Fuente(QStringLiteral("Times New Roman"), 12);
    const int ancho = QFontMetrics(fuente).horizontalAdvance(texto);
    QRect lugar = diseno;
    // Only right-aligned labels grow, and only leftwards. For example, with a design right edge at
    // 200 px, a width of 120 px and text 180 px wide, the left becomes max(izquierdaMinima, 201 -
    // 180 - 2) = 19. Left-aligned labels keep their place and go straight to the font step.
    if (ancho > lugar.width() && (l->alignment() & Qt::AlignRight))
        lugar.setLeft(std::max(izquierdaMinima, lugar.right() + 1 - ancho - kAire));
    // kAire is taken off only when the text overflowed the design width. A text that already fits
    // uses the whole label.
    const int util = ancho > diseno.width() ? lugar.width() - kAire : lugar.width();
    const QFont cabe = FuenteQueCabe(fuente, texto, util);
    const QFontMetrics medida(cabe);
    l->setGeometry(lugar);
    l->setFont(cabe);
    // The font FuenteQueCabe returns is measured again, because the text may still not fit in
    // `util`.
    if (medida.horizontalAdvance(texto) <= util) {
        l->setText(texto);
        return;
    }
    // The value's digits are never cut. Only the suffix is elided, into whatever width the value
    // leaves, and never less than zero.
    const int libre = std::max(0, util - medida.horizontalAdvance(valor));
    l->setText(valor + medida.elidedText(SufijoDe(p), Qt::ElideRight, libre));
}

// Without `fondo` the label's background colour stays as it was. Only the name band in the data
// box is given one.
void PonerColores(QLabel* l, const QColor& letra, const QColor* fondo = nullptr) {
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::WindowText, letra);
    if (fondo) paleta.setColor(QPalette::Window, *fondo);
    l->setPalette(paleta);
}

} // namespace

// Labels created later are drawn on top of earlier siblings. Number and symbol come after the name
// band, which covers the whole top row, so they show over its left and right ends.
void frmPrincipal::CrearCajaDatos(QWidget* cliente) {
    auto* caja = new QFrame(cliente);
    caja->setObjectName(QStringLiteral("picDatos"));
    caja->setGeometry(PxRect(kCajaIzquierda, kCajaArriba, kCajaAncho, 1455));
    caja->setAutoFillBackground(true);
    caja->setFrameShape(QFrame::Box);
    QPalette paleta = caja->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    paleta.setColor(QPalette::WindowText, QColor(160, 160, 160));
    caja->setPalette(paleta);
    picDatos_ = caja;

    lblDatosNombre_ = EtiquetaDatos(caja, PxRect(0, 0, 2655, 315), Qt::AlignHCenter, true);
    // Only the name band fills its background. LlenarDatos can then paint it in the cell's colour
    // while the other labels stay on the box's white.
    lblDatosNombre_->setAutoFillBackground(true);
    lblDatosNumero_ = EtiquetaDatos(caja, PxRect(0, 0, 495, 255), Qt::AlignHCenter, true);
    lblDatosSimbolo_ = EtiquetaDatos(caja, PxRect(2100, 0, 495, 375), Qt::AlignHCenter, true);
    lblDatosEbullicion_ = EtiquetaDatos(caja, PxLugar(kLugarEbullicion), Qt::AlignLeft, false);
    lblDatosFusion_ = EtiquetaDatos(caja, PxLugar(kLugarFusion), Qt::AlignLeft, false);
    lblDatosPeso_ = EtiquetaDatos(caja, PxLugar(kLugarPeso), Qt::AlignRight, false);
    lblDatosDensidad_ = EtiquetaDatos(caja, PxLugar(kLugarDensidad), Qt::AlignRight, false);
    lblDatosEstructura_ = EtiquetaDatos(caja, PxRect(0, 1140, 2655, 255), Qt::AlignHCenter, false);
    lblDatosNombre_->setObjectName(QStringLiteral("lblDatosNombre"));
    lblDatosNumero_->setObjectName(QStringLiteral("lblDatosNumero"));
    lblDatosPeso_->setObjectName(QStringLiteral("lblDatosPeso"));

    // Captions of the box's fields: on the left against the box, on the right from 6120, and below it.
    constexpr int kDerechaIzquierdos = kCajaIzquierda - 60;
    // Left captions span 1440 to 3300 (3300 = 3360 - 60), right-aligned so they end 60 units
    // before the box.
    constexpr int kAnchoIzquierdos = 1860;
    const auto izquierdo = [&](int numero, const char* diseno, int arriba) {
        Rotulo(cliente, numero, diseno,
               PxRect(kDerechaIzquierdos - kAnchoIzquierdos, arriba, kAnchoIzquierdos, 255), Qt::AlignRight);
    };
    izquierdo(4, "Número atómico", 525);
    izquierdo(12, "Punto de ebullición", 1005);
    izquierdo(13, "Punto de fusión", 1245);
    Rotulo(cliente, 3, "Símbolo", PxRect(6120, 525, 1380, 255), Qt::AlignLeft);
    Rotulo(cliente, 10, "Peso atómico", PxRect(6120, 1005, 1380, 255), Qt::AlignLeft);
    Rotulo(cliente, 11, "Densidad", PxRect(6120, 1245, 1380, 255), Qt::AlignLeft);
    Rotulo(cliente, 15, "Estructura electrónica", PxRect(kCajaIzquierda, 1920, kCajaAncho, 255),
           Qt::AlignHCenter);
}

void frmPrincipal::CrearControles(QWidget* cliente) {
    Rotulo(cliente, 97, "Mostrar:", PxRect(7560, 720, 2055, 255), Qt::AlignLeft);

    cboFiltro_ = new QComboBox(cliente);
    cboFiltro_->setObjectName(QStringLiteral("cboFiltro"));
    cboFiltro_->setFont(FuenteSansSerif());
    cboFiltro_->move(PxPunto(7560, 960));
    // The width comes from layout units, the height from the combo's own size hint so it suits its
    // font.
    cboFiltro_->resize(Px(2055), cboFiltro_->sizeHint().height());
    cboFiltro_->installEventFilter(this);
    connect(cboFiltro_, &QComboBox::currentIndexChanged, this, [this] { AplicarFiltro(); });

    lblTraductor_ = new QLabel(cliente);
    lblTraductor_->setObjectName(QStringLiteral("lblTraductor"));
    lblTraductor_->setGeometry(PxRect(2160, 6240, 7200, 255));
    lblTraductor_->setFont(Fuente(QStringLiteral("Times New Roman"), 9.75, true));
    // The hand cursor marks the translator's credit as clickable. TomarIdioma sets its text from
    // CreditoTraductor.
    lblTraductor_->setCursor(CursorMano());
    PonerColores(lblTraductor_, Qt::blue);

    // Scratch area where copies and printouts are composed; never shown.
    picComposicion_ = new QLabel(cliente);
    picComposicion_->setObjectName(QStringLiteral("picComposicion"));
    picComposicion_->move(PxPunto(240, 600));
    picComposicion_->hide();
}

// Numbers outside 1..NumeroElementos leave the box unchanged. The colours are read back from the
// cell's palette, so the box shows whatever PintarCelda last gave that cell: its character colours
// or the property's.
void frmPrincipal::LlenarDatos(int n) {
    if (n < 1 || n > NumeroElementos) return;
    const Elemento& e = TablaElementos[n];
    const QPalette celda = lbl_[n]->palette();
    const QColor letra = celda.color(QPalette::WindowText);
    const QColor fondo = celda.color(QPalette::Window);

    lblDatosNumero_->setText(QString::number(n));
    lblDatosNombre_->setText(e.Nombre);
    lblDatosSimbolo_->setText(e.Simbolo);
    PonerColores(lblDatosNumero_, letra);
    PonerColores(lblDatosNombre_, letra, &fondo);
    PonerColores(lblDatosSimbolo_, letra);
    lblDatosEstructura_->setText(e.Estructura);
    MostrarValor(lblDatosEbullicion_, PxLugar(kLugarEbullicion), 0, e, Propiedad::Ebullicion);
    MostrarValor(lblDatosFusion_, PxLugar(kLugarFusion), 0, e, Propiedad::Fusion);
    // The weight goes through MostrarPeso, which lets it grow further left than the other values.
    MostrarPeso(n);
    MostrarValor(lblDatosDensidad_, PxLugar(kLugarDensidad), 0, e, Propiedad::Densidad);
}

// The weight may take the room up to a few pixels short of the boiling point's place, which ends to its left.
void frmPrincipal::MostrarPeso(int n) {
    // Boiling point and weight share a row. The weight may grow left until 4 px after the boiling
    // label's right edge (design right 120 + 975 - 1 = 1094 units, in pixels).
    constexpr int kSeparacion = 4;
    MostrarValor(lblDatosPeso_, PxLugar(kLugarPeso), PxLugar(kLugarEbullicion).right() + 1 + kSeparacion,
                 TablaElementos[n], Propiedad::Peso);
}

// An empty or unreadable number label gives 1, so callers such as VerDatosAvanzados always get an
// element in range.
int frmPrincipal::ElementoMostrado() const {
    bool ok = false;
    const int n = lblDatosNumero_->text().toInt(&ok);
    return ok && n >= 1 && n <= NumeroElementos ? n : 1;
}

// Until an element has been shown the number label fails toInt, and only the keyboard cell is
// renamed. Otherwise the name and the weight are refreshed; the weight is redone because its unit
// text may change length with the language.
void frmPrincipal::RefrescarNombreDatos() {
    teclado_->Colocar(teclado_->Actual()); // the cell's name in the new language, for screen readers
    bool ok = false;
    const int n = lblDatosNumero_->text().toInt(&ok);
    if (!ok || n < 1 || n > NumeroElementos) return;
    lblDatosNombre_->setText(TablaElementos[n].Nombre);
    MostrarPeso(n);
}

void frmPrincipal::LlenarFiltro() {
    // Blocking signals stops each addItem from firing currentIndexChanged and running
    // AplicarFiltro while the list fills.
    const QSignalBlocker bloqueo(cboFiltro_);
    auto* modelo = qobject_cast<QStandardItemModel*>(cboFiltro_->model());
    for (const EntradaFiltro& entrada : EntradasFiltro) {
        cboFiltro_->addItem(QString::fromUtf8(entrada.textoInicial), int(entrada.numeroTexto));
        // A separator line only groups the entries: neither the mouse, the keys nor the wheel can choose it.
        if (entrada.numeroTexto == 0 && modelo) {
            QStandardItem* linea = modelo->item(cboFiltro_->count() - 1);
            linea->setFlags(linea->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        }
    }
}

void frmPrincipal::AplicarFiltro() {
    // The combo index doubles as the EntradasFiltro index, because LlenarFiltro adds entries in
    // that order.
    FiltrarCeldas(CeldasPrincipal, cboFiltro_->currentIndex());
    MostrarCeldas();
}

void frmPrincipal::RefrescarEstados() {
    // The namespace qualifier reaches the free function rather than this member, which would call
    // itself.
    corvane::RefrescarEstados(CeldasPrincipal, cboFiltro_->currentIndex());
    MostrarCeldas();
}

QString frmPrincipal::ArgumentoFiltro() const {
    // The filter index as text is the argument passed to printing and the buttons' commands.
    return QString::number(cboFiltro_->currentIndex());
}

} // namespace corvane
