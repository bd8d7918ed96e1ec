/*
 * Dispatches the button commands. A table holding one handler per index from PrimerComando to
 * UltimoComando is consulted first, and only an empty slot falls through to the built-in switch,
 * which shows, places or hides windows from the Ventanas() registry. The table is a function-local
 * static, so it exists before any window registers. kComandos hooks it into the program's state: a
 * reset empties every slot, and the description joins each slot's Puesto with "|".
 */
#include "framework/modComandos.h"

#include "core/RestablecerEstado.h"
#include "framework/modVentanas.h"
#include "languages/TablaTextos.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <array>

namespace corvane {

namespace {

std::array<ComandoBoton, UltimoComando + 1>& Registrados() {
    // Sized UltimoComando + 1 so a command index is its own slot; callers check the range before
    // indexing.
    static std::array<ComandoBoton, UltimoComando + 1> comandos;
    return comandos;
}

const PiezaEstado kComandos(
    "comandos", [] { Registrados().fill({}); },
    [] {
        QStringList puestos;
        for (const ComandoBoton& c : Registrados())
            puestos << Puesto(c);
        return puestos.join(QLatin1Char('|'));
    });

QRect Pantalla(QWidget* ventana) {
    // Falls back to the primary screen when the window is null or has no screen, and to an empty
    // rectangle when there is no screen at all.
    QScreen* s = ventana && ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect();
}

// The main window's top, or the window's own top while there is no main window.
int ArribaPrincipal(QWidget* ventana) {
    QWidget* principal = Ventanas().frmPrincipal;
    return principal ? principal->frameGeometry().top() : ventana->frameGeometry().top();
}

void Mostrar(QWidget* ventana) {
    if (!ventana) return;
    ventana->show();
    // Raising and activating bring a window that was already open to the front.
    ventana->raise();
    ventana->activateWindow();
}

void Ocultar(QWidget* ventana) {
    if (ventana) ventana->hide();
}

void Colaborar() {
    QMessageBox caja(QMessageBox::Information, QStringLiteral("Corvane"), TextoColaborar(), QMessageBox::Ok,
                     Ventanas().frmPrincipal);
    caja.exec();
}

void MostrarLeyenda() {
    QWidget* leyenda = Ventanas().frmLeyenda;
    if (!leyenda) return;
    const QRect pantalla = Pantalla(leyenda);
    // Right-aligned: on a screen at x 0 that is 1920 wide, a legend frame 400 wide goes to x 1520,
    // level with the main window's top.
    leyenda->move(pantalla.left() + pantalla.width() - leyenda->frameGeometry().width(),
                  ArribaPrincipal(leyenda));
    Mostrar(leyenda);
}

void MostrarTemperatura() {
    QWidget* temperatura = Ventanas().frmTemperatura;
    if (!temperatura) return;
    temperatura->move(Pantalla(temperatura).left(), ArribaPrincipal(temperatura));
    Mostrar(temperatura);
}

} // namespace

QString TextoColaborar() {
    QString texto = CabeceraIdioma[5];
    return texto.replace(QLatin1Char('%'), QLatin1Char('\n'));
}

void EjecutarBoton(int indice, const QString& argumento) {
    if (indice < PrimerComando || indice > UltimoComando) return;
    // An empty std::function converts to false, so an unregistered slot falls through to the
    // switch.
    if (const ComandoBoton& registrado = Registrados()[indice]) {
        registrado(argumento);
        return;
    }
    switch (indice) {
    case ComandoColaborar:
        Colaborar();
        break;
    case ComandoGraficas:
        Mostrar(Ventanas().frmGraficas);
        break;
    case ComandoLeyenda:
        MostrarLeyenda();
        break;
    case ComandoTemperatura:
        MostrarTemperatura();
        break;
    case ComandoVolverDatos:
        Ocultar(Ventanas().frmAvanzado);
        break;
    case ComandoVolverLeyenda:
        Ocultar(Ventanas().frmLeyenda);
        break;
    case ComandoVolverAcercaDe:
        Ocultar(Ventanas().frmAcercaDe);
        break;
    default:
        break;
    }
}

void RegistrarComando(int indice, ComandoBoton comando) {
    // Indices out of range are ignored, so an empty handler stored here is what QuitarComando
    // relies on.
    if (indice >= PrimerComando && indice <= UltimoComando) Registrados()[indice] = std::move(comando);
}

void QuitarComando(int indice) {
    RegistrarComando(indice, {});
}

} // namespace corvane
