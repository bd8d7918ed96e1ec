#include "temperature/frmTemperatura.h"

#include "core/EstadoPrograma.h"
#include "core/modValores.h"
#include "framework/Forma.h"
#include "framework/modAplicarTextos.h"
#include "framework/modBotones.h"
#include "framework/modComandos.h"
#include "framework/modControles.h"
#include "framework/modFuentes.h"
#include "framework/modMarco.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modUnidades.h"
#include "framework/modVentanas.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QValidator>

namespace corvane {

namespace {

constexpr int kAncho = 2205;
constexpr int kAlto = 6960;
constexpr int kIzquierdaBorde = 720;
constexpr int kAnchoBorde = 255;

const QColor kMercurio(255, 0, 0);

// Scale marks and their labels, from the top.
constexpr struct {
    const char* linea;
    const char* rotulo;
    int alturaLinea;
    int alturaRotulo;
} kEscala[] = {
    {"lneArriba", "lblArriba", 480, 360},
    {"lneMedioArriba", "lblMedioArriba", 1485, 1350},
    {"lneMedioAbajo", "lblMedioAbajo", 2475, 2340},
    {"lneAbajo", "lblAbajo", 3480, 3360},
};

// The box takes numbers and, while they are typed, "", "+" and "-"; anything else is refused as it is
// typed, pasted or dropped. Leaving the box with a half-typed text puts the temperature back.
class ValidadorTemperatura : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override {
        switch (ValidarTextoTemperatura(texto)) {
        case ValidezTemperatura::Numero:
            return Acceptable;
        case ValidezTemperatura::AMedias:
            return Intermediate;
        case ValidezTemperatura::Rechazada:
            break;
        }
        return Invalid;
    }
    void fixup(QString& texto) const override { texto = TemperaturaActual; }
};

} // namespace

frmTemperatura::frmTemperatura(QWidget* padre) : QWidget(padre, BanderasVentanaHerramienta()) {
    setObjectName(QStringLiteral("frmTemperatura"));
    setFixedSize(PxTamano(kAncho, kAlto));
    PonerNumeroTexto(this, 98);
    setWindowTitle(Texto(98));
    diferido_ = new InteriorDiferido(this, [this] { CrearControles(); });
    RegistrarComando(ComandoTemperaturaPorDefecto, [this](const QString&) { PorDefecto(); });
    RegistrarComando(ComandoVolverTemperatura, [this](const QString&) { Cerrar(); });
    SeguirIdioma(this);
    OcultarAlCerrar(this, [this] { Cerrar(); });
    Ventanas().frmTemperatura = this;
}

