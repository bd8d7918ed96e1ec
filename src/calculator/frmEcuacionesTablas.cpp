// What the equations window shows: the balance of the input, the species table with the amounts typed in it,
// and the composition of the chosen species.
#include "calculator/frmEcuaciones.h"

#include "calculator/modCantidades.h"
#include "calculator/modComposicionMasica.h"
#include "calculator/modPresentacionEcuacion.h"
#include "calculator/modTextosEcuacion.h"
#include "core/EstadoPrograma.h"
#include "core/TablaElementos.h"
#include "framework/modNombresAccesibles.h"
#include "languages/TextoPropio.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace corvane {

namespace {

// Dark red for error messages, set in Avisar.
const QColor kColorFallo(160, 0, 0);

// Numbers stand to the right, words to the left.
void Celda(QTableWidget* tabla, int fila, int columna, const QString& texto, bool numero,
           bool editable = false) {
    // Each call sets a new item, which the table takes over; the cell is always selectable and
    // enabled, and editable only on request.
    auto* item = new QTableWidgetItem(texto);
    Qt::ItemFlags banderas = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (editable) banderas |= Qt::ItemIsEditable;
    item->setFlags(banderas);
    item->setTextAlignment((numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    tabla->setItem(fila, columna, item);
}

// Entero's str() text, for exact atom counts.
QString Texto(const Entero& x) {
    return QString::fromStdString(x.str());
}

} // namespace

void frmEcuaciones::SeguirTabla() {
    connect(&Estado(), &EstadoPrograma::TablaCambiada, this, &frmEcuaciones::Recalcular);
}

// The typed amounts are collected before Mostrar clears the table, so they survive reading the
// equation again.
void frmEcuaciones::Recalcular() {
    if (!construida_) return;
    Mostrar(CantidadesEscritas());
}

// Keyed by formula, so an amount follows its species when the equation changes order; blank cells
// and rows beyond the current species are skipped, and for a repeated formula the last row wins,
// since QHash::insert replaces.
QHash<QString, QString> frmEcuaciones::CantidadesEscritas() const {
    QHash<QString, QString> cantidades;
    for (int j = 0; j < tblEspecies_->rowCount() && j < static_cast<int>(ecuacion_.especies.size()); ++j)
        if (const QTableWidgetItem* item = tblEspecies_->item(j, ColCantidad))
            if (!item->text().trimmed().isEmpty())
                cantidades.insert(ecuacion_.especies[j].formula, item->text());
    return cantidades;
}

void frmEcuaciones::Mostrar(const QHash<QString, QString>& cantidades) {
    const QString texto = txtEcuacion_->text();
    // Every piece of state is reset first, so each early return below leaves a consistent view.
    ecuacion_ = {};
    equilibrio_ = {};
    sola_ = false;
    aviso_.clear();
    lblEcuacion_->clear();
    lblEcuacion_->hide();
    lblEcuacion_->setAccessibleDescription({});
    Avisar({}, false);
    if (texto.trimmed().isEmpty()) {
        // Empty input gives an empty species table and no message.
        LlenarEspecies({});
        return;
    }
    const Lectura<Ecuacion> lectura = LeerEcuacion(texto);
    if (!lectura.Bien()) {
        // A formula alone has no equation to balance, but a molar mass and a composition.
        if (lectura.error.tipo == FalloLectura::SinFlecha) {
            const Lectura<Especie> sola = LeerEspecie(texto);
            if (sola.Bien()) {
                ecuacion_.especies.push_back(sola.valor);
                sola_ = true;
                LlenarEspecies({});
                return;
            }
        }
        // The read error is shown in red and its place selected in the input; the table is
        // emptied.
        Avisar(MensajeLectura(lectura.error), true);
        SenalarFallo(lectura.error);
        LlenarEspecies({});
        return;
    }
    ecuacion_ = lectura.valor;
    equilibrio_ = Equilibrar(ecuacion_);
    if (equilibrio_.Bien()) {
        lblEcuacion_->setText(EcuacionEnriquecida(ecuacion_, equilibrio_.coeficientes));
        // The plain form kept as the accessible description is what TextoParaCopiar copies.
        lblEcuacion_->setAccessibleDescription(EcuacionPlana(ecuacion_, equilibrio_.coeficientes));
        lblEcuacion_->show();
        // Only a confirmed balance sets aviso_, and ActualizarCantidades shows aviso_ again
        // whenever it clears an amount error.
        if (equilibrio_.resultado == ResultadoEquilibrio::Confirmada)
            aviso_ = TextoPropio("Ajustada tal como est\u00E1 escrita.", "Balanced as written.");
        Avisar(aviso_, false);
    } else {
        // The species are still listed without a balance, but with no coefficients and no editable
        // amounts.
        Avisar(MensajeEquilibrio(ecuacion_, equilibrio_), true);
    }
    LlenarEspecies(cantidades);
    // Amounts carried over from before are computed at once against the new balance.
    ActualizarCantidades();
}

// The fault's place selected in the input, where the user will mend it.
void frmEcuaciones::SenalarFallo(const ErrorLectura& error) {
    const QString texto = txtEcuacion_->text();
    // Positions outside the input are ignored, leaving the selection as it was.
    if (error.posicion < 0 || error.posicion >= texto.size()) return;
    const bool literal =
        !error.texto.isEmpty() && texto.mid(error.posicion, error.texto.size()) == error.texto;
    // When the error text matches the input at that position the whole token is selected;
    // otherwise one character. E.g. position 5 with error text "Xq" found there selects 2
    // characters.
    txtEcuacion_->setSelection(static_cast<int>(error.posicion), literal ? int(error.texto.size()) : 1);
}

void frmEcuaciones::LlenarEspecies(const QHash<QString, QString>& cantidades) {
    // The current cell is saved before setRowCount drops every row.
    const int columna = tblEspecies_->currentColumn();
    const int fila = tblEspecies_->currentRow();
    const bool ajustada = equilibrio_.Bien();
    const int n = static_cast<int>(ecuacion_.especies.size());
    // While set, the itemChanged handler ignores the table's changes, so filling a cell does not
    // recompute amounts.
    llenando_ = true;
    // Clearing to zero rows first discards all old items, so no result from a previous equation
    // survives.
    tblEspecies_->setRowCount(0);
    tblEspecies_->setRowCount(n);
    for (int j = 0; j < n; ++j) {
        const Especie& e = ecuacion_.especies[j];
        const QString lado = sola_        ? TextoPropio("F\u00F3rmula", "Formula")
                             : e.producto ? TextoPropio("Producto", "Product")
                                          : TextoPropio("Reactivo", "Reactant");
        tblEspecies_->setVerticalHeaderItem(j, new QTableWidgetItem(lado));
        Celda(tblEspecies_, j, ColEspecie, e.formula, false);
        Celda(tblEspecies_, j, ColCoeficiente,
              ajustada ? TextoRacional(equilibrio_.coeficientes[j]) : QString(), true);
        Celda(tblEspecies_, j, ColMasaMolar, TextoCifras(MasaMolar(e)), true);
        // The amount cell is editable only when balanced, so amounts can be typed only where they
        // can be computed.
        Celda(tblEspecies_, j, ColCantidad, cantidades.value(e.formula), true, ajustada);
        Celda(tblEspecies_, j, ColMoles, QString(), true);
        Celda(tblEspecies_, j, ColGramos, QString(), true);
        Celda(tblEspecies_, j, ColNota, QString(), false);
    }
    llenando_ = false;
    // Where the user was; on a new balance, on the first amount to type.
    if (n > 0)
        tblEspecies_->setCurrentCell(
            qBound(0, fila, n - 1), columna >= 0 ? columna : (ajustada ? int(ColCantidad) : int(ColEspecie)));
    // The composition table shows the row that is now current.
    MostrarComposicion(tblEspecies_->currentRow());
}

void frmEcuaciones::ActualizarCantidades() {
    // Without a balance there are no coefficients to compute with.
    if (!equilibrio_.Bien()) return;
    llenando_ = true;
    // Results are cleared before computing; LlenarEspecies created every item, so each item lookup
    // finds one.
    for (int j = 0; j < tblEspecies_->rowCount(); ++j)
        for (int c : {ColMoles, ColGramos, ColNota})
            tblEspecies_->item(j, c)->setText(QString());
    llenando_ = false;
    // Showing aviso_ again clears any earlier amount error.
    Avisar(aviso_, false);
    std::vector<Cantidad> dadas;
    for (int j = 0; j < tblEspecies_->rowCount(); ++j) {
        const QString escrita = tblEspecies_->item(j, ColCantidad)->text();
        if (escrita.trimmed().isEmpty()) continue;
        const CantidadEscrita c = LeerCantidadDe(escrita, ecuacion_, j);
        // The first unreadable amount is reported and nothing is computed, so the table never
        // shows partial results.
        if (!c.error.isEmpty()) {
            Avisar(TextoPropio("Cantidad de %1: %2", "Amount of %1: %2")
                       .arg(ecuacion_.especies[j].formula, c.error),
                   true);
            return;
        }
        dadas.push_back(c.cantidad);
    }
    // With no amounts typed the result columns stay empty.
    if (dadas.empty()) return;
    const Cantidades r = CalcularCantidades(ecuacion_, equilibrio_.coeficientes, dadas);
    if (!r.Bien()) {
        Avisar(MensajeCantidad(r.error), true);
        return;
    }
    llenando_ = true;
    // Result rows match table rows by index.
    for (int j = 0; j < static_cast<int>(r.filas.size()); ++j) {
        const FilaCantidad& f = r.filas[j];
        tblEspecies_->item(j, ColMoles)->setText(TextoCifras(f.moles));
        tblEspecies_->item(j, ColGramos)->setText(TextoCifras(f.gramos));
        QString nota;
        // A limiting species is only marked as limiting; any other with moles left over shows its
        // excess in mol and grams.
        if (f.limitante)
            nota = TextoPropio("limitante", "limiting");
        else if (f.excesoMoles > 0)
            nota = TextoPropio("sobran %1 mol, %2 g", "excess %1 mol, %2 g")
                       .arg(TextoCifras(f.excesoMoles), TextoCifras(f.excesoGramos));
        tblEspecies_->item(j, ColNota)->setText(nota);
    }
    llenando_ = false;
}

void frmEcuaciones::MostrarComposicion(int fila) {
    // Rows are cleared first; -1 (no current row) or a row out of range shows the prompt instead.
    tblComposicion_->setRowCount(0);
    if (fila < 0 || fila >= static_cast<int>(ecuacion_.especies.size())) {
        lblComposicion_->setText(TextoPropio("Composici\u00F3n: elija una especie de la tabla",
                                             "Composition: choose a species in the table"));
        NombrarPropio(tblComposicion_, "Composici\u00F3n", "Composition");
        return;
    }
    const Especie& e = ecuacion_.especies[fila];
    NombrarPropio(tblComposicion_, "Composici\u00F3n de %1", "Composition of %1", e.formula);
    const std::vector<ParteComposicion> partes = Composicion(e);
    // A species with no elements gets a message and an empty table.
    if (partes.empty()) {
        lblComposicion_->setText(TextoPropio("%1 no tiene elementos", "%1 holds no element").arg(e.formula));
        return;
    }
    lblComposicion_->setText(TextoPropio("Composici\u00F3n de %1 (%2 g/mol)", "Composition of %1 (%2 g/mol)")
                                 .arg(e.formula, TextoCifras(MasaMolar(e))));
    tblComposicion_->setRowCount(static_cast<int>(partes.size()));
    for (int k = 0; k < static_cast<int>(partes.size()); ++k) {
        const ParteComposicion& p = partes[k];
        // TablaElementos is indexed by the part's numero.
        Celda(tblComposicion_, k, 0, TablaElementos[p.numero].Simbolo, false);
        Celda(tblComposicion_, k, 1, Texto(p.cuenta), true);
        Celda(tblComposicion_, k, 2, TextoCifras(p.masa), true);
        // The percentage by mass is shown to two decimals.
        Celda(tblComposicion_, k, 3, TextoDecimales(p.porcentaje, 2), true);
    }
}

void frmEcuaciones::Avisar(const QString& mensaje, bool fallo) {
    lblMensaje_->setText(mensaje);
    // An empty message is hidden, so it leaves no blank line in the layout; the colour is red for
    // a fault and black otherwise.
    lblMensaje_->setVisible(!mensaje.isEmpty());
    QPalette paleta = lblMensaje_->palette();
    paleta.setColor(QPalette::WindowText, fallo ? kColorFallo : QColor(Qt::black));
    lblMensaje_->setPalette(paleta);
}

} // namespace corvane
