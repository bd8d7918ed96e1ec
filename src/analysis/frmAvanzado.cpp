#include "analysis/frmAvanzado.h"

#include "analysis/modAvanzado.h"
#include "analysis/modComposicion.h"
#include "core/EstadoPrograma.h"
#include "framework/InteriorDiferido.h"
#include "framework/modAplicarTextos.h"
#include "framework/modBotones.h"
#include "framework/modComandos.h"
#include "framework/modControles.h"
#include "framework/modFuentes.h"
#include "framework/modGanchos.h"
#include "framework/modMarco.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modUnidades.h"
#include "framework/modVentanas.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>

namespace corvane {

namespace {

constexpr int kAncho = 9450;
constexpr int kAlto = 6870;

// The text numbers of the three panels, in the order of the panel list.
constexpr int kGrupos[] = {1, 9, 14};

} // namespace

frmAvanzado::frmAvanzado(QWidget* padre) : QWidget(padre, BanderasVentanaFija()) {
    setObjectName(QStringLiteral("frmAvanzado"));
    setFixedSize(PxTamano(kAncho, kAlto));
    setFont(Fuente(QStringLiteral("Times New Roman"), 12));
    PonerTitulo();
    diferido_ = new InteriorDiferido(this, [this] { CrearControles(); });
    RegistrarComandos();
    connect(&Estado(), &EstadoPrograma::UnidadCambiada, this, [this] {
        if (diferido_->Construido()) RefrescarTemperaturas();
    });
    SeguirTabla();
    // A language hides the sheet: it shows the new texts when it is next opened.
    SeguirIdioma(this, [this] { hide(); });
    OcultarAlCerrar(this);
    Ventanas().frmAvanzado = this;
}

void frmAvanzado::CrearControles() {
    CrearPaneles();
    bdvAvanzado_ = new QScrollBar(Qt::Vertical, this);
    bdvAvanzado_->setObjectName(QStringLiteral("bdvAvanzado"));
    bdvAvanzado_->setGeometry(PxRect(5690, 360, 255, 6110));
    bdvAvanzado_->setRange(0, 0);
    bdvAvanzado_->hide();
    NombrarPropio(bdvAvanzado_, "Paneles de propiedades", "Property panels");
    connect(bdvAvanzado_, &QScrollBar::valueChanged, this, [this](int v) { Desplazar(v); });
    // The wheel anywhere over the panels turns their bar, and a row reached with Tab comes into view.
    picAvanzado_->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nuevo) {
        if (nuevo && interior_->isAncestorOf(nuevo)) MostrarFila(nuevo);
    });
    CrearListas();

    CrearBoton(this, ComandoCopiarDatos, 28, TipoBoton::Normal, 6720, 4920);
    CrearBoton(this, ComandoImprimirDatos, 25, TipoBoton::Normal, 6720, 5520);
    CrearBoton(this, ComandoVolverDatos, 26, TipoBoton::Normal, 6720, 6120);
    CrearFilasActuales();
    MostrarPesoEstandar(elemento_);
    if (listasPendientes_) PrepararListasPropiedades();
}

void frmAvanzado::RegistrarComandos() {
    // With every panel unticked there is nothing to copy or print: the system beep says so.
    RegistrarComando(ComandoCopiarDatos, [this](const QString&) {
        const QPixmap hoja = Componer();
        if (hoja.isNull())
            QApplication::beep();
        else
            CopiarImagen(this, hoja);
    });
    RegistrarComando(ComandoImprimirDatos, [this](const QString&) {
        const QPixmap hoja = Componer();
        if (hoja.isNull())
            QApplication::beep();
        else
            ImprimirImagen(this, hoja, 1700);
    });

    EstablecerVerDatosAvanzados([this](int n) {
        VerDatosAvanzados(n);
        show();
        raise();
        activateWindow();
    });
}

frmAvanzado::~frmAvanzado() {
    EstablecerVerDatosAvanzados({});
    QuitarComando(ComandoCopiarDatos);
    QuitarComando(ComandoImprimirDatos);
}

void frmAvanzado::CrearListas() {
    auto* marco = new QGroupBox(Texto(27), this);
    marco->setObjectName(QStringLiteral("fraElementos"));
    marco->setGeometry(PxRect(6000, 360, 3255, 2775));
    marco->setAutoFillBackground(true);
    QPalette paleta = marco->palette();
    paleta.setColor(QPalette::Window, ColorPanel);
    marco->setPalette(paleta);
    PonerNumeroTexto(marco, 27);

    lstElementos_ = new QListWidget(marco);
    lstElementos_->setObjectName(QStringLiteral("lstElementos"));
    lstElementos_->setGeometry(PxRect(240, 360, 2775, 1455));
    NombrarConTexto(lstElementos_, 27); // lists are not named by their frame's title
    connect(lstElementos_, &QListWidget::currentRowChanged, this, [this](int fila) {
        if (fila >= 0) VerDatosAvanzados(lstElementos_->item(fila)->data(Qt::UserRole).toInt());
    });

    cboPropiedades_ = new QComboBox(marco);
    cboPropiedades_->setObjectName(QStringLiteral("cboPropiedades"));
    cboPropiedades_->move(PxPunto(240, 1920));
    cboPropiedades_->resize(Px(2655), cboPropiedades_->sizeHint().height());
    SoloElegir(cboPropiedades_);
    connect(cboPropiedades_, &QComboBox::currentIndexChanged, this, [this] { Clasificar(); });

    lblUnidad_ = new QLabel(marco);
    lblUnidad_->setObjectName(QStringLiteral("lblUnidad"));
    lblUnidad_->setGeometry(PxRect(0, 2400, 3255, 255));
    lblUnidad_->setAlignment(Qt::AlignCenter);

    QLabel* mostrar = CrearRotulo(this, QStringLiteral("lblMostrarPropiedades"),
                                  PxRect(6120, 3300, 2655, 255), font(), Qt::black, 24);
    lstPropiedades_ = new QListWidget(this);
    lstPropiedades_->setObjectName(QStringLiteral("lstPropiedades"));
    lstPropiedades_->setGeometry(PxRect(6240, 3600, 2655, 1110));
    lstPropiedades_->setFont(FuenteSansSerif()); // the panels' names fit its width as the rows' captions do
    mostrar->setBuddy(lstPropiedades_);
    NombrarConTexto(lstPropiedades_, 24); // nor by their caption's
    connect(lstPropiedades_, &QListWidget::itemChanged, this, [this] {
        if (lstPropiedades_->count() == 3) DistribuirPaneles();
    });
}

