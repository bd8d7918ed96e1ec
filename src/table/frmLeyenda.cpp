/*
 * Builds the legend window, whose controls are made by a deferred builder: two group boxes
 * described by the kGrupos table, a return button and the scale bar. Each group box holds four
 * rows, each made of a black-bordered swatch, a colour-word label and a class-name label, all
 * placed in layout units relative to the box.
 */
#include "table/frmLeyenda.h"

#include "framework/Forma.h"
#include "framework/InteriorDiferido.h"
#include "framework/modAplicarTextos.h"
#include "framework/modBotones.h"
#include "framework/modControles.h"
#include "framework/modFuentes.h"
#include "framework/modMarco.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modUnidades.h"
#include "framework/modVentanas.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace corvane {

namespace {

struct Fila {
    QColor muestra;
    int color; // text number of the colour word
    int clase; // text number of the class name
};

struct Grupo {
    const char* nombre;
    // Prefix of the swatch object names, which get the row index appended: "shpEstado0" to
    // "shpEstado3".
    const char* muestras;
    int titulo;
    // Top of the group box in layout units; the second box starts at 2640, below the first box's
    // end at 360 + 2055 = 2415.
    int arriba;
    Fila filas[4];
};

const Grupo kGrupos[] = {
    {"fraEstado",
     "shpEstado",
     76,
     360,
     {{QColor(255, 255, 255), 132, 122},
      {QColor(0, 0, 255), 133, 123},
      {QColor(0, 0, 0), 134, 124},
      {QColor(125, 125, 125), 135, 125}}},
    {"fraCaracter",
     "shpCaracter",
     81,
     2640,
     {{QColor(65, 254, 65), 128, 118},
      {QColor(254, 225, 68), 129, 119},
      {QColor(255, 102, 102), 130, 120},
      {QColor(117, 175, 255), 131, 121}}},
};

constexpr int kIzquierdaGrupo = 360;
constexpr int kAnchoGrupo = 3375;
constexpr int kAltoGrupo = 2055;
constexpr int kArribaFilas[] = {360, 720, 1080, 1440};
constexpr int kLadoMuestra = 255;
constexpr int kAltoRotulo = 255;

// The class label runs from 1680 to 120 units short of the box's right edge, so it is 3375 - 1680
// - 120 = 1575 wide. Labels are named by their text numbers, such as "lblColor132".
void CrearGrupo(QWidget* ventana, const Grupo& g) {
    auto* marco = new QGroupBox(ventana);
    marco->setObjectName(QLatin1String(g.nombre));
    marco->setGeometry(PxRect(kIzquierdaGrupo, g.arriba, kAnchoGrupo, kAltoGrupo));
    marco->setFont(FuenteSansSerif());
    PonerNumeroTexto(marco, g.titulo);
    marco->setTitle(Texto(g.titulo));
    const QFont fuente = FuenteSansSerif();
    for (int i = 0; i < 4; ++i) {
        const Fila& f = g.filas[i];
        const int arriba = kArribaFilas[i];
        auto* muestra = new Forma(marco, f.muestra, Qt::black);
        muestra->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(g.muestras)).arg(i));
        muestra->setGeometry(PxRect(360, arriba, kLadoMuestra, kLadoMuestra));
        NombrarConTexto(muestra, f.color);
        CrearRotulo(marco, QStringLiteral("lblColor%1").arg(f.color), PxRect(720, arriba, 960, kAltoRotulo),
                    fuente, Qt::black, f.color);
        CrearRotulo(marco, QStringLiteral("lblClase%1").arg(f.clase),
                    PxRect(1680, arriba, kAnchoGrupo - 1680 - 120, kAltoRotulo), fuente, Qt::black, f.clase);
    }
}

} // namespace

frmLeyenda::frmLeyenda(QWidget* padre) : QWidget(padre, BanderasVentanaHerramienta()) {
    setObjectName(QStringLiteral("frmLeyenda"));
    setFixedSize(PxTamano(4185, 5520));
    PonerNumeroTexto(this, 100);
    setWindowTitle(Texto(100));
    new InteriorDiferido(this, [this] {
        for (const Grupo& g : kGrupos)
            CrearGrupo(this, g);
        CrearBoton(this, ComandoVolverLeyenda, 26, TipoBoton::Normal, 1200, 4800);
        // Must follow the groups: its refresh finds them by name so it can hide them while a
        // property colours the table.
        CrearEscala();
    });
    SeguirIdioma(this);
    OcultarAlCerrar(this);
    Ventanas().frmLeyenda = this;
}

void frmLeyenda::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The panel's inner area is inset 120 layout units on every side.
    PintarPanel(p, rect(), rect().adjusted(Px(120), Px(120), -Px(120), -Px(120)));
}

} // namespace corvane
