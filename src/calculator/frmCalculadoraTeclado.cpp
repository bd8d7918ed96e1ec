// The keypad, the function keys, SHIFT, OFF, the angle units and the list options of the calculator.
#include "calculator/frmCalculadora.h"

#include "calculator/modCalculadora.h"
#include "calculator/modImagenesTeclas.h"
#include "core/EstadoPrograma.h"
#include "framework/Forma.h"
#include "framework/modFuentes.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modUnidades.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"

#include <QLineEdit>
#include <QPushButton>

namespace corvane {

namespace {

// Simple inserts text into the input and Igual evaluates it; Funcion, Cuadrado, Borrar and Limpiar
// each call the calculator and then redraw.
enum class Accion { Simple, Funcion, Cuadrado, Borrar, Limpiar, Igual };

struct Tecla {
    const char* texto; // caption; the picture keys have none
    const char* tag;   // what it inserts or the function it writes; "" for the caption
    // Position in layout units, turned into pixels by PxRect, like the sizes below.
    int izquierda;
    int arriba;
    Accion accion;
    int color; // 0 the system's, 1 light blue, 2 light green
    std::optional<ImagenTecla> imagen = std::nullopt;
    const char* nombreEspanol = nullptr; // what a screen reader says for a picture key
    const char* nombreIngles = nullptr;
};

// Every key has this width; digit and operator keys use kAltoTecla, and function keys use the
// lower kAltoFuncion.
constexpr int kAnchoTecla = 615;
constexpr int kAltoTecla = 495;
constexpr int kAltoFuncion = 375;

// Four rows of five: three digit columns at 600, 1200 and 1800, and two operator columns at 2640
// and 3240. "x" inserts "*" and "EXP" inserts "E"; the other keys insert their caption.
const Tecla kTeclado[] = {
    {"7", "", 600, 3000, Accion::Simple, 0},     {"8", "", 1200, 3000, Accion::Simple, 0},
    {"9", "", 1800, 3000, Accion::Simple, 0},    {"DEL", "", 2640, 3000, Accion::Borrar, 1},
    {"AC", "", 3240, 3000, Accion::Limpiar, 1},  {"4", "", 600, 3480, Accion::Simple, 0},
    {"5", "", 1200, 3480, Accion::Simple, 0},    {"6", "", 1800, 3480, Accion::Simple, 0},
    {"x", "*", 2640, 3480, Accion::Simple, 1},   {"/", "", 3240, 3480, Accion::Simple, 1},
    {"1", "", 600, 3960, Accion::Simple, 0},     {"2", "", 1200, 3960, Accion::Simple, 0},
    {"3", "", 1800, 3960, Accion::Simple, 0},    {"+", "", 2640, 3960, Accion::Simple, 1},
    {"-", "", 3240, 3960, Accion::Simple, 1},    {"0", "", 600, 4440, Accion::Simple, 0},
    {".", "", 1200, 4440, Accion::Simple, 0}, // the decimal point: its caption is the user's separator
    {"EXP", "E", 1800, 4440, Accion::Simple, 0}, {"Ans", "", 2640, 4440, Accion::Simple, 1},
    {"=", "", 3240, 4440, Accion::Igual, 2},
};

// The three picture keys have no caption, so each carries names in both languages for screen
// readers. "(...)" has an empty tag and passes that empty tag to PulsarFuncion.
const Tecla kFunciones[] = {
    {"", "sqr", 360, 5640, Accion::Funcion, 0, ImagenTecla::RaizCuadrada, "Raíz cuadrada", "Square root"},
    {"", "", 960, 5640, Accion::Cuadrado, 0, ImagenTecla::Cuadrado, "Cuadrado", "Square"},
    {"", "^", 1560, 5640, Accion::Simple, 0, ImagenTecla::Potencia, "Potencia", "Power"},
    {"sin", "sin", 2520, 5640, Accion::Funcion, 0},
    {"cos", "cos", 3120, 5640, Accion::Funcion, 0},
    {"tan", "tan", 3720, 5640, Accion::Funcion, 0},
    {"log", "log", 360, 6000, Accion::Funcion, 0},
    {"ln", "ln", 960, 6000, Accion::Funcion, 0},
    {"", "inv", 1560, 6000, Accion::Funcion, 0, ImagenTecla::Inverso, "Inverso", "Reciprocal"},
    {"(", "", 2520, 6000, Accion::Simple, 0},
    {"(...)", "", 3120, 6000, Accion::Funcion, 0},
    {")", "", 3720, 6000, Accion::Simple, 0},
    {"n!", "factorial", 960, 6360, Accion::Funcion, 0},
};

// Dynamic property names: each button keeps its action and tag on itself, so PulsarTecla needs no
// table lookup and CambiarShift can rewrite a tag.
const char* const kAccion = "Accion";
const char* const kTag = "Tag";

void Colorear(QWidget* w, const QColor& fondo, const QColor& texto = QColor()) {
    QPalette paleta = w->palette();
    // An invalid colour leaves that role alone, so Colorear(b, QColor(), Qt::black) changes only
    // the text.
    if (fondo.isValid()) paleta.setColor(QPalette::Button, fondo);
    if (texto.isValid()) paleta.setColor(QPalette::ButtonText, texto);
    w->setPalette(paleta);
}

// Keys never take the focus from the input, so its caret and selection are still there when a key acts.
QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto, const QRect& lugar) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setGeometry(lugar);
    b->setFocusPolicy(Qt::NoFocus);
    // Keeps a key from acting as the default button.
    b->setAutoDefault(false);
    return b;
}

