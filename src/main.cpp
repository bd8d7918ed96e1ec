// Corvane's start-up: the splash with its bar, the windows created once and hidden, the element table, the
// first language, the language menu, then the main window (or the calculator) and the splash hidden.
#include "core/TablaElementos.h"
#include "core/modValores.h"
#include "credits/frmAcercaDe.h"
#include "languages/modAplicarTextos.h"
#include "languages/modIdiomas.h"
#include "table/frmCargando.h"
#include "table/frmLeyenda.h"
#include "table/frmPrincipal.h"
#include "table/modFuentes.h"
#include "table/modMenus.h"
#include "table/modRecursos.h"
#include "table/modVentanas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>

namespace corvane {
namespace {

// A step that fails is abandoned and start-up goes on with the next one.
void Paso(const std::function<void()>& paso) {
    try {
        paso();
    } catch (const std::exception& e) {
        QTextStream(stderr) << "Corvane: a start-up step failed: " << e.what() << '\n';
    } catch (...) {
        QTextStream(stderr) << "Corvane: a start-up step failed\n";
    }
}

frmPrincipal* Principal() {
    return qobject_cast<frmPrincipal*>(Ventanas().frmPrincipal.data());
}

void Barra(int porcentaje) {
    if (auto* splash = qobject_cast<frmCargando*>(Ventanas().frmCargando.data()))
        splash->RefreshBar(porcentaje);
}

void CargarVentanas() {
    Paso([] { new frmPrincipal; });
    // The data sheet and the graph window join here.
    Barra(15);
    // The calculator, its constants and functions editor and its element picker join here.
    Barra(20);
    // The temperature window joins here.
    Paso([] { new frmLeyenda; });
    Paso([] { new frmAcercaDe; });
}

// The legend's right edge halfway between the main window's right edge and the screen's.
void ColocarVentanas() {
    QWidget* principal = Ventanas().frmPrincipal;
    QWidget* leyenda = Ventanas().frmLeyenda;
    if (!principal || !leyenda) return;
    const QRect pantalla = principal->screen()->geometry();
    const QRect marco = principal->frameGeometry();
    const int izquierda = (pantalla.width() - leyenda->frameGeometry().width()) -
                          (pantalla.width() - (marco.left() + marco.width())) / 2;
    leyenda->move(pantalla.left() + izquierda, marco.top());
}

void Arrancar(const QString& linea) {
    Paso([&] { (new frmCargando)->CalledBy(linea); });
    Paso([] {
        Barra(0);
        Barra(5);
    });
    Paso([] {
        IniciarValores();
        Barra(10);
    });
    Paso(CargarVentanas);
    Barra(30);
    Paso([] {
        CargarElementos([] {
            if (frmPrincipal* p = Principal()) p->PrepararCeldas();
        });
    });
    Paso([] {
        Barra(35);
        Barra(40);
    });
    Paso([] {
        if (frmPrincipal* p = Principal()) p->LlenarFiltro();
        Barra(45);
    });
    // The property lists of the data sheet and of the element picker are filled here.
    Barra(50);
    Paso([] {
        EtiquetarMenus();
        Barra(60);
    });
    Paso([] {
        InstalarVentanasIdioma();
        CambiarIdioma(RutaIdiomaInicial());
    });
    Barra(75);
    Paso([] {
        MostrarIdiomas();
        Barra(80);
    });
    Paso([] {
        MarcarBandera(NombreBanderaActual());
        Barra(85);
    });
    QApplication::processEvents();
    Barra(95);
    Paso(
        [&] {
            // Calculator mode starts on the calculator once its window exists; until then the table is shown.
            if (linea.contains(QLatin1String("calculadora")) && Ventanas().frmCalculadora) {
                Ventanas().frmCalculadora->show();
                SoloCalculadora = true;
            } else if (frmPrincipal* p = Principal()) {
                if (linea.contains(QLatin1String("calculadora")))
                    QTextStream(stderr)
                        << "Corvane: the calculator is not built yet; showing the periodic table.\n";
                p->show();
                p->PrimeraPintura();
            }
        });
    Barra(100);
    Paso(ColocarVentanas);
    if (QWidget* splash = Ventanas().frmCargando) splash->hide();
}

// CORVANE_MEDIR, for the start-up benchmark: "arranque" ends the program once the main window has painted;
// "idioma" then also switches to the first language of the menu and prints how long that took.
class Medicion : public QObject {
public:
    explicit Medicion(const QString& modo) : modo_(modo) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override {
        if (e->type() == QEvent::Paint && !hecho_ && objeto == Ventanas().frmPrincipal) {
            hecho_ = true;
            // The benchmark takes launch to this moment as the time until the main window is shown.
            QTextStream(stdout) << "pintado_ns="
                                << std::chrono::duration_cast<std::chrono::nanoseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count()
                                << Qt::endl;
            QTimer::singleShot(0, this, [this] { Terminar(); });
        }
        return QObject::eventFilter(objeto, e);
    }

private:
    void Terminar() {
        if (modo_ == QLatin1String("idioma")) {
            if (frmPrincipal* p = Principal()) {
                QAction* entrada = nullptr;
                for (QAction* a : p->MenuIdiomas()->actions())
                    if (a->objectName() == QLatin1String("mnuIdiomasLista") && !entrada) entrada = a;
                QElapsedTimer reloj;
                reloj.start();
                if (entrada) entrada->trigger();
                QTextStream(stdout) << "idioma_ms=" << reloj.nsecsElapsed() / 1e6 << '\n';
            }
        }
        QApplication::quit();
    }

    QString modo_;
    bool hecho_ = false;
};

} // namespace
} // namespace corvane

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    corvane::SustituirFuentes();
    QApplication::setWindowIcon(corvane::IconoPrograma());

    const QString linea = QApplication::arguments().mid(1).join(QLatin1Char(' ')).toLower();

    std::unique_ptr<corvane::Medicion> medicion;
    const QString modo = qEnvironmentVariable("CORVANE_MEDIR");
    if (!modo.isEmpty()) {
        medicion = std::make_unique<corvane::Medicion>(modo);
        app.installEventFilter(medicion.get());
    }

    corvane::Arrancar(linea);
    return app.exec();
}