void frmTemperatura::CrearControles() {
    CrearTermometro();

    const QFont grande = FuenteSansSerif(13.5, true);
    txtTemperatura_ = new QLineEdit(this);
    txtTemperatura_->setObjectName(QStringLiteral("txtTemperatura"));
    txtTemperatura_->setGeometry(PxRect(360, 3720, 855, 420));
    txtTemperatura_->setAlignment(Qt::AlignCenter);
    txtTemperatura_->setFont(grande);
    txtTemperatura_->installEventFilter(this);
    txtTemperatura_->setValidator(new ValidadorTemperatura(txtTemperatura_));
    connect(txtTemperatura_, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
    lblGrados_ = CrearRotulo(this, QStringLiteral("lblGrados"), PxRect(1300, 3750, 840, 375), grande);
    CrearUnidades();

    CrearBoton(this, ComandoTemperaturaPorDefecto, 67, TipoBoton::Normal, 240, 5920 - BajadaEtiquetaBoton);
    CrearBoton(this, ComandoVolverTemperatura, 26, TipoBoton::Normal, 240, 6400 - BajadaEtiquetaBoton);

    // The program's state as it stands, shown without running the change rule: the table is not filled yet.
    TomarAspecto(AspectoDe(UnidadActual));
    MostrarTemperatura(TemperaturaActual);
    connect(txtTemperatura_, &QLineEdit::textChanged, this, [this] { CambioTexto(); });
    connect(txtTemperatura_, &QLineEdit::textChanged, this, [this] { NombrarParaLectores(); });
    connect(&Estado(), &EstadoPrograma::UnidadCambiada, this, [this](const QString& unidad) {
        MarcarUnidad(unidad);
        TomarAspecto(AspectoDe(unidad));
    });
    connect(&Estado(), &EstadoPrograma::TemperaturaCambiada, this, [this](const QString& temperatura) {
        if (!tomando_) MostrarTemperatura(temperatura);
    });
}

frmTemperatura::~frmTemperatura() {
    QuitarComando(ComandoTemperaturaPorDefecto);
    QuitarComando(ComandoVolverTemperatura);
}

void frmTemperatura::CrearTermometro() {
    shpFondoTemperatura_ = new Forma(this, QColor(254, 233, 82), Qt::black, 5, Qt::DotLine);
    shpFondoTemperatura_->setObjectName(QStringLiteral("shpFondoTemperatura"));
    NombrarPropio(shpFondoTemperatura_, "Tubo del termómetro", "Thermometer tube");
    shpTemperatura_ = new Forma(this, kMercurio, QColor(128, 128, 128), 5);
    shpTemperatura_->setObjectName(QStringLiteral("shpTemperatura"));
    NombrarPropio(shpTemperatura_, "Columna de mercurio", "Mercury column");
    for (int i = 0; i < 4; ++i) {
        auto* marca = new QWidget(this);
        marca->setObjectName(QLatin1String(kEscala[i].linea));
        marca->setGeometry(Px(600), Px(kEscala[i].alturaLinea) - 1, Px(1080) - Px(600), 2);
        marca->setAutoFillBackground(true);
        QPalette paleta = marca->palette();
        paleta.setColor(QPalette::Window, Qt::black);
        marca->setPalette(paleta);
        MarcarComoLinea(marca);
        lblEscala_[i] = CrearRotulo(this, QLatin1String(kEscala[i].rotulo),
                                    PxRect(1125, kEscala[i].alturaRotulo, kAncho - 1125 - 60, 255),
                                    FuenteSansSerif(), QColor(128, 128, 128));
    }
    // The bore takes the mouse; it is transparent, over the shapes and the marks.
    imgBordeTemperatura_ = new QWidget(this);
    imgBordeTemperatura_->setObjectName(QStringLiteral("imgBordeTemperatura"));
    imgBordeTemperatura_->installEventFilter(this);
    NombrarPropio(imgBordeTemperatura_, "Termómetro", "Thermometer");
}

void frmTemperatura::CrearUnidades() {
    fraUnidades_ = new QGroupBox(Texto(66), this);
    fraUnidades_->setObjectName(QStringLiteral("fraUnidades"));
    fraUnidades_->setGeometry(PxRect(360, 4200, 1455, 1575));
    fraUnidades_->setFont(FuenteSansSerif());
    PonerNumeroTexto(fraUnidades_, 66);
    const auto opcion = [&](const char* nombre, const QString& unidad, int arriba) {
        auto* o = new QRadioButton(UnidadMostrada(unidad), fraUnidades_);
        o->setObjectName(QLatin1String(nombre));
        o->setGeometry(PxRect(360, arriba, 735, 375));
        connect(o, &QRadioButton::toggled, this, [unidad](bool elegida) {
            if (elegida) CambiarUnidad(unidad);
        });
        return o;
    };
    optCelsius_ = opcion("optCelsius", UnidadCelsius, 360);
    optKelvin_ = opcion("optKelvin", UnidadKelvin, 720);
    optFahrenheit_ = opcion("optFahrenheit", UnidadFahrenheit, 1080);
    MarcarUnidad(UnidadActual);
}

// The unit's option, without switching the program to it again.
void frmTemperatura::MarcarUnidad(const QString& unidad) {
    QRadioButton* opcion = unidad == UnidadKelvin       ? optKelvin_
                           : unidad == UnidadFahrenheit ? optFahrenheit_
                                                        : optCelsius_;
    const QSignalBlocker bloqueo(opcion);
    opcion->setChecked(true);
}

// The look of a unit, without touching the temperature.
void frmTemperatura::TomarAspecto(const AspectoTermometro& aspecto) {
    {
        // A shorter limit may cut the text; the caller writes the whole new text right after.
        const QSignalBlocker bloqueo(txtTemperatura_);
        txtTemperatura_->setMaxLength(aspecto.largoTexto);
    }
    altoBorde_ = aspecto.altoBorde;
    const QRect borde = PxRect(kIzquierdaBorde, kArribaBorde, kAnchoBorde, altoBorde_);
    shpFondoTemperatura_->setGeometry(borde);
    imgBordeTemperatura_->setGeometry(borde);
    lblGrados_->setText(aspecto.unidad);
    for (int i = 0; i < 4; ++i)
        lblEscala_[i]->setText(aspecto.escala[i]);
    NombrarParaLectores();
}

// A temperature taken elsewhere (a unit switch converts it): the box and the thermometer show it, and the
// change rule has nothing left to do.
void frmTemperatura::MostrarTemperatura(const QString& temperatura) {
    {
        const QSignalBlocker bloqueo(txtTemperatura_);
        txtTemperatura_->setText(temperatura);
    }
    DibujarColumna(temperatura);
    NombrarParaLectores();
}

// The window's own changes of the temperature; its signal finds the box and the thermometer up to date.
void frmTemperatura::TomarTemperatura(const QString& texto) {
    tomando_ = true;
    Estado().FijarTemperatura(texto);
    tomando_ = false;
}

// The text box announces only real changes; the same text still runs the rule, as after a new one.
void frmTemperatura::PonerTexto(const QString& texto) {
    if (txtTemperatura_->text() == texto)
        CambioTexto();
    else
        txtTemperatura_->setText(texto);
}

// The change rule: a number beyond the scale becomes its limit, one not written as a whole number becomes
// one (either runs the rule again); a whole number is the temperature, and the thermometer and the table
// follow it; a half-typed text changes nothing.
void frmTemperatura::CambioTexto() {
    if (Arrastrando) return;
    const QString texto = txtTemperatura_->text();
    tomando_ = true;
    const CambioTemperatura cambio = AplicarTextoTemperatura(texto);
    tomando_ = false;
    if (cambio.tipo == CambioTemperatura::Reemplazar) {
        txtTemperatura_->setText(cambio.reemplazo);
        return;
    }
    if (cambio.tipo == CambioTemperatura::Ignorada) return;
    DibujarColumna(texto);
}

void frmTemperatura::DibujarColumna(const QString& texto) {
    PonerColumna(DibujarTermometro(texto, altoBorde_, altoColumna_));
}

// The column stands on the bore's bottom edge.
void frmTemperatura::PonerColumna(const corvane::Columna& columna) {
    altoColumna_ = columna.alto;
    const int arriba = Px(columna.arriba);
    const int abajo = Px(kArribaBorde + altoBorde_);
    shpTemperatura_->setGeometry(Px(kIzquierdaBorde), arriba, Px(kAnchoBorde), std::max(0, abajo - arriba));
    shpTemperatura_->setVisible(columna.visible);
}

// The column reaches the pointer; the text box takes the temperature it reads without running its change
// rule, and that is the temperature.
void frmTemperatura::Arrastrar(double y) {
    const Arrastre arrastre = ArrastrarTermometro(y, altoBorde_);
    PonerColumna(arrastre.columna);
    Arrastrando = true;
    txtTemperatura_->setText(arrastre.texto);
    Arrastrando = false;
    TomarTemperatura(txtTemperatura_->text());
}

void frmTemperatura::PorDefecto() {
    diferido_->Construir();
    optCelsius_->setChecked(true);
    optCelsius_->setFocus();
    PonerTexto(QStringLiteral("29"));
}

void frmTemperatura::Cerrar() {
    diferido_->Construir();
    hide();
    PonerTexto(TemperaturaAlCerrar());
}

void frmTemperatura::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PintarPanel(p, rect(), rect().adjusted(Px(60), Px(60), -Px(60), -Px(60)));
}