// An option drawn as a button: white on grey, black once chosen.
QPushButton* Opcion(QWidget* padre, const QString& nombre, const QString& texto, const QRect& lugar,
                    const QColor& fondo) {
    QPushButton* b = Boton(padre, nombre, texto, lugar);
    b->setCheckable(true);
    // Options start with white text; MarcarLista and CambiarShift turn it black when chosen.
    Colorear(b, fondo, Qt::white);
    return b;
}

} // namespace

void frmCalculadora::CrearTeclado(QWidget* cliente) {
    const auto crear = [&](const Tecla& t, int alto) {
        const bool simple = t.accion == Accion::Simple || t.accion == Accion::Igual;
        // Many keys share cmdSimple or cmdComplejo as object name, so the name is a kind of key,
        // not an identity; only "=" is renamed below.
        QPushButton* b = Boton(cliente, QLatin1String(simple ? "cmdSimple" : "cmdComplejo"),
                               QString::fromUtf8(t.texto), PxRect(t.izquierda, t.arriba, kAnchoTecla, alto));
        b->setProperty(kAccion, static_cast<int>(t.accion));
        b->setProperty(kTag, QString::fromLatin1(t.tag));
        if (t.color == 1) {
            Colorear(b, QColor(192, 192, 255));
            b->setFont(FuenteSansSerif(9.75, true));
        } else if (t.color == 2) {
            Colorear(b, QColor(192, 255, 192));
            b->setFont(FuenteSansSerif(9.75, true));
            b->setObjectName(QStringLiteral("cmdIgual"));
        }
        if (t.imagen) {
            // The picture is 6 pixels smaller than the key each way, leaving room for its border.
            const QSize lado = PxTamano(kAnchoTecla, alto) - QSize(6, 6);
            b->setIcon(DibujarImagenTecla(*t.imagen, lado));
            b->setIconSize(lado);
            NombrarPropio(b, t.nombreEspanol, t.nombreIngles);
        }
        connect(b, &QPushButton::clicked, this, [this, b] { PulsarTecla(b); });
        return b;
    };
    for (const Tecla& t : kTeclado) {
        QPushButton* b = crear(t, kAltoTecla);
        // The "." key is kept apart so its caption can follow the user's decimal separator.
        if (QLatin1String(t.texto) == QLatin1String(".")) cmdPunto_ = b;
    }
    int trigonometrica = 0;
    for (const Tecla& t : kFunciones) {
        QPushButton* b = crear(t, kAltoFuncion);
        const QString tag = QString::fromLatin1(t.tag);
        // Collected in table order sin, cos, tan, which is the same order as kNormales and
        // kInversas in CambiarShift, so index k means the same key in both.
        if (tag == QLatin1String("sin") || tag == QLatin1String("cos") || tag == QLatin1String("tan"))
            teclasTrigonometricas_[trigonometrica++] = b;
    }

    chkShift_ = Opcion(cliente, QStringLiteral("chkShift"), QStringLiteral("SHIFT"),
                       PxRect(240, 240, 615, 255), QColor(128, 128, 128));
    connect(chkShift_, &QPushButton::toggled, this, [this](bool activo) { CambiarShift(activo); });
    optOff_ = Opcion(cliente, QStringLiteral("optOff"), QStringLiteral("OFF"), PxRect(3600, 240, 615, 255),
                     QColor(128, 128, 128));
    // Opcion makes every option checkable; OFF is not, so a click only closes and leaves no
    // checked state behind.
    optOff_->setCheckable(false);
    connect(optOff_, &QPushButton::clicked, this, [this] { Cerrar(); });

    static constexpr int kIzquierdasOpcion[] = {240, 1560, 2880};
    for (int j = 0; j <= 2; ++j) {
        optFunciones_[j] = Opcion(cliente, QStringLiteral("optFunciones%1").arg(j), Texto(156 + j),
                                  PxRect(kIzquierdasOpcion[j], 5160, 1335, 255), QColor(112, 112, 112));
        // Ties the caption to text number 156 + j so a change of language retitles the option.
        PonerNumeroTexto(optFunciones_[j], 156 + j);
        // Only asks to show list j; the option's checked state and colour are set by MarcarLista.
        connect(optFunciones_[j], &QPushButton::clicked, this, [j] { SeleccionarLista(j); });
    }
}

