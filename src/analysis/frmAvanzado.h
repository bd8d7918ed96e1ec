#pragma once

#include "core/modValores.h"
#include "framework/InteriorDiferido.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;
class QScrollBar;

namespace corvane {

// The data sheet of one element: its nineteen properties on three stacked panels (general, physical,
// electronic) whose title bars and shaded rows take the colours of its character, inside a container with a
// scroll bar; a ranked list of all elements by any property (a click opens that element's sheet); a list
// with tick boxes that chooses the panels shown; "Copiar imagen" (5), "Imprimir" (6) and "Volver" (7).
// Client area 9450 x 6870 layout units; the close box and Escape only hide it. Registers itself as
// Ventanas().frmAvanzado, answers the hook VerDatosAvanzados (fill, show, focus) and gives the dispatcher
// commands 5 and 6. Its controls are built when it is first shown or asked for.
//
// Each value box is a read-only text box; its caption label is its buddy, so a screen reader names the box
// by its caption ("Density: 0.071 g/cm^3").
class frmAvanzado : public QWidget {
    Q_OBJECT

public:
    explicit frmAvanzado(QWidget* padre = nullptr);
    ~frmAvanzado() override;

    // Colours and fills the sheet for element n (1..NumeroElementos; others are ignored); does not show it.
    void VerDatosAvanzados(int n);
    void ColorearDatosAvanzados(int n);
    void RellenarDatosAvanzados(int n);

    // Stacks the ticked panels from the top and fits the scroll bar to the stack.
    void DistribuirPaneles();
    // The bar for a stack `alto` layout units high: shown with its steps when the stack is taller than the
    // container, hidden otherwise.
    void AjustarBarra(int alto);

    // Start-up: the panel list (all ticked) and the property chooser, set to rank by atomic number. The
    // ranking of a hidden window waits until it is shown; a window shown without an element takes the first
    // of the ranking.
    void PrepararListasPropiedades();

    // The visible panels as one picture, as commands 5 and 6 copy and print it; null when none is shown.
    QPixmap Componer() const;

    // Controls, for the other windows and the tests. Rows are numbered as the property they show.
    int ElementoMostrado() const { return elemento_; }
    QWidget* Panel(int i) const { return diferido_->Pedir(picPropiedades_[i]); }
    QWidget* Separador(int i) const { return diferido_->Pedir(lneSeparador_[i]); }
    QLabel* Titulo(int i) const { return diferido_->Pedir(lblTitulo_[i]); }
    QWidget* Valor(Propiedad p) const;
    QLabel* Rotulo(Propiedad p) const;
    QScrollBar* Barra() const { return diferido_->Pedir(bdvAvanzado_); }
    QListWidget* Elementos() const { return diferido_->Pedir(lstElementos_); }
    QComboBox* Propiedades() const { return diferido_->Pedir(cboPropiedades_); }
    QLabel* Unidad() const { return diferido_->Pedir(lblUnidad_); }
    QListWidget* Grupos() const { return diferido_->Pedir(lstPropiedades_); }
    // With the current table, the physical panel's rows of the standard atomic weight and of the data's
    // source.
    QLabel* RotuloPesoEstandar() const { return diferido_->Pedir(lblPesoEstandar_); }
    QLineEdit* CajaPesoEstandar() const { return diferido_->Pedir(txtPesoEstandar_); }
    QLabel* LineaFuente() const { return diferido_->Pedir(lblFuenteDatos_); }

    // Layout units.
    static constexpr int AltoContenedor = 6105;
    static constexpr int AnchoPanel = 5295;
    static constexpr int AltoFila = 285;
    static constexpr int IzquierdaRotulo = 480; // of a row's caption
    static constexpr int IzquierdaValor = 2760; // of a row's value
    int AltoPanel(int i) const { return alto_[i]; }

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    struct Fila {
        Propiedad propiedad;
        QLabel* rotulo;
        QWidget* valor;
    };

    void CrearControles();
    void RegistrarComandos();
    void CrearPaneles();
    void CrearFilas();
    void CrearListas();
    void Desplazar(int valor);
    void ColocarPaneles(double arriba);
    void Clasificar();
    void MostrarRanking(bool elegirPrimero);
    void SenalarEnLista();
    void MostrarFila(QWidget* fila);
    const Fila* FilaDe(Propiedad p) const;
    void PonerTexto(Propiedad p, const QString& texto);
    void AjustarDescubridor(const QString& texto);
    void PonerTitulo();
    // After a temperature-unit switch: the boiling and melting points shown again, and the ranking again
    // when it is by one of them (the element shown stays).
    void RefrescarTemperaturas();
    // The element tables: the rows only the current table has, and what a switch changes here.
    void SeguirTabla();
    void TomarTabla();
    void CrearFilasActuales();
    void MostrarPesoEstandar(int n);

    InteriorDiferido* diferido_;
    QFrame* picAvanzado_ = nullptr;
    QWidget* interior_ = nullptr;
    std::array<QWidget*, 3> picPropiedades_{};
    std::array<QLabel*, 3> lblTitulo_{};
    std::array<QWidget*, 2> lneSeparador_{};
    std::array<int, 3> alto_{2655, 1935, 2895};
    std::vector<Fila> filas_;
    QTextEdit* txtDescubridor_ = nullptr;
    QScrollBar* bdvAvanzado_ = nullptr;
    QListWidget* lstElementos_ = nullptr;
    QComboBox* cboPropiedades_ = nullptr;
    QLabel* lblUnidad_ = nullptr;
    QListWidget* lstPropiedades_ = nullptr;
    QLabel* lblPesoEstandar_ = nullptr;
    QLineEdit* txtPesoEstandar_ = nullptr;
    QLabel* lblFuenteDatos_ = nullptr;
    int elemento_ = 0;
    bool rankingPendiente_ = false;
    bool listasPendientes_ = false;
};

} // namespace corvane
