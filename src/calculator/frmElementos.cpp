/*
 * Lists the chemical elements ranked by the property chosen in a combo box, in a fixed-size tool
 * window whose list feeds the calculator. Double-clicking an entry appends that element's symbol
 * to the calculator's input, and Enter in the list moves focus to the calculator and runs its
 * equals. Each entry stores its element number under Qt::UserRole, which is what the double-click,
 * Enter and re-ranking read back. Ranking is deferred while the window is hidden and recorded in
 * pendiente_, then run by showEvent. Property, unit and element-table changes all re-rank through
 * Ordenar.
 */
#include "calculator/frmElementos.h"

#include "analysis/modAvanzado.h"
#include "calculator/frmCalculadora.h"
#include "calculator/modCalculadora.h"
#include "core/EstadoPrograma.h"
#include "core/TablaElementos.h"
#include "framework/modAplicarTextos.h"
#include "framework/modControles.h"
#include "framework/modFuentes.h"
#include "framework/modMarco.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modUnidades.h"
#include "framework/modVentanas.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

namespace corvane {

frmElementos::frmElementos(QWidget* padre) : QWidget(padre, BanderasVentanaHerramienta()) {
    setObjectName(QStringLiteral("frmElementos"));
    setFixedSize(PxTamano(4335, 2055));
    setFont(FuenteSansSerif());
    PonerNumeroTexto(this, 27);
    setWindowTitle(Texto(27));

    auto* marco = new QWidget(this);
    marco->setObjectName(QStringLiteral("fraElementos"));
    // The frame covers the whole window and fills it with the panel colour.
    marco->setGeometry(rect());
    marco->setAutoFillBackground(true);
    QPalette paleta = marco->palette();
    paleta.setColor(QPalette::Window, ColorPanel);
    marco->setPalette(paleta);

    lstElementos_ = new QListWidget(marco);
    lstElementos_->setObjectName(QStringLiteral("lstElementos"));
    lstElementos_->setGeometry(PxRect(120, 240, 4095, 1230));
    paleta = lstElementos_->palette();
    paleta.setColor(QPalette::Base, QColor(234, 234, 255));
    lstElementos_->setPalette(paleta);
    // The filter catches Enter on the list, see eventFilter.
    lstElementos_->installEventFilter(this);
    connect(lstElementos_, &QListWidget::itemDoubleClicked, this, [](QListWidgetItem* entrada) {
        // The element number that Ordenar stored; the symbol is added only if a calculator exists
        // and the number lies between 1 and NumeroElementos.
        const int n = entrada->data(Qt::UserRole).toInt();
        frmCalculadora* calculadora = Calculadora();
        if (calculadora && n >= 1 && n <= NumeroElementos)
            calculadora->AnadirAEntrada(TablaElementos[n].Simbolo);
    });

    cboPropiedades_ = new QComboBox(marco);
    cboPropiedades_->setObjectName(QStringLiteral("cboPropiedades"));
    cboPropiedades_->setGeometry(PxRect(840, 1560, 2655, 360));
    connect(cboPropiedades_, &QComboBox::currentIndexChanged, this, [this] { Ordenar(); });

    lblUnidad_ =
        CrearRotulo(marco, QStringLiteral("lblUnidad"), PxRect(3600, 1600, 700, 300), FuenteSansSerif());
    lblUnidad_->hide();

    NombrarConTexto(lstElementos_, 27);
    // Only boiling and melting points depend on the temperature unit; RefrescarTemperaturas checks
    // which one is selected.
    connect(&Estado(), &EstadoPrograma::UnidadCambiada, this, [this] { RefrescarTemperaturas(); });
    // The elements of the table in use, the one chosen kept while the table has it.
    connect(&Estado(), &EstadoPrograma::TablaCambiada, this, [this] { Ordenar(false); });
    SeguirIdioma(this);
    OcultarAlCerrar(this, [] { CambiarSelectorElementos(false); });
    Ventanas().frmElementos = this;
}

void frmElementos::LlenarPropiedades() {
    {
        // The blocker keeps clear and each addItem from running Ordenar; resetting to -1 and then
        // setting 0 after unblocking makes exactly one index change, even when index 0 was already
        // selected.
        const QSignalBlocker bloqueo(cboPropiedades_);
        cboPropiedades_->clear();
        for (const PropiedadClasificable& p : PropiedadesClasificables)
            cboPropiedades_->addItem(Texto(p.numeroTexto), p.numeroTexto);
        cboPropiedades_->setCurrentIndex(-1);
    }
    cboPropiedades_->setCurrentIndex(0);
}

void frmElementos::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Runs the ranking left pending while the window was hidden.
    if (pendiente_) Ordenar();
}

// A hidden picker ranks when it is shown: start-up and language switches cost it nothing until then.
void frmElementos::Ordenar(bool elegirPrimero) {
    // Records on every call whether this ranking was put off for being hidden.
    pendiente_ = !isVisible();
    if (pendiente_) return;
    const auto resultado = OrdenarPorPropiedad(cboPropiedades_->currentIndex());
    // With no result the list is left as it was.
    if (!resultado) return;
    const QListWidgetItem* elegida = lstElementos_->currentItem();
    // The selected entry is remembered by element number, 0 when none is selected.
    const int elegido = elegida ? elegida->data(Qt::UserRole).toInt() : 0;
    lstElementos_->clear();
    int fila = 0;
    for (const LineaClasificacion& linea : resultado->lineas) {
        // count() before the new entry is added is that entry's row; when elegirPrimero is set or
        // the element is gone, row 0 is selected.
        if (!elegirPrimero && linea.numero == elegido) fila = lstElementos_->count();
        auto* entrada = new QListWidgetItem(linea.texto, lstElementos_);
        entrada->setData(Qt::UserRole, linea.numero);
    }
    lblUnidad_->setText(resultado->unidad);
    lblUnidad_->show();
    lstElementos_->setCurrentRow(fila);
}

void frmElementos::RefrescarTemperaturas() {
    const int posicion = cboPropiedades_->currentIndex();
    // An index of -1 (empty combo) or one past the list means no property is ranked.
    if (posicion < 0 || posicion >= int(PropiedadesClasificables.size())) return;
    const Propiedad p = PropiedadesClasificables[posicion].propiedad;
    if (p != Propiedad::Ebullicion && p != Propiedad::Fusion) return;
    if (isVisible())
        Ordenar(false);
    else
        pendiente_ = true;
}

bool frmElementos::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == lstElementos_ && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        // Keys other than Return and Enter are left to the list.
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
        if (frmCalculadora* calculadora = Calculadora()) {
            calculadora->Enfocar();
            calculadora->ProcesarIgual();
        }
        // Enter is consumed even with no calculator, so the list never handles it.
        return true;
    }
    return QWidget::eventFilter(objeto, e);
}

} // namespace corvane