void frmAvanzado::PrepararListasPropiedades() {
    listasPendientes_ = !diferido_->Construido(); // filled when they are built
    if (listasPendientes_) return;
    for (int numero : kGrupos) {
        auto* entrada = new QListWidgetItem(QString(), lstPropiedades_);
        entrada->setData(Qt::UserRole, numero);
        entrada->setFlags(entrada->flags() | Qt::ItemIsUserCheckable);
        entrada->setCheckState(Qt::Checked);
    }
    {
        const QSignalBlocker bloqueo(cboPropiedades_);
        for (const PropiedadClasificable& p : PropiedadesClasificables)
            cboPropiedades_->addItem(QString(), int(p.numeroTexto));
        cboPropiedades_->setCurrentIndex(-1);
    }
    cboPropiedades_->setCurrentIndex(0);
}

// Picking a property ranks at once in a shown window. A hidden one (start-up, a language switch) ranks when
// it is shown, quietly, since whoever shows it fills the sheet first.
void frmAvanzado::Clasificar() {
    if (isVisible())
        MostrarRanking(true);
    else
        rankingPendiente_ = true;
}

// The ranking of the chooser's position into the list and the unit caption. Picking the first line then
// shows that element, as a click would; otherwise the line of the element shown is selected quietly.
void frmAvanzado::MostrarRanking(bool elegirPrimero) {
    const auto ranking = OrdenarPorPropiedad(cboPropiedades_->currentIndex());
    if (!ranking) return;
    lblUnidad_->setText(ranking->unidad);
    {
        const QSignalBlocker bloqueo(lstElementos_);
        lstElementos_->clear();
        for (const LineaClasificacion& linea : ranking->lineas) {
            auto* entrada = new QListWidgetItem(linea.texto, lstElementos_);
            entrada->setData(Qt::UserRole, int(linea.numero));
        }
    }
    if (elegirPrimero && lstElementos_->count() > 0)
        lstElementos_->setCurrentRow(0);
    else
        SenalarEnLista();
}

// The list highlights the element shown, whoever opened it, and brings its line into view.
void frmAvanzado::SenalarEnLista() {
    const QSignalBlocker bloqueo(lstElementos_);
    for (int i = 0; i < lstElementos_->count(); ++i) {
        QListWidgetItem* entrada = lstElementos_->item(i);
        if (entrada->data(Qt::UserRole).toInt() != elemento_) continue;
        lstElementos_->setCurrentItem(entrada);
        lstElementos_->scrollToItem(entrada);
        return;
    }
}

void frmAvanzado::VerDatosAvanzados(int n) {
    diferido_->Construir();
    if (n < 1 || n > NumeroElementos) return;
    elemento_ = n;
    ColorearDatosAvanzados(n);
    RellenarDatosAvanzados(n);
    SenalarEnLista();
}

void frmAvanzado::RefrescarTemperaturas() {
    if (elemento_ >= 1 && elemento_ <= NumeroElementos) {
        const Elemento& e = TablaElementos[elemento_];
        PonerTexto(Propiedad::Ebullicion, TextoPropiedad(e, Propiedad::Ebullicion));
        PonerTexto(Propiedad::Fusion, TextoPropiedad(e, Propiedad::Fusion));
    }
    const int posicion = cboPropiedades_->currentIndex();
    if (posicion < 0 || posicion >= int(PropiedadesClasificables.size())) return;
    const Propiedad p = PropiedadesClasificables[posicion].propiedad;
    if (p == Propiedad::Ebullicion || p == Propiedad::Fusion) {
        if (isVisible())
            MostrarRanking(false);
        else
            rankingPendiente_ = true;
    }
}

QPixmap frmAvanzado::Componer() const {
    diferido_->Construir();
    QList<QWidget*> visibles;
    for (QWidget* panel : picPropiedades_)
        if (!panel->isHidden()) visibles << panel;
    return ComponerPaneles(visibles, picAvanzado_->width());
}

void frmAvanzado::PonerTitulo() {
    const QString titulo = TituloConVersion(91);
    if (windowTitle() != titulo) setWindowTitle(titulo);
}

void frmAvanzado::showEvent(QShowEvent* e) {
    PonerTitulo();
    if (rankingPendiente_) {
        rankingPendiente_ = false;
        MostrarRanking(elemento_ == 0); // a sheet shown unfilled takes the first element of the ranking
    }
    QWidget::showEvent(e);
}

void frmAvanzado::paintEvent(QPaintEvent*) {
    PonerTitulo();
    QPainter p(this);
    PintarPanel(p, rect(), PxRect(120, 120, 9210, 6630));
}

// Rows and panels leave the wheel to their container, which passes it to the bar.
bool frmAvanzado::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == picAvanzado_ && e->type() == QEvent::Wheel && bdvAvanzado_->isVisible()) {
        QCoreApplication::sendEvent(bdvAvanzado_, e);
        return true;
    }
    return QWidget::eventFilter(objeto, e);
}

} // namespace corvane
