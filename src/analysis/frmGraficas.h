#pragma once

#include "framework/InteriorDiferido.h"

#include <QPixmap>
#include <QWidget>

class QComboBox;
class QLabel;
class QRadioButton;

namespace corvane {

// The graph window: one property of the elements against another (the axis lists cboEjeX and cboEjeY) as a
// ball diagram, a line chart ("Histograma") or a bar diagram, with a readout line that names the element
// under the pointer; a click on it opens that element's data sheet. "Copiar imagen" (8) and "Imprimir
// gráfica" (9) copy and print the graph with its axis names. Client area 9330 x 6870 layout units, centred
// on the screen when first shown; the close box and Escape only hide it. Registers itself as
// Ventanas().frmGraficas and gives the dispatcher commands 8 and 9. Its controls are built when it is first
// shown or asked for.
class frmGraficas : public QWidget {
    Q_OBJECT

public:
    explicit frmGraficas(QWidget* padre = nullptr);
    ~frmGraficas() override;

    // A complete drawing for the axes and kind chosen now; also after a temperature-unit switch. While the
    // window is hidden the drawing waits until it is shown or its picture is asked for, so the changes
    // start-up and language switches make to a hidden window cost nothing.
    void MandarPropiedadesDeLaGrafica();

    // The readout for the pointer at (x, y) layout units of the drawing, by the kind chosen.
    void LeerPuntero(double x, double y);
    // A click on the drawing: the data sheet of the element the readout names, if any.
    void PulsarGrafica();

    // The graph with its axis names, as commands 8 and 9 copy and print it.
    QPixmap Componer();

    QComboBox* EjeX() const { return diferido_->Pedir(cboEjeX_); }
    QComboBox* EjeY() const { return diferido_->Pedir(cboEjeY_); }
    QRadioButton* OpcionPuntos() const { return diferido_->Pedir(optMostrarPuntos_); }
    QRadioButton* OpcionHistograma() const { return diferido_->Pedir(optMostrarHistograma_); }
    QRadioButton* OpcionBarras() const { return diferido_->Pedir(optMostrarBarras_); }
    QLabel* Lectura() const { return diferido_->Pedir(lblInfoElemento_); }
    QWidget* Dibujo() const { return diferido_->Pedir(picGrafica_); }
    const QPixmap& Imagen(); // drawn first when a drawing waits
    int ElementoSenalado() const { return ElementoSenalado_; }

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    void CrearControles();
    void CrearEjes();
    void CrearTipos();
    QString Tipo() const;
    void PonerTitulo();
    void Dibujar();

    InteriorDiferido* diferido_;
    QWidget* picGrafica_ = nullptr;
    QLabel* lblInfoElemento_ = nullptr;
    QComboBox* cboEjeX_ = nullptr;
    QComboBox* cboEjeY_ = nullptr;
    QRadioButton* optMostrarPuntos_ = nullptr;
    QRadioButton* optMostrarHistograma_ = nullptr;
    QRadioButton* optMostrarBarras_ = nullptr;
    QPixmap imagen_;
    bool pendiente_ = true; // a drawing waits for the window to be shown
    int ElementoSenalado_ = 0;
    bool centrada_ = false;
};

} // namespace corvane