void frmCalculadora::PulsarTecla(QPushButton* tecla) {
    const QString tag = tecla->property(kTag).toString();
    // Taken before the action, so Refrescar redraws from the first log line the action may change.
    const int desde = calc_.intPosicionEscrituraListBox();
    switch (static_cast<Accion>(tecla->property(kAccion).toInt())) {
    case Accion::Simple:
        // An empty tag inserts the caption: "7" inserts "7", while "x" inserts its tag "*".
        InsertarEnEntrada(tag.isEmpty() ? tecla->text() : tag);
        // Returns without Refrescar, leaving the input to InsertarEnEntrada.
        return;
    case Accion::Igual:
        // Focus returns to the input before the expression is evaluated.
        Enfocar();
        ProcesarIgual();
        return;
    case Accion::Funcion:
        calc_.PulsarFuncion(tag);
        break;
    case Accion::Cuadrado:
        calc_.PulsarCuadrado();
        break;
    case Accion::Borrar:
        calc_.PulsarBorrar();
        break;
    case Accion::Limpiar:
        calc_.PulsarLimpiar();
        break;
    }
    Enfocar();
    Refrescar(desde);
}

void frmCalculadora::CambiarShift(bool activo) {
    static const char* const kNormales[] = {"sin", "cos", "tan"};
    static const char* const kInversas[] = {"asin", "acos", "atan"};
    for (int k = 0; k < 3; ++k) {
        const QString nombre = QLatin1String(activo ? kInversas[k] : kNormales[k]);
        // Caption and tag change together, so with SHIFT on the "sin" key shows and writes "asin".
        teclasTrigonometricas_[k]->setText(nombre);
        teclasTrigonometricas_[k]->setProperty(kTag, nombre);
    }
    // Only the text colour changes: black while SHIFT is on, white when off.
    Colorear(chkShift_, QColor(), activo ? Qt::black : Qt::white);
    // The input takes the focus back after SHIFT changes.
    Enfocar();
}

void frmCalculadora::MarcarLista(int j, bool elegida) {
    // A j outside 0 to 2 is ignored, since all three arrays have exactly three entries.
    if (j < 0 || j > 2) return;
    mnuVerFunciones_[j]->setChecked(elegida);
    optFunciones_[j]->setChecked(elegida);
    // Menu tick, option state and caption colour are set together so the three never disagree.
    Colorear(optFunciones_[j], QColor(), elegida ? Qt::black : Qt::white);
}

// --- angle units ---------------------------------------------------------------------------------------

void frmCalculadora::CrearUnidades(QWidget* cliente) {
    // A coloured band drawn behind the three unit labels, which sit inside it at tops 615 and 600.
    auto* banda = new Forma(cliente, QColor(234, 234, 255), QColor(234, 234, 255));
    banda->setObjectName(QStringLiteral("shpUnidades"));
    banda->setGeometry(PxRect(240, 600, 3975, 255));
    NombrarPropio(banda, "Unidades de ángulo", "Angle units");
    static const char* const kUnidades[] = {"Deg", "Rad", "Gra"};
    static constexpr int kIzquierdas[] = {3120, 3480, 3840};
    for (int k = 0; k < 3; ++k) {
        const QString texto = QLatin1String(kUnidades[k]);
        // Drawn as labels, but buttons, so that a keyboard or a screen reader can choose a unit too.
        QPushButton* etiqueta =
            Boton(cliente, QStringLiteral("lbl") + texto, texto, PxRect(kIzquierdas[k], 615, 360, 225));
        etiqueta->setFlat(true);
        // Tab can reach a unit, but a click does not move the focus, so the input keeps its caret.
        etiqueta->setFocusPolicy(Qt::TabFocus);
        connect(etiqueta, &QPushButton::clicked, this,
                [this, unidad = texto.toLower()] { CambiarUnidadAngular(unidad); });
        etiquetasUnidad_[k] = etiqueta;
    }
    // At build time the label marked is the unit saved in the program state.
    MarcarUnidadAngular(Estado().UnidadAngular());
}

QPushButton* frmCalculadora::Etiqueta(const QString& unidad) const {
    for (QPushButton* e : etiquetasUnidad_)
        if (e->text().compare(unidad, Qt::CaseInsensitive) == 0) return e;
    return nullptr;
}

void frmCalculadora::MarcarEtiqueta(QPushButton* etiqueta, bool marcada) {
    etiqueta->setFont(FuenteSansSerif(9.75, marcada));
    // A marked unit is bold and black; the others are plain and grey.
    Colorear(etiqueta, QColor(), marcada ? Qt::black : QColor(128, 128, 128));
}

void frmCalculadora::CambiarUnidadAngular(const QString& unidad) {
    calc_.CambiarUnidadAngular(unidad);
}

void frmCalculadora::MarcarUnidadAngular(const QString& unidad) {
    for (QPushButton* e : etiquetasUnidad_)
        MarcarEtiqueta(e, e->text().compare(unidad, Qt::CaseInsensitive) == 0);
}

} // namespace corvane
