// The main window's colouring by a property and its year view: the menu entries, the cells' colours and
// names, the title, and the table as a picture for the clipboard.
#include "table/frmPrincipal.h"

#include "core/EstadoPrograma.h"
#include "core/modValores.h"
#include "framework/modAplicarTextos.h"
#include "framework/modComandos.h"
#include "framework/modFuentes.h"
#include "framework/modGanchos.h"
#include "framework/modMarco.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modUnidades.h"
#include "framework/modVentanas.h"
#include "table/BarraEscala.h"
#include "table/TecladoTabla.h"
#include "table/modColores.h"
#include "table/modFiltro.h"
#include "table/modTablaEnAnio.h"
#include "table/modVistaTabla.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace corvane {

namespace {

QColor AColor(ColorRGB c) {
    return {c.r, c.g, c.b};
}

// Height of the strips the picture of the table adds, in layout units.
constexpr int kAltoEscalaImagen = 1200;
constexpr int kAltoAnioImagen = 480;

} // namespace

void frmPrincipal::CrearVista() {
    tituloBase_ = windowTitle();
    QMenu* herramientas = menuBar()->findChild<QMenu*>(QStringLiteral("mnuHerramientas"));
    QAction* salir = herramientas->findChild<QAction*>(QStringLiteral("mnuHerramientasSalir"));
    const QList<QAction*> entradas = herramientas->actions();
    const qsizetype lugar = entradas.indexOf(salir);
    // Before the line above "Salir".
    QAction* antes = lugar > 0 ? entradas[lugar - 1] : salir;

    mnuColorear_ = new QMenu(herramientas);
    mnuColorear_->setObjectName(QStringLiteral("mnuColorear"));
    mnuColorear_->menuAction()->setObjectName(QStringLiteral("mnuColorear"));
    PonerTextoPropio(mnuColorear_->menuAction(), "Colorear por", "Colour by");
    herramientas->insertMenu(antes, mnuColorear_);
    grupoColores_ = new QActionGroup(this);
    for (const DatosPropiedadColor& datos : PropiedadesColor) {
        const QString clave = QString::fromLatin1(datos.clave);
        QAction* a = mnuColorear_->addAction(QString());
        a->setObjectName(QStringLiteral("mnuColorear") + clave);
        a->setData(clave);
        a->setCheckable(true);
        PonerTextoPropio(a, datos.espanol, datos.ingles);
        grupoColores_->addAction(a);
        connect(a, &QAction::triggered, this, [this, clave] { ElegirColoreado(clave); });
        // The character's own colours stand apart from the palette's.
        if (datos.propiedad == PropiedadColor::Caracter) mnuColorear_->addSeparator();
    }

    mnuAnio_ = new QAction(herramientas);
    mnuAnio_->setObjectName(QStringLiteral("mnuHerramientasAnio"));
    mnuAnio_->setCheckable(true);
    PonerTextoPropio(mnuAnio_, "Tabla en el a\u00F1o\u2026", "Table in the year\u2026");
    herramientas->insertAction(antes, mnuAnio_);
    connect(mnuAnio_, &QAction::triggered, this, [this](bool marcada) {
        QWidget* anio = Ventanas().frmAnioTabla;
        if (!anio) {
            mnuAnio_->setChecked(false);
            return;
        }
        if (marcada) {
            anio->show();
            anio->raise();
            anio->activateWindow();
        } else {
            anio->hide();
        }
    });

    if (QMenu* imprimir = menuBar()->findChild<QMenu*>(QStringLiteral("mnuImprimir"))) {
        QAction* copiar = imprimir->addAction(QString());
        copiar->setObjectName(QStringLiteral("mnuImprimirCopiarTabla"));
        copiar->setShortcut(QKeySequence::Copy);
        PonerTextoPropio(copiar, "Copiar imagen de la tabla", "Copy picture of the table");
        connect(copiar, &QAction::triggered, this, [this] { CopiarTabla(); });
    }

    const EstadoPrograma* estado = &Estado();
    connect(estado, &EstadoPrograma::ColoreadoCambiado, this, [this] { Recolorear(); });
    connect(estado, &EstadoPrograma::AnioTablaCambiado, this, [this](int anio) {
        mnuAnio_->setChecked(anio != 0);
        TitularVentana();
        Recolorear();
    });
    // Melting and boiling points change with the unit; names and the title with the language; the cells
    // themselves with the table.
    connect(estado, &EstadoPrograma::UnidadCambiada, this, [this] { Recolorear(); });
    connect(estado, &EstadoPrograma::TablaCambiada, this, [this] { Recolorear(); });
    connect(estado, &EstadoPrograma::IdiomaCambiado, this, [this] {
        TitularVentana();
        Recolorear();
    });
    coloreado_ = ColoreadoEnVista(); // the cells take it when they are prepared
    const QString clave = ClavePropiedadColor(PropiedadColorDeClave(Estado().Coloreado()));
    for (QAction* a : grupoColores_->actions())
        a->setChecked(a->data().toString() == clave);
}