void frmTemperatura::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowTitleChange) NombrarParaLectores();
    QWidget::changeEvent(e);
}

// A screen reader names the text box by the window's title and the unit, "Temperature (ºF)", and reads on
// the thermometer the temperature it shows, "84 ºF".
void frmTemperatura::NombrarParaLectores() {
    if (!txtTemperatura_ || !lblGrados_) return;
    const QString unidad = lblGrados_->text().trimmed();
    txtTemperatura_->setAccessibleName(windowTitle() + QStringLiteral(" (") + unidad + QLatin1Char(')'));
    imgBordeTemperatura_->setAccessibleDescription(txtTemperatura_->text() + QLatin1Char(' ') + unidad);
}

// Typed characters other than digits, "+" and "-" are dropped with a beep, Enter too; keys that edit or move
// (backspace, delete, arrows) and shortcuts (copy, paste, undo) work as in any text box.
bool frmTemperatura::FiltrarTecla(const QKeyEvent* tecla) {
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const bool intro = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    const QString texto = tecla->text();
    if (texto.isEmpty() || (!texto.at(0).isPrint() && !intro)) return false;
    if (!intro && FiltrarTeclaNumero(texto.at(0).unicode()) != 0) return false;
    QApplication::beep();
    return true;
}

bool frmTemperatura::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == txtTemperatura_ && e->type() == QEvent::KeyPress)
        return FiltrarTecla(static_cast<QKeyEvent*>(e));
    if (objeto == imgBordeTemperatura_) {
        const auto* raton = dynamic_cast<QMouseEvent*>(e);
        const bool pulsa = e->type() == QEvent::MouseButtonPress && raton->button() == Qt::LeftButton;
        const bool arrastra = e->type() == QEvent::MouseMove && (raton->buttons() & Qt::LeftButton);
        if (pulsa || arrastra) {
            Arrastrar(raton->position().y() * UnidadesPorPixel);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, e);
}

} // namespace corvane
