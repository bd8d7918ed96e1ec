#pragma once

#include "calculator/EcuacionQuimica.h"
#include "calculator/modEquilibrio.h"
#include "calculator/modLectorEcuacion.h"

#include <QHash>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace corvane {

// The chemical equations window: an equation typed in, balanced exactly and shown with subscripts and
// superscripts; a table of its species (coefficient, molar mass, and the moles and grams that follow from the
// amounts typed in it); the composition of the chosen species; all of it copied as text. Built once, hidden,
// at start-up, it builds its controls the first time it is shown or one is asked for; the close box and
// Escape only hide it, and it keeps its input and amounts. Registers itself as Ventanas().frmEcuaciones.
class frmEcuaciones : public QWidget {
    Q_OBJECT

public:
    // Columns of the species table.
    enum Columna { ColEspecie, ColCoeficiente, ColMasaMolar, ColCantidad, ColMoles, ColGramos, ColNota };

    explicit frmEcuaciones(QWidget* padre = nullptr);

    void setVisible(bool visible) override;

    // The controls, built when first asked for. lblEcuacion shows the balanced equation as rich text;
    // lblMensaje why there is none, what an amount lacks, or that the equation balances as written.
    QLineEdit* txtEcuacion() { return Construido(&frmEcuaciones::txtEcuacion_); }
    QPushButton* cmdAjustar() { return Construido(&frmEcuaciones::cmdAjustar_); }
    QLabel* lblEcuacion() { return Construido(&frmEcuaciones::lblEcuacion_); }
    QLabel* lblMensaje() { return Construido(&frmEcuaciones::lblMensaje_); }
    QTableWidget* tblEspecies() { return Construido(&frmEcuaciones::tblEspecies_); }
    QLabel* lblComposicion() { return Construido(&frmEcuaciones::lblComposicion_); }
    QTableWidget* tblComposicion() { return Construido(&frmEcuaciones::tblComposicion_); }
    QPushButton* cmdCopiar() { return Construido(&frmEcuaciones::cmdCopiar_); }
    QPushButton* cmdCerrar() { return Construido(&frmEcuaciones::cmdCerrar_); }

    // Everything the window shows, as plain text with tabs between columns: what "Copy as text" copies.
    QString TextoParaCopiar();

public slots:
    // Reads the input again and shows it anew, keeping the amounts typed for species still in it: Enter and
    // "Balance", a language switch, and whatever changes molar masses (the element table in use).
    void Recalcular();

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Another element table gives the species other masses: the equation is read again.
    void SeguirTabla();
    void Construir();
    template <typename T> T* Construido(T* frmEcuaciones::*control) {
        Construir();
        return this->*control;
    }
    void PonerCabeceras();
    void Mostrar(const QHash<QString, QString>& cantidades);
    void SenalarFallo(const ErrorLectura& error);
    void LlenarEspecies(const QHash<QString, QString>& cantidades);
    void ActualizarCantidades();
    void MostrarComposicion(int fila);
    void Avisar(const QString& mensaje, bool fallo);
    QHash<QString, QString> CantidadesEscritas() const; // by formula, as typed
    void Copiar();

    bool construida_ = false;
    bool centrada_ = false;
    bool llenando_ = false; // the program fills the species table: its changes are not the user's

    QLineEdit* txtEcuacion_ = nullptr;
    QPushButton* cmdAjustar_ = nullptr;
    QLabel* lblEcuacion_ = nullptr;
    QLabel* lblMensaje_ = nullptr;
    QTableWidget* tblEspecies_ = nullptr;
    QLabel* lblAyuda_ = nullptr;
    QLabel* lblComposicion_ = nullptr;
    QTableWidget* tblComposicion_ = nullptr;
    QPushButton* cmdCopiar_ = nullptr;
    QPushButton* cmdCerrar_ = nullptr;

    Ecuacion ecuacion_;     // what the input holds: an equation, or one formula alone (sola_)
    Equilibrio equilibrio_; // Bien() when its coefficients are shown
    bool sola_ = false;
    QString aviso_; // what the balance has to say when it holds: "Balanced as written"
};

// How the window reaches the clipboard; tests replace it. Says whether the clipboard holds the text now.
using ServicioTextoPortapapeles = std::function<bool(const QString& texto)>;
void EstablecerTextoPortapapeles(ServicioTextoPortapapeles servicio); // empty: the system's clipboard

} // namespace corvane
