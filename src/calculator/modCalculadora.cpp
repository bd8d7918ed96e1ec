#include "calculator/modCalculadora.h"

#include "framework/modSalida.h"

#include "calculator/frmCalculadora.h"
#include "calculator/frmElementos.h"
#include "calculator/frmFunciones.h"
#include "core/RestablecerEstado.h"
#include "core/modIni.h"
#include "core/modValores.h"
#include "framework/modVentanas.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

namespace corvane {

namespace {

const QString kSeccion = QStringLiteral("CALCULADORA");

QString Leer(const char* clave, const char* porDefecto) {
    return LeerIni(ArchivoOpciones, kSeccion, QLatin1String(clave), QLatin1String(porDefecto));
}

void Escribir(const char* clave, const QString& valor) {
    EscribirIni(ArchivoOpciones, kSeccion, QLatin1String(clave), valor);
}

// A flag of the section; a value that is no byte counts as the default, so that one damaged key cannot keep
// the others from being applied.
bool LeerBandera(const char* clave, bool porDefecto) {
    const auto byte = ConvertirByte(Leer(clave, porDefecto ? "1" : "0"));
    return byte ? *byte == 1 : porDefecto;
}

int LeerListaEditor() {
    return ConvertirEntero16(Leer("Funciones", "-1")).value_or(-1);
}

// Set while SeleccionarLista runs, so that the option clicks it causes do not run it again.
bool seleccionando = false;

bool CalculadoraVisible() {
    const frmCalculadora* c = Calculadora();
    return c && c->isVisible();
}

} // namespace

frmCalculadora* Calculadora() {
    return qobject_cast<frmCalculadora*>(Ventanas().frmCalculadora.data());
}

frmFunciones* Funciones() {
    return qobject_cast<frmFunciones*>(Ventanas().frmFunciones.data());
}

frmElementos* Elementos() {
    return qobject_cast<frmElementos*>(Ventanas().frmElementos.data());
}

void SeleccionarLista(int i) {
    if (seleccionando || i < 0 || i > 2) return;
    seleccionando = true;
    frmCalculadora* calculadora = Calculadora();
    frmFunciones* editor = Funciones();
    for (int j = 0; j <= 2; ++j) {
        if (calculadora) calculadora->MarcarLista(j, j == i);
        if (editor) editor->MarcarOpcion(j, j == i);
    }
    if (editor) {
        editor->Llenar(i);
        if (CalculadoraVisible()) editor->show();
    }
    Escribir("Funciones", QString::number(i));
    if (editor && editor->isVisible() && calculadora) {
        // Selecting the first entry of the collection writes its value into the input; what the user was
        // typing stays.
        const QString entrada = calculadora->TextoEntrada();
        editor->SeleccionarPrimera();
        calculadora->PonerEntrada(entrada);
    }
    seleccionando = false;
}

void MostrarEditor(int lista) {
    if (lista < 0 || lista > 2 || !CalculadoraVisible()) return;
    if (frmFunciones* editor = Funciones()) editor->show();
    SeleccionarLista(lista);
}

void CerrarEditor() {
    if (frmFunciones* editor = Funciones()) editor->hide();
    if (frmCalculadora* calculadora = Calculadora())
        for (int j = 0; j <= 2; ++j)
            calculadora->MarcarLista(j, false);
    Escribir("Funciones", QStringLiteral("-1"));
}

void MostrarSelectorElementos(bool mostrar) {
    frmCalculadora* calculadora = Calculadora();
    if (calculadora) calculadora->mnuVerElementos()->setChecked(mostrar);
    frmElementos* selector = Elementos();
    if (!selector || !CalculadoraVisible()) return;
    selector->setVisible(mostrar);
}

void CambiarSelectorElementos(bool mostrar) {
    frmCalculadora* calculadora = Calculadora();
    if (calculadora) calculadora->mnuVerElementos()->setChecked(mostrar);
    if (frmElementos* selector = Elementos()) selector->setVisible(mostrar && CalculadoraVisible());
    Escribir("Elementos", TextoBandera(mostrar));
}

void PonerEnPrimerPlano(QWidget* ventana, bool arriba) {
    if (!ventana) return;
    Qt::WindowFlags banderas = ventana->windowFlags();
    banderas.setFlag(Qt::WindowStaysOnTopHint, arriba);
    if (banderas == ventana->windowFlags()) return;
    // Setting the widget's flags would hide and rebuild its native window; the window system is told
    // directly instead, which neither moves nor activates it.
    ventana->overrideWindowFlags(banderas);
    if (QWindow* nativa = ventana->windowHandle()) nativa->setFlags(banderas);
}

namespace {

// Keeps the windows raised over the calculator on top until each is hidden, or until the calculator is
// active again after one of them took its place.
class SobreCalculadora : public QObject {
public:
    void Elevar(QWidget* ventana) {
        QWidget* calculadora = Calculadora();
        if (!calculadora) return;
        calculadora->installEventFilter(this);
        dejada_ = false;
        if (!elevadas_.contains(ventana)) {
            elevadas_ << ventana;
            ventana->installEventFilter(this);
        }
        PonerEnPrimerPlano(ventana, true);
    }