void frmPrincipal::ElegirColoreado(const QString& clave) {
    Estado().FijarColoreado(clave);
    GuardarColoreadoOpciones(clave, ArchivoOpciones);
    // The scale opens with the property, in the legend beside the table.
    if (PropiedadColorDeClave(clave) != PropiedadColor::Caracter) EjecutarBoton(ComandoLeyenda);
}

// The colours of the state's property over the cells, and the data box's name band in them.
void frmPrincipal::Recolorear() {
    coloreado_ = ColoreadoEnVista();
    const QString clave = ClavePropiedadColor(PropiedadColorDeClave(Estado().Coloreado()));
    for (QAction* a : grupoColores_->actions())
        a->setChecked(a->data().toString() == clave);
    // The filter shows cells again, also those the year view hid; MostrarCeldas hides the unknown ones on
    // top.
    FiltrarCeldas(CeldasPrincipal, std::max(0, cboFiltro_->currentIndex()));
    MostrarCeldas();
    if (!lblDatosNumero_->text().isEmpty()) LlenarDatos(ElementoMostrado());
}

void frmPrincipal::OcultarFueraDelAnio() {
    if (const int anio = Estado().AnioTabla(); anio > 0)
        OcultarDesconocidos(CeldasPrincipal, ConocidosEn(anio));
}

// The cell's two colours: its character and state, or those of the property colouring it. CeldasPrincipal
// keeps the character and state colours, which the filter compares.
void frmPrincipal::PintarCelda(int n) {
    QLabel* celda = lbl_[n];
    QBrush fondo;
    QColor letra;
    if (coloreado_) {
        const CeldaColoreada& c = coloreado_->celda[n];
        fondo = c.sinValor ? BrochaSinValor() : QBrush(AColor(c.fondo));
        letra = AColor(c.letra);
    } else {
        fondo = QBrush(AColor(CeldasPrincipal.celda[n].fondo));
        letra = AColor(CeldasPrincipal.celda[n].letra);
    }
    QPalette paleta = celda->palette();
    if (paleta.brush(QPalette::Window) != fondo || paleta.color(QPalette::WindowText) != letra) {
        paleta.setBrush(QPalette::Window, fondo);
        paleta.setColor(QPalette::WindowText, letra);
        celda->setPalette(paleta);
    }
}

// A screen reader reads each cell's value after its name while a property colours it: "Fe, Iron, 7.86 g/cm3".
void frmPrincipal::NombrarCeldas() {
    for (int n = 1; n <= NumeroElementos; ++n) {
        QLabel* celda = lbl_[n];
        if (!celda) continue;
        QString nombre = NombreCelda(n);
        if (coloreado_)
            nombre += QStringLiteral(", ") + TextoValorColor(coloreado_->propiedad, TablaElementos[n]);
        if (celda->accessibleName() != nombre) celda->setAccessibleName(nombre);
    }
    if (QLabel* actual = Celda(teclado_->Actual());
        actual && teclado_->accessibleName() != actual->accessibleName())
        teclado_->setAccessibleName(actual->accessibleName());
}

void frmPrincipal::TitularVentana() {
    const int anio = Estado().AnioTabla();
    setWindowTitle(anio > 0 ? tituloBase_ + QStringLiteral(" - ") + TituloAnio(anio) : tituloBase_);
}

QPixmap frmPrincipal::ImagenTabla() const {
    const QPixmap tabla = cliente_->grab();
    const qreal escala = tabla.devicePixelRatio();
    const QString anio = TituloAnio(Estado().AnioTabla());
    const int altoAnio = anio.isEmpty() ? 0 : Px(kAltoAnioImagen);
    const int altoEscala = coloreado_ ? Px(kAltoEscalaImagen) : 0;
    const QSize tamano(cliente_->width(), altoAnio + cliente_->height() + altoEscala);
    QPixmap imagen(tamano * escala);
    imagen.setDevicePixelRatio(escala);
    imagen.fill(ColorFondoVentana);
    QPainter p(&imagen);
    if (altoAnio > 0) {
        p.setFont(Fuente(QStringLiteral("Times New Roman"), 14.25, true));
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, tamano.width(), altoAnio), Qt::AlignCenter, anio);
    }
    p.drawPixmap(0, altoAnio, tabla);
    if (coloreado_) {
        const QRect lugar(Px(600), altoAnio + cliente_->height() + Px(60), tamano.width() - Px(1200),
                          altoEscala - Px(120));
        PintarEscala(p, lugar, *coloreado_, Qt::Horizontal);
    }
    return imagen;
}

void frmPrincipal::CopiarTabla() {
    PonerImagenEnPortapapeles(this, ImagenTabla());
}

} // namespace corvane
