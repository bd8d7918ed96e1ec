#include "app/modArranque.h"

#include "analysis/frmAvanzado.h"
#include "analysis/frmGraficas.h"
#include "analysis/modComposicion.h"
#include "analysis/modImprimirTabla.h"
#include "app/modMenus.h"
#include "calculator/frmCalculadora.h"
#include "calculator/frmEcuaciones.h"
#include "calculator/frmElementos.h"
#include "calculator/frmFunciones.h"
#include "calculator/modCalculadora.h"
#include "core/EstadoPrograma.h"
#include "core/TablaElementos.h"
#include "core/modValores.h"
#include "credits/frmAcercaDe.h"
#include "credits/modQuillmara.h"
#include "framework/modFuentes.h"
#include "framework/modGanchos.h"
#include "framework/modRecursos.h"
#include "framework/modSalida.h"
#include "framework/modVentanas.h"
#include "languages/modIdiomas.h"
#include "table/frmAnioTabla.h"
#include "table/frmCargando.h"
#include "table/frmLeyenda.h"
#include "table/frmPrincipal.h"
#include "table/modVentanasIdioma.h"
#include "table/modVistaTabla.h"
#include "temperature/frmTemperatura.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QTextStream>

#include <exception>
#include <initializer_list>

namespace corvane {

namespace {

frmPrincipal* Principal() {
    return qobject_cast<frmPrincipal*>(Ventanas().frmPrincipal.data());
}

void Barra(int porcentaje) {
    if (auto* splash = qobject_cast<frmCargando*>(Ventanas().frmCargando.data()))
        splash->RefreshBar(porcentaje);
}

// A step that does `hacer` (when given), then moves the bar to each of `barra` in turn; when `hacer` fails
// the bar stays where it was.
PasoArranque Paso(const char* nombre, std::function<void()> hacer, std::initializer_list<int> barra = {}) {
    return {QString::fromLatin1(nombre), [hacer = std::move(hacer), barra = std::vector<int>(barra)] {
                if (hacer) hacer();
                for (int porcentaje : barra)
                    Barra(porcentaje);
            }};
}

QRect Pantalla(const QWidget* ventana) {
    const QScreen* s = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect();
}

// Fonts and icon come before any window is built.
void PrepararAplicacion() {
    SustituirFuentes();
    QApplication::setWindowIcon(IconoPrograma());
}

// How windows of different folders reach each other, set before any of them is built.
void ConectarVentanas() {
    EstablecerConstructorLogo(
        [](QWidget* ventana, int izquierda, int arriba) { MostrarLogo(ventana, izquierda, arriba); });
    InstalarImprimirTabla();
    EstablecerCopiaImagen(CopiarImagen);
    EstablecerMostrarTablaPeriodica([] {
        if (frmPrincipal* p = Principal()) {
            p->PrimeraPintura();
            p->show();
            p->raise();
            p->activateWindow();
        }
    });
}

// Every window once, hidden; a window that fails to build is left out and the others still come.
void CargarVentanas() {
    EjecutarPasos({
        Paso("frmPrincipal", [] { new frmPrincipal; }),
        Paso("frmAvanzado", [] { new frmAvanzado; }),
        Paso("frmGraficas", [] { new frmGraficas; }),
        Paso("barra", {}, {15}),
        Paso("frmCalculadora", [] { new frmCalculadora; }),
        Paso("frmFunciones", [] { new frmFunciones; }),
        Paso("frmElementos", [] { new frmElementos; }),
        Paso("frmEcuaciones", [] { new frmEcuaciones; }),
        Paso("barra", {}, {20}),
        Paso("frmTemperatura", [] { new frmTemperatura; }),
        Paso("frmLeyenda", [] { new frmLeyenda; }),
        Paso("frmAcercaDe", [] { new frmAcercaDe; }),
        Paso("frmAnioTabla", [] { new frmAnioTabla; }),
    });
}

void PrepararCeldas() {
    if (frmPrincipal* p = Principal()) p->PrepararCeldas();
}

void LlenarFiltro() {
    if (frmPrincipal* p = Principal()) p->LlenarFiltro();
}

// The property lists of the data sheet and of the element picker.
void LlenarListasPropiedades() {
    if (frmElementos* selector = Elementos()) selector->LlenarPropiedades();
    if (auto* avanzado = qobject_cast<frmAvanzado*>(Ventanas().frmAvanzado.data()))
        avanzado->PrepararListasPropiedades();
}

// A hidden window's layout waits for the window's first show to give it its size: the calculator is placed,
// and its companions against it, by the size it will show with.
QRect MarcoCalculadora(QWidget* calculadora) {
    if (QLayout* disposicion = calculadora->layout()) disposicion->activate();
    return calculadora->frameGeometry();
}

// A fifth of the free width from the left, centred vertically.
void ColocarCalculadora() {
    QWidget* calculadora = Ventanas().frmCalculadora;
    if (!calculadora) return;
    const QRect pantalla = Pantalla(calculadora);
    const QRect marco = MarcoCalculadora(calculadora);
    calculadora->move(pantalla.left() + (pantalla.width() - marco.width()) / 5,
                      pantalla.top() + (pantalla.height() - marco.height()) / 2);
}

void MostrarPrimeraVentana(const QString& linea) {
    QWidget* calculadora = Ventanas().frmCalculadora;
    if (ModoCalculadora(linea) && calculadora) {
        calculadora->show();
        SoloCalculadora = true;
        return;
    }
    if (ModoCalculadora(linea))
        QTextStream(stderr) << "Corvane: the calculator is not built yet; showing the periodic table.\n";
    if (frmPrincipal* p = Principal()) {
        p->show();
        p->PrimeraPintura();
    }
}

// Each window beside the one it goes with; the graph and about windows centre themselves when first shown.
void ColocarVentanas() {
    const RegistroVentanas& r = Ventanas();
    if (QWidget* principal = r.frmPrincipal) {
        const QRect pantalla = Pantalla(principal);
        const QRect marco = principal->frameGeometry();
        const int izquierdaPrincipal = marco.left() - pantalla.left();
        // Half the main window's distance from the screen's left edge.
        if (QWidget* temperatura = r.frmTemperatura)
            temperatura->move(pantalla.left() + izquierdaPrincipal / 2, marco.top());
        // The legend's right edge halfway between the main window's right edge and the screen's.
        if (QWidget* leyenda = r.frmLeyenda) {
            const int izquierda = (pantalla.width() - leyenda->frameGeometry().width()) -
                                  (pantalla.width() - (izquierdaPrincipal + marco.width())) / 2;
            leyenda->move(pantalla.left() + izquierda, marco.top());
        }
    }
    if (QWidget* avanzado = r.frmAvanzado) {
        const QRect pantalla = Pantalla(avanzado);
        const QRect marco = avanzado->frameGeometry();
        avanzado->move(pantalla.left() + (pantalla.width() - marco.width()) / 2,
                       pantalla.top() + (pantalla.height() - marco.height()) / 2);
    }
    // The editor and the picker against the calculator's right edge: the editor level with the top of its
    // client area, the picker's bottom level with its bottom.
    if (QWidget* calculadora = r.frmCalculadora) {
        const QRect marco = MarcoCalculadora(calculadora);
        if (QWidget* funciones = r.frmFunciones)
            funciones->move(marco.right() + 1, marco.bottom() + 1 - calculadora->height());
        if (QWidget* elementos = r.frmElementos)
            elementos->move(marco.right() + 1, marco.bottom() + 1 - elementos->frameGeometry().height());
    }
}

// The first language: the one the settings name, or the built-in one of the system's language.
void CargarPrimerIdioma() {
    InstalarVentanasIdioma();
    CargarIdiomaInicial();
}

void OcultarSplash() {
    if (QWidget* splash = Ventanas().frmCargando) splash->hide();
}

} // namespace

QString LineaDeOrdenes(const QStringList& argumentos) {
    return argumentos.mid(1).join(QLatin1Char(' ')).toLower();
}

bool ModoCalculadora(const QString& linea) {
    return linea.contains(QLatin1String("calculadora"));
}

std::vector<PasoArranque> PasosArranque(const QString& linea) {
    return {
        Paso("aplicacion", PrepararAplicacion),
        Paso("splash", [linea] { (new frmCargando)->CalledBy(linea); }),
        Paso("barra", {}, {0, 5}),
        Paso("valores", IniciarValores, {10}),
        // The windows are built with the table the settings choose.
        Paso("tabla", [] { Estado().FijarTabla(LeerTablaOpciones(ArchivoOpciones)); }),
        Paso("conexiones", ConectarVentanas),
        Paso("ventanas", CargarVentanas),
        Paso("barra", {}, {30}),
        Paso("elementos", [] { CargarElementos(PrepararCeldas); }),
        Paso("coloreado", [] { Estado().FijarColoreado(LeerColoreadoOpciones(ArchivoOpciones)); }),
        Paso("barra", {}, {35, 40}),
        Paso("filtro", LlenarFiltro, {45}),
        Paso("listas", LlenarListasPropiedades, {50}),
        Paso("menus", EtiquetarMenus, {60}),
        // The language switch moves the bar to 65 and 70 on its way.
        Paso("idioma", CargarPrimerIdioma),
        Paso("barra", {}, {75}),
        Paso("lista de idiomas", MostrarIdiomas, {80}),
        // Marking the flag sets the bar to 20 on its own, as after a click on a flag.
        Paso("bandera", [] { MarcarBandera(NombreBanderaActual()); }, {85}),
        Paso("eventos", [] { QApplication::processEvents(); }),
        Paso("calculadora colocada", ColocarCalculadora),
        Paso("barra", {}, {95}),
        Paso("primera ventana", [linea] { MostrarPrimeraVentana(linea); }),
        Paso("barra", {}, {100}),
        Paso("ventanas colocadas", ColocarVentanas),
        Paso("opciones de la calculadora", AplicarOpcionesCalculadora),
        Paso("fin", OcultarSplash),
        Paso("aviso de idioma", MostrarAvisosIdioma),
    };
}

void EjecutarPasos(const std::vector<PasoArranque>& pasos) {
    for (const PasoArranque& paso : pasos) {
        if (ProgramaTerminado()) return;
        try {
            paso.hacer();
        } catch (const std::exception& e) {
            QTextStream(stderr) << "Corvane: the start-up step \"" << paso.nombre << "\" failed: " << e.what()
                                << '\n';
        } catch (...) {
            QTextStream(stderr) << "Corvane: the start-up step \"" << paso.nombre << "\" failed\n";
        }
    }
}

bool Arrancar(const QString& linea) {
    EjecutarPasos(PasosArranque(linea));
    return !ProgramaTerminado();
}

} // namespace corvane
