#pragma once

#include "calculator/clsCalculadora.h"

#include <QMainWindow>

#include <array>

class QAction;
class QHelpEvent;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace corvane {

class ModeloOperaciones;

// The calculator: the log of operations, the input line, the keypad with its function keys, SHIFT, OFF, the
// angle units and the three list options, under the menus Archivo, Herramientas, Ver and Ayuda. Built once,
// hidden, at start-up; the client area is fixed. Loading it loads the store from the settings file (with "pi"
// on a first start). Registers itself as Ventanas().frmCalculadora and gives the dispatcher command 14.
//
// The log list shows the lines of Calculadora() in place; every action runs on the calculator and then shows
// its input and the lines from the first one it may have changed.
class frmCalculadora : public QMainWindow {
    Q_OBJECT

public:
    explicit frmCalculadora(QWidget* padre = nullptr);
    ~frmCalculadora() override;

    clsCalculadora& Calculadora() { return calc_; }

    // Enter and "=".
    void ProcesarIgual();
    // A key's text at the caret or over the selection, as the keypad inserts it.
    void InsertarEnEntrada(const QString& texto);
    // Text added at the end of the input (the editor and the picker), which takes the focus with the caret
    // at its end.
    void AnadirAEntrada(const QString& texto);
    void PonerEntrada(const QString& texto);
    QString TextoEntrada() const;
    void VaciarRegistro();

    // "deg", "rad" or "gra" (anything else is "rad"): marks its label, sets the store and writes "Grados".
    void CambiarUnidadAngular(const QString& unidad);
    void FijarRecalcular(bool recalcular);

    // The "Archivo" menu: each asks for its file, cancelling changes nothing.
    void GuardarOperaciones();
    void CargarOperaciones();
    void CargarColeccion();

    // List `j` of the editor shown as chosen (menu ticked, option on and its caption black) or not.
    void MarcarLista(int j, bool elegida);
    // The window and its input take the keyboard focus.
    void Enfocar();

    // Controls, for the other windows and the tests.
    QListView* lstOperaciones() const { return lstOperaciones_; }
    QLineEdit* txtEntrada() const { return txtEntrada_; }
    QPushButton* chkShift() const { return chkShift_; }
    QPushButton* optOff() const { return optOff_; }
    QPushButton* optFunciones(int j) const { return optFunciones_[j]; }
    QPushButton* Etiqueta(const QString& unidad) const; // lblDeg, lblRad or lblGra
    QAction* mnuVerFunciones(int j) const { return mnuVerFunciones_[j]; }
    QAction* mnuVerElementos() const { return mnuVerElementos_; }
    QAction* mnuVerPrimerPlano() const { return mnuVerPrimerPlano_; }
    QAction* mnuArchivoRecalcular() const { return mnuArchivoRecalcular_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    QWidget* CrearCliente();
    void CrearTeclado(QWidget* cliente);
    void CrearUnidades(QWidget* cliente);
    void CrearMenus();
    void CambiarShift(bool activo);
    void MarcarEtiqueta(QPushButton* etiqueta, bool marcada);
    void MarcarUnidadAngular(const QString& unidad);
    void PulsarTecla(QPushButton* tecla);

    // After the calculator changed: the input, then the log from line `desde` (0: all of it), its
    // horizontal extent and the selected line.
    void Refrescar(int desde);
    void MostrarEntrada();
    void AjustarAnchoLista(int desde);
    // Rows as wide as the widest line and 120 units more, and never narrower than the list, so that a
    // selected line is marked across it.
    void AplicarExtension();
    void MostrarLineaEntera(const QHelpEvent* e);
    // What the user did to the input, taken into the calculator.
    void LeerEntrada(bool aunSinFoco = false);
    void SalirMenu();
    void Cerrar();
    // The log's open or save dialog; the chosen file's folder is where the next one opens.
    QString PedirRegistro(bool guardar);

    clsCalculadora calc_;
    ModeloOperaciones* modelo_ = nullptr;
    QListView* lstOperaciones_ = nullptr;
    QLineEdit* txtEntrada_ = nullptr;
    QPushButton* chkShift_ = nullptr;
    QPushButton* optOff_ = nullptr;
    QPushButton* cmdPunto_ = nullptr;
    std::array<QPushButton*, 3> optFunciones_{};
    std::array<QPushButton*, 3> teclasTrigonometricas_{};
    std::array<QPushButton*, 3> etiquetasUnidad_{};
    std::array<QAction*, 3> mnuVerFunciones_{};
    QAction* mnuVerElementos_ = nullptr;
    QAction* mnuVerPrimerPlano_ = nullptr;
    QAction* mnuArchivoRecalcular_ = nullptr;
    QList<int> anchos_; // of each log line, in layout units
    int anchoMayor_ = 0;
    bool mostrando_ = false;
};

} // namespace corvane
