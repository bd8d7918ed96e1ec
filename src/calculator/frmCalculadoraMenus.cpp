// The calculator's menus: Archivo, Herramientas, Ver and Ayuda.
#include "calculator/frmCalculadora.h"

#include "calculator/modCalculadora.h"
#include "framework/EntradaTablaActual.h"
#include "framework/modAplicarTextos.h"
#include "framework/modComandos.h"
#include "framework/modEnlaces.h"
#include "framework/modGanchos.h"
#include "framework/modVentanas.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace corvane {

namespace {

// Entries carry object names for EtiquetarMenus and the tests, and their design captions until a language
// gives them their texts.
QAction* Entrada(QMenu* menu, const char* nombre, const char* diseno, bool marcable = false) {
    // The design caption is set here and can be replaced later when a language is applied.
    QAction* a = menu->addAction(QString::fromUtf8(diseno));
    a->setObjectName(QString::fromLatin1(nombre));
    // Plain entries pass false and stay uncheckable; only Recalcular, the lists, Primer plano and
    // Elementos are ticked.
    a->setCheckable(marcable);
    return a;
}

QMenu* Menu(QMenuBar* barra, const char* nombre, const char* diseno) {
    auto* m = new QMenu(QString::fromUtf8(diseno), barra);
    m->setObjectName(QString::fromLatin1(nombre));
    // The menu and its action in the bar carry the same name, so a lookup by name finds either
    // one.
    m->menuAction()->setObjectName(QString::fromLatin1(nombre));
    barra->addMenu(m);
    return m;
}

} // namespace

void frmCalculadora::CrearMenus() {
    QMenuBar* barra = menuBar();

    QMenu* archivo = Menu(barra, "mnuArchivo", "Archivo");
    connect(Entrada(archivo, "mnuArchivoCargar", "Cargar operaciones"), &QAction::triggered, this,
            [this] { CargarOperaciones(); });
    connect(Entrada(archivo, "mnuArchivoGuardar", "Guardar operaciones"), &QAction::triggered, this,
            [this] { GuardarOperaciones(); });
    mnuArchivoRecalcular_ = Entrada(archivo, "mnuArchivoRecalcular", "Recalcular al cargar", true);
    // Ticked from the start, so the menu matches a store that recalculates on loading by default.
    mnuArchivoRecalcular_->setChecked(true);
    connect(mnuArchivoRecalcular_, &QAction::triggered, this, [this] {
        calc_.AlternarRecalcular();
        // Qt has already flipped the tick, so it is set again from the store and always shows what
        // AlternarRecalcular left.
        mnuArchivoRecalcular_->setChecked(calc_.RecalcularAlCargar);
    });
    archivo->addSeparator();
    connect(Entrada(archivo, "mnuArchivoColeccion", "Cargar colección"), &QAction::triggered, this,
            [this] { CargarColeccion(); });
    archivo->addSeparator();
    connect(Entrada(archivo, "mnuArchivoSalir", "Salir"), &QAction::triggered, this, [this] { SalirMenu(); });

    QMenu* herramientas = Menu(barra, "mnuHerramientas", "Herramientas");
    // Each tool opens its window first and then places it with MostrarSobreCalculadora.
    connect(Entrada(herramientas, "mnuHerramientasTabla", "Tabla periódica"), &QAction::triggered, this, [] {
        MostrarTablaPeriodica();
        MostrarSobreCalculadora(Ventanas().frmPrincipal);
    });
    connect(Entrada(herramientas, "mnuHerramientasAvanzados", "Datos avanzados"), &QAction::triggered, this,
            [] {
                VerDatosAvanzados(1);
                MostrarSobreCalculadora(Ventanas().frmAvanzado);
            });
    connect(Entrada(herramientas, "mnuHerramientasGraficas", "Gráficas"), &QAction::triggered, this, [] {
        EjecutarBoton(ComandoGraficas, QString());
        MostrarSobreCalculadora(Ventanas().frmGraficas);
    });
    QAction* ecuaciones = Entrada(herramientas, "mnuHerramientasEcuaciones", "Ecuaciones qu\u00EDmicas");
    // This entry gets its caption in both languages here, unlike the other entries, which wait for
    // a language.
    PonerTextoPropio(ecuaciones, "Ecuaciones qu\u00EDmicas", "Chemical equations");
    connect(ecuaciones, &QAction::triggered, this, [] { MostrarSobreCalculadora(Ventanas().frmEcuaciones); });
    // Adds its entry at the end of Herramientas, after Ecuaciones.
    AgregarEntradaTablaActual(herramientas);

    QMenu* ver = Menu(barra, "mnuVer", "Ver");
    mnuVerPrimerPlano_ = Entrada(ver, "mnuVerPrimerPlano", "En primer plano", true);
    mnuVerPrimerPlano_->setChecked(true);
    // The new tick goes straight to CambiarPrimerPlano; the entry starts ticked.
    connect(mnuVerPrimerPlano_, &QAction::triggered, this, [](bool marcado) { CambiarPrimerPlano(marcado); });
    ver->addSeparator();
    static const char* const kListas[] = {"Constantes", "Funciones", "Colecciones"};
    for (int j = 0; j <= 2; ++j) {
        // Created without a name, then named by index: "Funciones" becomes mnuVerFunciones1, the
        // same index that optFunciones_ and MarcarLista use.
        mnuVerFunciones_[j] = Entrada(ver, "", kListas[j], true);
        mnuVerFunciones_[j]->setObjectName(QStringLiteral("mnuVerFunciones%1").arg(j));
        // The entry flips its tick before this runs: a tick now means it was not ticked.
        connect(mnuVerFunciones_[j], &QAction::triggered, this, [j](bool marcado) {
            if (marcado)
                SeleccionarLista(j);
            else
                CerrarEditor();
        });
    }
    ver->addSeparator();
    mnuVerElementos_ = Entrada(ver, "mnuVerElementos", "Elementos", true);
    connect(mnuVerElementos_, &QAction::triggered, this,
            [](bool marcado) { CambiarSelectorElementos(marcado); });

    QMenu* ayuda = Menu(barra, "mnuAyuda", "Ayuda");
    connect(Entrada(ayuda, "mnuAyudaAyuda", "Ayuda"), &QAction::triggered, this, [] { AbrirAyuda(); });
    ayuda->addSeparator();
    connect(Entrada(ayuda, "mnuAyudaAcercaDe", "Acerca de Corvane"), &QAction::triggered, this,
            [] { MostrarSobreCalculadora(Ventanas().frmAcercaDe); });
}

void frmCalculadora::FijarRecalcular(bool recalcular) {
    // Sets the store and the tick directly, without AlternarRecalcular, for a value that comes
    // from outside the menu.
    calc_.RecalcularAlCargar = recalcular;
    mnuArchivoRecalcular_->setChecked(recalcular);
}

} // namespace corvane