    // Every window raised so far back among the others.
    void Soltar() {
        for (QWidget* ventana : std::as_const(elevadas_)) {
            if (!ventana) continue;
            ventana->removeEventFilter(this);
            PonerEnPrimerPlano(ventana, false);
        }
        elevadas_.clear();
    }

    // As a fresh process has it, leaving the windows as they are.
    void Olvidar() {
        for (QWidget* ventana : std::as_const(elevadas_))
            if (ventana) ventana->removeEventFilter(this);
        if (QWidget* calculadora = Calculadora()) calculadora->removeEventFilter(this);
        elevadas_.clear();
        dejada_ = false;
    }
    QString Describir() const {
        return QString::number(elevadas_.size()) + QLatin1Char('|') + QString::number(dejada_);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override {
        if (objeto == Calculadora()) {
            // The activation the calculator may still receive as the menu closes is not the user's return.
            if (e->type() == QEvent::WindowDeactivate) dejada_ = true;
            if ((e->type() == QEvent::WindowActivate && dejada_) || e->type() == QEvent::Hide) Soltar();
        } else if (e->type() == QEvent::Hide) {
            auto* ventana = static_cast<QWidget*>(objeto);
            ventana->removeEventFilter(this);
            elevadas_.removeAll(ventana);
            PonerEnPrimerPlano(ventana, false);
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> elevadas_;
    bool dejada_ = false;
};

// Shown (restored when minimised), brought forward and activated.
void TraerAlFrente(QWidget* ventana) {
    if (ventana->isMinimized())
        ventana->showNormal();
    else
        ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

SobreCalculadora& Elevadas() {
    static SobreCalculadora elevadas;
    return elevadas;
}

const PiezaEstado kCalculadora(
    "calculadora",
    [] {
        Elevadas().Olvidar();
        seleccionando = false;
    },
    [] { return Elevadas().Describir() + QLatin1Char('|') + QString::number(seleccionando); });

} // namespace

void MostrarSobreCalculadora(QWidget* ventana) {
    if (!ventana) return;
    const frmCalculadora* calculadora = Calculadora();
    if (calculadora && calculadora->isVisible() && calculadora->mnuVerPrimerPlano()->isChecked())
        Elevadas().Elevar(ventana);
    TraerAlFrente(ventana);
}

void CambiarPrimerPlano(bool arriba) {
    if (!arriba) Elevadas().Soltar();
    if (frmCalculadora* calculadora = Calculadora()) calculadora->mnuVerPrimerPlano()->setChecked(arriba);
    PonerEnPrimerPlano(Calculadora(), arriba);
    PonerEnPrimerPlano(Funciones(), arriba);
    PonerEnPrimerPlano(Elementos(), arriba);
    Escribir("PrimerPlano", TextoBandera(arriba));
}

void AplicarOpcionesCalculadora() {
    frmCalculadora* calculadora = Calculadora();
    if (!calculadora) return;
    const bool arriba = LeerBandera("PrimerPlano", true);
    calculadora->mnuVerPrimerPlano()->setChecked(arriba);
    PonerEnPrimerPlano(calculadora, arriba);
    PonerEnPrimerPlano(Funciones(), arriba);
    PonerEnPrimerPlano(Elementos(), arriba);
    MostrarEditor(LeerListaEditor());
    MostrarSelectorElementos(LeerBandera("Elementos", false));
    calculadora->FijarRecalcular(LeerBandera("Recalcular", true));
    if (calculadora->isVisible()) calculadora->Enfocar();
    calculadora->CambiarUnidadAngular(Leer("Grados", "rad"));
}

void MostrarCalculadora() {
    frmCalculadora* calculadora = Calculadora();
    if (!calculadora) return;
    TraerAlFrente(calculadora);
    MostrarEditor(LeerListaEditor());
    MostrarSelectorElementos(LeerBandera("Elementos", false));
}

void OcultarCalculadora(bool vaciarRegistro) {
    if (frmFunciones* editor = Funciones()) editor->hide();
    if (frmElementos* selector = Elementos()) selector->hide();
    if (frmCalculadora* calculadora = Calculadora()) {
        calculadora->hide();
        if (vaciarRegistro) calculadora->VaciarRegistro();
    }
}

} // namespace corvane
