// The menus, the label buttons and the language side of the main window: flag strip, language entries and the
// Internet entries.
#include "table/frmPrincipal.h"

#include "core/modValores.h"
#include "framework/Forma.h"
#include "framework/modAplicarTextos.h"
#include "framework/modBotones.h"
#include "framework/modComandos.h"
#include "framework/modEnlaces.h"
#include "framework/modFuentes.h"
#include "framework/modGanchos.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modRecursos.h"
#include "framework/modUnidades.h"
#include "framework/modVentanas.h"
#include "languages/DatosAutor.h"
#include "languages/EnlacesInternet.h"
#include "languages/modIdiomas.h"
#include "table/modVentanasIdioma.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace corvane {

namespace {

// Flag size and top offset in layout units. The language cursor is 610 units wide against a
// 580-unit flag, so it overhangs each flag by 30 units.
constexpr int kAnchoBandera = 580;
constexpr int kAltoBandera = 375;
constexpr int kArribaBandera = 52;

// The design text is a placeholder. Object names are how other code finds entries, as CrearVista
// does with "mnuHerramientas" and "mnuHerramientasSalir".
QAction* Entrada(QMenu* menu, const char* nombre, const char* diseno) {
    QAction* a = menu->addAction(QString::fromUtf8(diseno));
    a->setObjectName(QString::fromLatin1(nombre));
    return a;
}

// A name shown as it is: a "&" in it would mark a mnemonic.
QString SinMarcas(const QString& texto) {
    // Each "&" is doubled so Qt draws it literally: "R&D" shows as written instead of underlining
    // D.
    return QString(texto).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A flag whose picture cannot be read shows the language's name, on a button as wide as the name needs.
void PonerNombreEnBandera(QLabel* bandera, const QString& titulo) {
    // The pixmap is cleared before the text is set. The width only grows: the current width or the
    // text width plus 120 units, whichever is larger.
    bandera->setPixmap({});
    bandera->setText(titulo);
    bandera->setAlignment(Qt::AlignCenter);
    bandera->setFrameShape(QFrame::Box);
    bandera->setAutoFillBackground(true);
    QPalette paleta = bandera->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    paleta.setColor(QPalette::WindowText, Qt::black);
    bandera->setPalette(paleta);
    bandera->setFont(FuenteSansSerif(8.25));
    const int ancho = QFontMetrics(bandera->font()).horizontalAdvance(titulo) + Px(120);
    bandera->resize(std::max(bandera->width(), ancho), bandera->height());
}

// A window of another folder, from the registry: shown, brought forward and activated.
void Mostrar(QWidget* ventana) {
    // Entries of the Ventanas() registry may be null; then nothing happens.
    if (!ventana) return;
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

// Both the menu and its menuAction get the name, so findChild finds it as a QMenu and its entry
// can be told apart too.
QMenu* Submenu(QWidget* padre, const char* nombre, const char* diseno) {
    auto* m = new QMenu(QString::fromUtf8(diseno), padre);
    m->setObjectName(QString::fromLatin1(nombre));
    m->menuAction()->setObjectName(QString::fromLatin1(nombre));
    return m;
}

} // namespace

// Order matters. "Salir" comes last after a separator, and CrearVista inserts its colouring
// submenu and year entry before that separator by finding "Salir" by name. The menu bar reads
// Herramientas, Imprimir, Idiomas, Internet, Ayuda.
void frmPrincipal::CrearMenus() {
    QMenuBar* barra = menuBar();
    // Builds a slot that runs the command with an empty argument. Printing the table passes
    // ArgumentoFiltro instead, so the current filter goes with it.
    const auto comando = [](Comando indice) { return [indice] { EjecutarBoton(indice, QString()); }; };

    QMenu* herramientas = Submenu(barra, "mnuHerramientas", "Herramientas");
    barra->addMenu(herramientas);
    QMenu* tabla = Submenu(herramientas, "mnuHerramientasTabla", "Tabla periódica");
    herramientas->addMenu(tabla);
    connect(Entrada(tabla, "mnuTablaTemperatura", "Temperatura"), &QAction::triggered, this,
            comando(ComandoTemperatura));
    connect(Entrada(tabla, "mnuTablaLeyenda", "Leyenda"), &QAction::triggered, this, comando(ComandoLeyenda));
    connect(Entrada(herramientas, "mnuHerramientasAvanzados", "Datos avanzados"), &QAction::triggered, this,
            [this] { VerDatosAvanzados(ElementoMostrado()); });
    connect(Entrada(herramientas, "mnuHerramientasGraficas", "Gráficas"), &QAction::triggered, this,
            comando(ComandoGraficas));
    connect(Entrada(herramientas, "mnuHerramientasCalculadora", "Calculadora"), &QAction::triggered, this,
            comando(ComandoCalculadora));
    QAction* ecuaciones = Entrada(herramientas, "mnuHerramientasEcuaciones", "Ecuaciones qu\u00EDmicas");
    PonerTextoPropio(ecuaciones, "Ecuaciones qu\u00EDmicas", "Chemical equations");
    connect(ecuaciones, &QAction::triggered, this, [] { Mostrar(Ventanas().frmEcuaciones); });
    herramientas->addSeparator();
    connect(Entrada(herramientas, "mnuHerramientasSalir", "Salir"), &QAction::triggered, this,
            [this] { Salir(); });

    QMenu* imprimir = Submenu(barra, "mnuImprimir", "Imprimir");
    barra->addMenu(imprimir);
    connect(Entrada(imprimir, "mnuImprimirTabla", "Tabla periódica"), &QAction::triggered, this,
            [this] { EjecutarBoton(ComandoImprimirTabla, ArgumentoFiltro()); });
    connect(Entrada(imprimir, "mnuImprimirAvanzados", "Datos avanzados"), &QAction::triggered, this,
            [this] { VerDatosAvanzados(ElementoMostrado()); });
    connect(Entrada(imprimir, "mnuImprimirGraficas", "Gráficas"), &QAction::triggered, this,
            comando(ComandoGraficas));

    CrearMenuIdiomas();
    CrearMenuInternet();

    QMenu* ayuda = Submenu(barra, "mnuAyuda", "Ayuda");
    barra->addMenu(ayuda);
    connect(Entrada(ayuda, "mnuAyudaAyuda", "Ayuda"), &QAction::triggered, this, [this] { AbrirAyuda(); });
    connect(Entrada(ayuda, "mnuAyudaAcercaDe", "Acerca de Corvane"), &QAction::triggered, this,
            [] { Mostrar(Ventanas().frmAcercaDe); });
}

// The two start-up entries act as a pair. After either is chosen, marcar rereads
// CargarAlInicioActivo, so the ticks follow the stored state rather than the click.
void frmPrincipal::CrearMenuIdiomas() {
    mnuIdiomas_ = Submenu(menuBar(), "mnuIdiomas", "Idiomas");
    menuBar()->addMenu(mnuIdiomas_);
    mnuIdiomasCargarAlInicio_ = Entrada(mnuIdiomas_, "mnuIdiomasCargarAlInicio", "Cargar al inicio");
    mnuIdiomasNoCargarAlInicio_ = Entrada(mnuIdiomas_, "mnuIdiomasNoCargarAlInicio", "No cargar al inicio");
    for (QAction* a : {mnuIdiomasCargarAlInicio_, mnuIdiomasNoCargarAlInicio_})
        a->setCheckable(true);
    const auto marcar = [this] {
        mnuIdiomasCargarAlInicio_->setChecked(CargarAlInicioActivo());
        mnuIdiomasNoCargarAlInicio_->setChecked(!CargarAlInicioActivo());
    };
    marcar();
    connect(mnuIdiomasCargarAlInicio_, &QAction::triggered, this, [marcar] {
        ElegirCargarAlInicio();
        marcar();
    });
    connect(mnuIdiomasNoCargarAlInicio_, &QAction::triggered, this, [marcar] {
        ElegirNoCargarAlInicio();
        marcar();
    });
    mnuIdiomas_->addSeparator();
    // The built-in languages by their own names, then one entry per language file; the current one ticked.
    grupoIdiomas_ = new QActionGroup(this);
    // ExclusiveOptional lets every entry be unticked. MarcarIdiomaActual relies on that when no
    // entry matches IdiomaActual.
    grupoIdiomas_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // A built-in entry's title and data are both its language name, which MarcarIdiomaActual
    // compares directly with IdiomaActual.
    for (const QString& interno : {IdiomaEspanol, IdiomaIngles})
        EntradaIdioma("mnuIdiomasInterno", interno, interno);
    separadorArchivos_ = mnuIdiomas_->addSeparator();
    // Entry 0 starts with empty data, so it is never ticked. AgregarIdioma reuses it for the file
    // numbered 0.
    QAction* primera = EntradaIdioma("mnuIdiomasLista", QStringLiteral("..."), QString());
    primera->setProperty("Indice", 0);
    // Until a language file fills it, "..." would only repeat the built-in entries.
    primera->setVisible(false);
    separadorArchivos_->setVisible(false);
}

// The slot captures the entry itself and reads its data only when triggered, so text and data that
// AgregarIdioma sets later take effect.
QAction* frmPrincipal::EntradaIdioma(const char* nombre, const QString& titulo, const QString& dato) {
    QAction* entrada = mnuIdiomas_->addAction(titulo);
    entrada->setObjectName(QLatin1String(nombre));
    entrada->setData(dato);
    entrada->setCheckable(true);
    grupoIdiomas_->addAction(entrada);
    connect(entrada, &QAction::triggered, this, [this, entrada] { ElegirIdioma(entrada); });
    return entrada;
}

void frmPrincipal::CrearMenuInternet() {
    mnuInternet_ = Submenu(menuBar(), "mnuInternet", "Recursos en Internet");
    menuBar()->addMenu(mnuInternet_);
    QAction* primera = Entrada(mnuInternet_, "mnuInternetLista", "...");
    primera->setProperty("Indice", 0);
    connect(primera, &QAction::triggered, this, [this, primera] { AbrirEnlace(primera); });
    // Links are inserted before this separator, which keeps the suggestions entry last.
    separadorInternet_ = mnuInternet_->addSeparator();
    mnuInternetSugerir_ = Entrada(mnuInternet_, "mnuInternetSugerir", NombreFabricante.toUtf8().constData());
    connect(mnuInternetSugerir_, &QAction::triggered, this,
            [] { EnviarCorreo(CorreoFabricante, QStringLiteral("Corvane"), QStringLiteral("...")); });
}

void frmPrincipal::CrearBotones(QWidget* cliente) {
    struct Boton {
        Comando indice;
        int numeroTexto;
        TipoBoton tipo;
        int izquierda;
        int arriba;
    };
    // Positions are layout units. Every button gets a callable that returns the filter index, so
    // it can read the index current when it is called.
    static constexpr Boton kBotones[] = {
        {ComandoTemperatura, 98, TipoBoton::Normal, 720, 5640},
        {ComandoLeyenda, 100, TipoBoton::Normal, 2880, 5640},
        {ComandoGraficas, 101, TipoBoton::Normal, 5040, 5640},
        {ComandoCalculadora, 150, TipoBoton::Normal, 7200, 5640},
        {ComandoImprimirTabla, 99, TipoBoton::Normal, 9420, 540},
        {ComandoColaborar, 96, TipoBoton::Especial, 240, 6195},
    };
    for (const Boton& b : kBotones)
        CrearBoton(cliente, b.indice, b.numeroTexto, b.tipo, b.izquierda, b.arriba, AnchoBoton,
                   [this] { return ArgumentoFiltro(); });
}

void frmPrincipal::CrearTiraIdiomas(QWidget* cliente) {
    picBotonesIdiomas_ = new QWidget(cliente);
    picBotonesIdiomas_->setObjectName(QStringLiteral("picBotonesIdiomas"));
    // The strip spans the window's width. The cursor shape stays hidden until MarcarBanderaDe
    // finds the flag in use.
    picBotonesIdiomas_->setGeometry(PxRect(0, 0, 11535, 480));

    picBotonesIdiomas_->setAutoFillBackground(true);
    QPalette paleta = picBotonesIdiomas_->palette();
    paleta.setColor(QPalette::Window, QColor(200, 201, 203));
    picBotonesIdiomas_->setPalette(paleta);

    shpIdiomaCursor_ = new Forma(picBotonesIdiomas_, QColor(238, 204, 255), QColor(96, 96, 255));
    shpIdiomaCursor_->setObjectName(QStringLiteral("shpIdiomaCursor"));
    shpIdiomaCursor_->setGeometry(PxRect(0, 0, 610, 485));
    NombrarPropio(shpIdiomaCursor_, "Idioma elegido", "Chosen language");
    shpIdiomaCursor_->hide();

    // Flag 0 is a template: AgregarIdioma copies its object name and cursor onto every new flag.
    auto* cero = new QLabel(picBotonesIdiomas_);
    cero->setObjectName(QStringLiteral("imgIdiomas"));
    cero->setProperty("Indice", 0);
    cero->setGeometry(PxRect(0, kArribaBandera, kAnchoBandera, kAltoBandera));
    cero->setScaledContents(true);
    cero->setCursor(CursorMano());
    cero->installEventFilter(this);
    cero->hide();
}

// Looks through the flags by their "Indice" property and returns null when none has index `k`.
QLabel* frmPrincipal::Bandera(int k) const {
    for (QLabel* l : picBotonesIdiomas_->findChildren<QLabel*>(QStringLiteral("imgIdiomas")))
        if (l->property("Indice").toInt() == k) return l;
    return nullptr;
}

void frmPrincipal::AgregarIdioma(const ArchivoIdioma& archivo) {
    // A language file without a flag picture gets only a menu entry.
    if (!archivo.bandera.isEmpty()) {
        // File number 0 reuses the template label; any other number gets a new label.
        QLabel* bandera = archivo.numero == 0 ? Bandera(0) : nullptr;
        if (!bandera) {
            QLabel* cero = Bandera(0);
            bandera = new QLabel(picBotonesIdiomas_);
            bandera->setObjectName(cero->objectName());
            bandera->setProperty("Indice", archivo.numero);
            bandera->setScaledContents(true);
            bandera->setCursor(cero->cursor());
            bandera->installEventFilter(this);
        }
        // Position 0 starts the row again at x 0. Each later flag starts one pixel after the
        // previous flag's right edge.
        if (archivo.posicionBandera == 0) siguienteBandera_ = 0;
        bandera->setGeometry(siguienteBandera_, Px(kArribaBandera), Px(kAnchoBandera), Px(kAltoBandera));
        const QPixmap dibujo(archivo.bandera);
        if (dibujo.isNull())
            PonerNombreEnBandera(bandera, archivo.titulo);
        else
            bandera->setPixmap(dibujo);
        // Taken from the geometry because PonerNombreEnBandera may have widened the label.
        siguienteBandera_ = bandera->geometry().right() + 1;
        // "Tag" holds the path that PulsarBandera hands to CambiarIdioma. "Nombre" is what
        // MarcarBanderaDe compares.
        bandera->setProperty("Tag", archivo.ruta);
        bandera->setProperty("Nombre", archivo.nombre);
        bandera->setToolTip(archivo.titulo);
        NombrarPropio(bandera, "Idioma %1", "Language %1", archivo.titulo);
        bandera->show();
    }

    QAction* entrada = nullptr;
    // A file added again updates the entry with the same index instead of adding another; the last
    // match wins.
    for (QAction* a : mnuIdiomas_->actions())
        if (a->objectName() == QLatin1String("mnuIdiomasLista") &&
            a->property("Indice").toInt() == archivo.numero)
            entrada = a;
    if (!entrada) {
        entrada = EntradaIdioma("mnuIdiomasLista", QString(), QString());
        entrada->setProperty("Indice", archivo.numero);
    }
    entrada->setText(SinMarcas(archivo.titulo));
    entrada->setData(archivo.ruta);
    entrada->setProperty("Nombre", archivo.nombre);
    entrada->setVisible(true);
    // The separator appears once any language file has an entry.
    separadorArchivos_->setVisible(true);
}

void frmPrincipal::MarcarBanderaDe(const QString& nombre) {
    QList<QLabel*> banderas = picBotonesIdiomas_->findChildren<QLabel*>(QStringLiteral("imgIdiomas"));
    // Sorting by index means that when flags share a name, the lowest index is marked.
    std::sort(banderas.begin(), banderas.end(), [](QLabel* a, QLabel* b) {
        return a->property("Indice").toInt() < b->property("Indice").toInt();
    });
    for (QLabel* b : banderas) {
        if (!b->property("Nombre").isValid() || b->property("Nombre").toString() != nombre) continue;
        // The cursor starts at the flag's left edge, overhangs it by 30 units and is lowered
        // beneath the flags. When no flag matches, as with a built-in language, it is hidden.
        shpIdiomaCursor_->setGeometry(b->x(), 0, b->width() + Px(610) - Px(kAnchoBandera), Px(485));
        shpIdiomaCursor_->show();
        shpIdiomaCursor_->lower();
        return;
    }
    shpIdiomaCursor_->hide();
}

void frmPrincipal::MarcarIdiomaActual() {
    for (QAction* a : grupoIdiomas_->actions()) {
        const QString dato = a->data().toString();
        const bool interno = a->objectName() == QLatin1String("mnuIdiomasInterno");
        // File entries match by file name alone, built-in entries by their name. An entry with
        // empty data is never ticked.
        const bool actual = !dato.isEmpty() && (interno ? dato : QFileInfo(dato).fileName()) == IdiomaActual;
        a->setChecked(actual);
    }
}

void frmPrincipal::TomarIdioma() {
    RefrescarNombreDatos();
    lblTraductor_->setText(CreditoTraductor());
    MarcarIdiomaActual();
    MostrarEnlacesInternet();
}

// The flag and the menu entry of the language in use, once the switch is over: a refused file leaves the one
// the user had.
void frmPrincipal::PulsarBandera(QLabel* bandera) {
    // The flag's "Tag" is the language file's path.
    MarcarBandera(bandera->property("Nombre").toString());
    CambiarIdioma(bandera->property("Tag").toString());
    MarcarBanderaDe(NombreBanderaActual());
    MarcarIdiomaActual();
}

void frmPrincipal::ElegirIdioma(QAction* entrada) {
    MarcarBandera(entrada->property("Nombre").toString());
    // Built-in entries switch by language name, file entries by path. Built-in entries have no
    // "Nombre", so MarcarBandera gets an empty name.
    if (entrada->objectName() == QLatin1String("mnuIdiomasInterno"))
        CambiarIdiomaInterno(entrada->data().toString());
    else
        CambiarIdioma(entrada->data().toString());
    MarcarBanderaDe(NombreBanderaActual());
    MarcarIdiomaActual();
}

// The menu mirrors EnlacesInternet: entry 0 kept, the others made again.
void frmPrincipal::MostrarEnlacesInternet() {
    QAction* primera = nullptr;
    for (QAction* a : mnuInternet_->actions()) {
        if (a->objectName() != QLatin1String("mnuInternetLista")) continue;
        if (a->property("Indice").toInt() == 0) {
            primera = a;
            continue;
        }
        mnuInternet_->removeAction(a);
        a->deleteLater();
    }
    // Entry 0 takes the first link and each further link gets a new entry. With no links, entry 0
    // keeps whatever text it had.
    for (qsizetype i = 0; i < EnlacesInternet.size(); ++i) {
        QAction* entrada = primera;
        if (i > 0) {
            entrada = new QAction(mnuInternet_);
            entrada->setObjectName(QStringLiteral("mnuInternetLista"));
            entrada->setProperty("Indice", static_cast<int>(i));
            mnuInternet_->insertAction(separadorInternet_, entrada);
            connect(entrada, &QAction::triggered, this, [this, entrada] { AbrirEnlace(entrada); });
        }
        entrada->setText(EnlacesInternet[i].titulo);
        entrada->setData(EnlacesInternet[i].direccion);
    }
    mnuInternetSugerir_->setText(TituloSugerencias);
}

void frmPrincipal::AbrirEnlace(QAction* entrada) {
    // The link is rebuilt from the entry's text and data. AccionDe decides whether to do nothing,
    // open the web address or write a mail.
    const EnlaceInternet enlace{entrada->text(), entrada->data().toString()};
    switch (AccionDe(enlace)) {
    case AccionEnlace::Ninguna:
        break;
    case AccionEnlace::Abrir:
        AbrirWeb(enlace.direccion);
        break;
    case AccionEnlace::Correo:
        EnviarCorreo(enlace.direccion, QString(), QString());
        break;
    }
}

void frmPrincipal::AbrirAyuda() {
    // The qualifier calls the free function, not this member.
    corvane::AbrirAyuda();
}

} // namespace corvane
