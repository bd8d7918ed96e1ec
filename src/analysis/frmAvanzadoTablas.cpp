// The data sheet's side of the two element tables: with the current table the physical panel grows by the
// standard atomic weight and a line naming the data's source, and a switch shows the table now in use.
#include "analysis/frmAvanzado.h"

#include "analysis/modPesoEstandar.h"
#include "core/EstadoPrograma.h"
#include "framework/modFuentes.h"
#include "framework/modUnidades.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace corvane {

namespace {

// Layout units.
constexpr int kArribaPesoEstandar = 1620; // the row the classic panel leaves free under the melting point
constexpr int kArribaFuente = kArribaPesoEstandar + frmAvanzado::AltoFila;
constexpr int kAltoFisicas = 1935; // the physical panel of the classic table
constexpr int kAire = 120;         // between a long caption and its value

} // namespace

// Controls not built yet show the table in use when they are.
void frmAvanzado::SeguirTabla() {
    connect(&Estado(), &EstadoPrograma::TablaCambiada, this, [this] {
        if (diferido_->Construido())
            TomarTabla();
        else if (elemento_ > NumeroElementos)
            elemento_ = 0;
    });
}

void frmAvanzado::CrearFilasActuales() {
    QWidget* panel = picPropiedades_[1];
    lblPesoEstandar_ = new QLabel(panel);
    lblPesoEstandar_->setObjectName(QStringLiteral("lblPesoEstandar"));
    lblPesoEstandar_->setFont(FuenteSansSerif());
    lblPesoEstandar_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    txtPesoEstandar_ = new QLineEdit(panel);
    txtPesoEstandar_->setObjectName(QStringLiteral("txtPesoEstandar"));
    txtPesoEstandar_->setReadOnly(true);
    txtPesoEstandar_->setFrame(false);
    txtPesoEstandar_->setFont(Fuente(QStringLiteral("Times New Roman"), 12));
    QPalette paleta = txtPesoEstandar_->palette();
    paleta.setColor(QPalette::Base, Qt::white);
    paleta.setColor(QPalette::Text, Qt::black);
    txtPesoEstandar_->setPalette(paleta);
    lblPesoEstandar_->setBuddy(txtPesoEstandar_); // a screen reader names the box by its caption

    lblFuenteDatos_ = new QLabel(panel);
    lblFuenteDatos_->setObjectName(QStringLiteral("lblFuenteDatos"));
    lblFuenteDatos_->setGeometry(
        PxRect(IzquierdaRotulo, kArribaFuente, AnchoPanel - IzquierdaRotulo, AltoFila));
    QFont fuente = FuenteSansSerif(8.25);
    fuente.setItalic(true);
    lblFuenteDatos_->setFont(fuente);
    lblFuenteDatos_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    paleta = lblFuenteDatos_->palette();
    paleta.setColor(QPalette::WindowText, QColor(96, 96, 96));
    lblFuenteDatos_->setPalette(paleta);
}

// The caption takes the room its text needs, and the box stands in the column of the other values unless a
// long caption ("Mass number of the most stable isotope") pushes it to the right.
void frmAvanzado::MostrarPesoEstandar(int n) {
    const bool actual = TablaEnUso() == Tabla::Actual;
    alto_[1] = actual ? kAltoFisicas + AltoFila : kAltoFisicas;
    picPropiedades_[1]->resize(picPropiedades_[1]->width(), Px(alto_[1]));
    lneSeparador_[1]->move(0, Px(alto_[1] - 15));
    for (QWidget* fila : {static_cast<QWidget*>(lblPesoEstandar_), static_cast<QWidget*>(txtPesoEstandar_),
                          static_cast<QWidget*>(lblFuenteDatos_)})
        fila->setVisible(actual);
    if (!actual) return;

    const PesoEstandar peso = PesoEstandarDe(n);
    const QString& rotulo = peso.etiqueta;
    const int izquierda = Px(IzquierdaRotulo);
    const int ancho = QFontMetrics(lblPesoEstandar_->font()).horizontalAdvance(rotulo) + 4;
    lblPesoEstandar_->setText(rotulo);
    lblPesoEstandar_->setGeometry(izquierda, Px(kArribaPesoEstandar), ancho, Px(AltoFila));
    const int valor = std::max(Px(IzquierdaValor), izquierda + ancho + Px(kAire));
    txtPesoEstandar_->setGeometry(valor, Px(kArribaPesoEstandar), Px(AnchoPanel) - valor, Px(AltoFila));
    txtPesoEstandar_->setText(peso.valor);
    txtPesoEstandar_->setCursorPosition(0);
    lblFuenteDatos_->setText(FuenteDatos());
}

// The element shown stays when the table in use has it, with the new table's values; otherwise the first of
// the ranking takes its place. The ranking is made again, at once when the sheet is shown.
void frmAvanzado::TomarTabla() {
    if (elemento_ > NumeroElementos) elemento_ = 0;
    if (elemento_ != 0) {
        VerDatosAvanzados(elemento_);
    } else {
        MostrarPesoEstandar(0);
        DistribuirPaneles();
    }
    if (isVisible())
        MostrarRanking(elemento_ == 0);
    else
        rankingPendiente_ = true;
}

} // namespace corvane
