#include "calculator/frmCalculadora.h"

#include "calculator/ModeloOperaciones.h"
#include "calculator/modCalculadora.h"
#include "calculator/modConstantesIniciales.h"
#include "core/EstadoPrograma.h"
#include "core/modValores.h"
#include "framework/modAplicarTextos.h"
#include "framework/modComandos.h"
#include "framework/modFuentes.h"
#include "framework/modMarco.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modSalida.h"
#include "framework/modUnidades.h"
#include "framework/modVentanas.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>

#include <utility>

namespace corvane {

namespace {

// Client area in layout units: the keys' rows end at 6735, and the panel keeps the same margin below them
// as beside them.
constexpr int kAncho = 4440;
constexpr int kAlto = 6975;
constexpr int kAnchoLog = 3975;

// The ground and the light-yellow panel of the program's windows under the controls.
class PanelCalculadora : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        PintarPanel(p, rect(), rect().adjusted(Px(120), Px(120), -Px(120), -Px(120)));
    }
};

} // namespace

frmCalculadora::frmCalculadora(QWidget* padre) : QMainWindow(padre), calc_(Universal()) {
    setObjectName(QStringLiteral("frmCalculadora"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    PonerNumeroTexto(this, 150);
    setWindowTitle(Texto(150).isEmpty() ? QStringLiteral("Calculadora") : Texto(150));
    setFont(FuenteSansSerif());
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, ColorFondoVentana);
    setPalette(paleta);

    CrearMenus();
    QWidget* cliente = CrearCliente();
    cliente->setFixedSize(PxTamano(kAncho, kAlto));
    setCentralWidget(cliente);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Loading the window loads the store: the user's constants and functions, and "pi" on a first start.
    cmdPunto_->setText(SeparadorDecimal);
    Universal().LoadFromFile(ArchivoOpciones);
    SembrarConstantesIniciales(Universal(), true);

    SeguirIdioma(this);
    connect(&Estado(), &EstadoPrograma::UnidadAngularCambiada, this,
            [this](const QString& unidad) { MarcarUnidadAngular(unidad); });
    Ventanas().frmCalculadora = this;
    RegistrarComando(ComandoCalculadora, [](const QString&) { MostrarCalculadora(); });
}

frmCalculadora::~frmCalculadora() {
    // The log list and its model read the calculator's lines in place: they go before the calculator.
    lstOperaciones_->viewport()->removeEventFilter(this);
    delete std::exchange(lstOperaciones_, nullptr);
    delete modelo_;
}

QWidget* frmCalculadora::CrearCliente() {
    auto* cliente = new PanelCalculadora(this);
    cliente->setObjectName(QStringLiteral("picCalculadora"));

    modelo_ = new ModeloOperaciones(calc_, this);
    lstOperaciones_ = new QListView(cliente);
    lstOperaciones_->setObjectName(QStringLiteral("lstOperaciones"));
    lstOperaciones_->setGeometry(PxRect(240, 840, kAnchoLog, 1470));
    lstOperaciones_->setUniformItemSizes(true);
    lstOperaciones_->setModel(modelo_);
    lstOperaciones_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstOperaciones_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstOperaciones_->viewport()->installEventFilter(this);
    QPalette paleta = lstOperaciones_->palette();
    paleta.setColor(QPalette::Base, QColor(234, 234, 255));
    lstOperaciones_->setPalette(paleta);
    connect(lstOperaciones_, &QListView::doubleClicked, this, [this](const QModelIndex& indice) {
        const int fila = indice.row();
        const int desde = calc_.intPosicionEscrituraListBox();
        if (fila == calc_.Lineas().size() - 1 && fila != desde) return; // a message line
        calc_.DobleClic(fila);
        Refrescar(desde);
        Enfocar();
    });

    txtEntrada_ = new QLineEdit(cliente);
    txtEntrada_->setObjectName(QStringLiteral("txtEntrada"));
    txtEntrada_->setGeometry(PxRect(480, 2355, 3495, 330));
    txtEntrada_->installEventFilter(this);
    // Text may come without the focus (a drop); a caret moved without it is the focus leaving.
    connect(txtEntrada_, &QLineEdit::textEdited, this, [this] { LeerEntrada(true); });
    connect(txtEntrada_, &QLineEdit::cursorPositionChanged, this, [this] { LeerEntrada(); });
    connect(txtEntrada_, &QLineEdit::selectionChanged, this, [this] { LeerEntrada(); });

    const QFontMetricsF medida(font());
    calc_.FijarMedida(kAnchoLog, [medida](const QString& texto) {
        return medida.horizontalAdvance(texto) * UnidadesPorPixel;
    });

    NombrarPropio(lstOperaciones_, "Operaciones", "Operations");
    NombrarPropio(txtEntrada_, "Entrada", "Input");
    CrearUnidades(cliente);
    CrearTeclado(cliente);
    Refrescar(0);
    return cliente;
}

// --- the log and the input -------------------------------------------------------------------------------

void frmCalculadora::Refrescar(int desde) {
    MostrarEntrada();
    modelo_->Sincronizar(desde);
    AjustarAnchoLista(desde);
    const QModelIndex seleccionada = modelo_->index(calc_.LineaSeleccionada());
    lstOperaciones_->setCurrentIndex(seleccionada);
    // The message under a failed line shows too.
    lstOperaciones_->scrollTo(modelo_->index(modelo_->rowCount() - 1));
    lstOperaciones_->scrollTo(seleccionada);
}

void frmCalculadora::MostrarEntrada() {
    const EstadoEntrada& e = calc_.Entrada();
    mostrando_ = true;
    if (txtEntrada_->text() != e.texto) txtEntrada_->setText(e.texto);
    if (e.largo > 0)
        txtEntrada_->setSelection(e.inicio, e.largo);
    else
        txtEntrada_->setCursorPosition(e.inicio);
    mostrando_ = false;
}

void frmCalculadora::LeerEntrada(bool aunSinFoco) {
    if (mostrando_ || (!aunSinFoco && !txtEntrada_->hasFocus())) return;
    const int seleccion = txtEntrada_->selectionStart();
    const EstadoEntrada e{txtEntrada_->text(), seleccion >= 0 ? seleccion : txtEntrada_->cursorPosition(),
                          seleccion >= 0 ? static_cast<int>(txtEntrada_->selectedText().size()) : 0};
    if (e == calc_.Entrada()) return;
    const bool otroTexto = e.texto != calc_.Entrada().texto;
    const int desde = calc_.intPosicionEscrituraListBox();
    calc_.CambiarEntrada(e);
    if (otroTexto) Refrescar(desde);
}

namespace {

// Pixels. Laying out a long line costs far more than adding up the widths of its characters, which is near
// enough for the list's extent: a log of long lines loaded in seconds, all spent measuring them.
double AnchoLinea(const QFontMetricsF& medida, const QString& linea) {
    constexpr qsizetype kLargoExacto = 256;
    if (linea.size() <= kLargoExacto) return medida.horizontalAdvance(linea);
    std::array<double, 128> ascii;
    ascii.fill(-1);
    double ancho = 0;
    for (const QChar c : linea) {
        if (c.unicode() >= ascii.size()) {
            ancho += medida.horizontalAdvance(c);
            continue;
        }
        double& a = ascii[c.unicode()];
        if (a < 0) a = medida.horizontalAdvance(c);
        ancho += a;
    }
    return ancho;
}

} // namespace

// The width of each line from `desde` on, measured in the window's font, and the widest of all.
void frmCalculadora::AjustarAnchoLista(int desde) {
    const QStringList& lineas = calc_.Lineas();
    const QFontMetricsF medida(font());
    desde = std::clamp(desde, 0, static_cast<int>(anchos_.size()));
    anchos_.resize(lineas.size());
    for (qsizetype i = desde; i < lineas.size(); ++i)
        anchos_[i] = static_cast<int>(std::nearbyint(AnchoLinea(medida, lineas[i]) * UnidadesPorPixel));
    anchoMayor_ = 0;
    for (int ancho : anchos_)
        anchoMayor_ = std::max(anchoMayor_, ancho);
    AplicarExtension();
}

void frmCalculadora::AplicarExtension() {
    const int extension = std::max(Px(anchoMayor_ + 120), lstOperaciones_->viewport()->width());
    modelo_->FijarTamanoFila(QSize(extension, QFontMetrics(font()).height() + 2));
}

namespace {

// A tip's text in lines of at most 80 characters, broken at blanks where there are some: left to itself a tip
// runs a long line off the screen, or wraps a short one into a narrow column.
QString TextoEnRenglones(const QString& texto) {
    constexpr qsizetype kRenglon = 80;
    QStringList renglones;
    QStringView resto(texto);
    while (resto.size() > kRenglon) {
        const qsizetype blanco = resto.first(kRenglon + 1).lastIndexOf(QLatin1Char(' '));
        const qsizetype corte = blanco > 0 ? blanco : kRenglon;
        renglones << resto.first(corte).toString().toHtmlEscaped();
        resto = resto.sliced(corte).trimmed();
    }
    renglones << resto.toString().toHtmlEscaped();
    return QStringLiteral("<p style=\"white-space:pre\">") + renglones.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

} // namespace

// A line the log cannot show whole, a long message above all, shows whole under the pointer.
void frmCalculadora::MostrarLineaEntera(const QHelpEvent* e) {
    constexpr int kMargen = 8;       // the list's own margins around a row's text, in pixels
    constexpr int kLargoAviso = 300; // a longer line is shown in part: it would not fit on the screen
    const QModelIndex indice = lstOperaciones_->indexAt(e->pos());
    const int fila = indice.row();
    const bool cortada = fila >= 0 && fila < anchos_.size() &&
                         (Px(anchos_[fila]) + kMargen > lstOperaciones_->viewport()->width() ||
                          lstOperaciones_->horizontalScrollBar()->value() > 0);
    const QString linea = cortada ? calc_.Lineas().value(fila).trimmed() : QString();
    if (linea.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const QString texto = linea.size() > kLargoAviso ? linea.left(kLargoAviso) + QChar(0x2026) : linea;
    QToolTip::showText(e->globalPos(), TextoEnRenglones(texto), lstOperaciones_->viewport(),
                       lstOperaciones_->visualRect(indice));
}

void frmCalculadora::ProcesarIgual() {
    const int desde = calc_.intPosicionEscrituraListBox();
    calc_.ProcesarIgual();
    Refrescar(desde);
}

void frmCalculadora::InsertarEnEntrada(const QString& texto) {
    const int desde = calc_.intPosicionEscrituraListBox();
    calc_.InsertarEnEntrada(texto);
    Enfocar();
    Refrescar(desde);
}

void frmCalculadora::AnadirAEntrada(const QString& texto) {
    PonerEntrada(calc_.Entrada().texto + texto);
    Enfocar();
}

void frmCalculadora::PonerEntrada(const QString& texto) {
    const int desde = calc_.intPosicionEscrituraListBox();
    calc_.CambiarEntrada(texto);
    Refrescar(desde);
}

QString frmCalculadora::TextoEntrada() const {
    return calc_.Entrada().texto;
}

void frmCalculadora::VaciarRegistro() {
    calc_.CambiarEntrada(QString());
    calc_.Vaciar();
    Refrescar(0);
}

void frmCalculadora::Enfocar() {
    activateWindow();
    txtEntrada_->setFocus();
}

bool frmCalculadora::eventFilter(QObject* objeto, QEvent* e) {
    if (lstOperaciones_ && objeto == lstOperaciones_->viewport() && e->type() == QEvent::Resize) {
        AplicarExtension(); // a vertical scroll bar came or went
    } else if (lstOperaciones_ && objeto == lstOperaciones_->viewport() && e->type() == QEvent::ToolTip) {
        MostrarLineaEntera(static_cast<QHelpEvent*>(e));
        return true;
    } else if (objeto == txtEntrada_ && e->type() == QEvent::FocusOut) {
        LeerEntrada(true); // the caret and selection the keys will work on
    } else if (objeto == txtEntrada_ && e->type() == QEvent::KeyPress) {
        qint16 codigo = 0;
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            codigo = clsCalculadora::kTeclaIntro;
            break;
        case Qt::Key_Up:
            codigo = clsCalculadora::kTeclaArriba;
            break;
        case Qt::Key_Down:
            codigo = clsCalculadora::kTeclaAbajo;
            break;
        default:
            return false;
        }
        const int desde = calc_.intPosicionEscrituraListBox();
        calc_.txtEntrada_KeyDown(codigo);
        Refrescar(desde);
        return true;
    }
    return QMainWindow::eventFilter(objeto, e);
}

// --- the window ----------------------------------------------------------------------------------------

// Minimising takes the editor and the picker along; restoring brings back those it took.
void frmCalculadora::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        const char* const kMarca = "Tag";
        const QString kMinimizada = QStringLiteral("vbMinimized");
        for (QWidget* companera : {Ventanas().frmFunciones.data(), Ventanas().frmElementos.data()}) {
            if (!companera) continue;
            if (isMinimized() && companera->isVisible()) {
                companera->hide();
                companera->setProperty(kMarca, kMinimizada);
            } else if (!isMinimized() && companera->property(kMarca).toString() == kMinimizada) {
                companera->setProperty(kMarca, QString());
                companera->show();
            }
        }
    }
}

// The user's close box and OFF. In calculator mode the calculator is the program; otherwise it steps aside
// for the table, with an empty log.
void frmCalculadora::closeEvent(QCloseEvent* e) {
    if (!e->spontaneous()) return; // the program closing its windows
    e->ignore();
    Cerrar();
}

void frmCalculadora::Cerrar() {
    const QWidget* principal = Ventanas().frmPrincipal;
    if (SoloCalculadora || !principal || !principal->isVisible())
        TerminarPrograma();
    else
        OcultarCalculadora(true);
}

// "Archivo" > "Salir": the program ends in calculator mode; otherwise the calculator steps aside and keeps
// its log.
void frmCalculadora::SalirMenu() {
    if (SoloCalculadora)
        TerminarPrograma();
    else
        OcultarCalculadora(false);
}

} // namespace corvane
