#pragma once

#include <QWidget>

#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace corvane {

// The constants and functions editor beside the calculator: the user's constants, the user's functions or
// the loaded collection, with a name box, a value (or body) box, "Nueva", "Guardar", and a button of our own
// that removes the selected constant or function from the store and the settings file. A tool window built
// once, hidden, at start-up; its close box and Escape only hide it. Registers itself as
// Ventanas().frmFunciones.
class frmFunciones : public QWidget {
    Q_OBJECT

public:
    explicit frmFunciones(QWidget* padre = nullptr);

    int intStatus = 0; // the list shown: 0 constants, 1 functions, 2 collection

    // Option `j` switched on (with the focus while the editor is visible) or off.
    void MarcarOpcion(int j, bool elegida);
    // The list `i` afresh: boxes emptied, entries listed, the first selected for constants and functions,
    // both buttons disabled.
    void Llenar(int i);
    void SeleccionarPrimera();

    // "Nueva", "Guardar" and the removal of the selected entry (they do nothing while disabled).
    void Nueva();
    void Guardar();
    void Eliminar();

    QListWidget* lstLista() const { return lstLista_; }
    QLineEdit* txtNombre() const { return txtNombre_; }
    QLineEdit* txtExpresion() const { return txtExpresion_; }
    QPushButton* cmdNueva() const { return cmdNueva_; }
    QPushButton* cmdGuardar() const { return cmdGuardar_; }
    QPushButton* cmdEliminar() const { return cmdEliminar_; }
    QPushButton* optFunciones(int j) const { return optFunciones_[j]; }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void EntradaElegida();
    void EntradaDobleClic();
    // Enter in a box: "Nueva" when it is enabled, else "Guardar".
    void PulsarIntro();
    // The store's failure in a warning box; it is cleared once shown. True when there was one.
    bool AvisarFallo();
    // The entries of the list `intStatus` again, with the entry `fila` selected (the last one for -1).
    void Rellenar(int fila);

    std::array<QPushButton*, 3> optFunciones_{};
    QListWidget* lstLista_ = nullptr;
    QLineEdit* txtNombre_ = nullptr;
    QLineEdit* txtExpresion_ = nullptr;
    QPushButton* cmdNueva_ = nullptr;
    QPushButton* cmdGuardar_ = nullptr;
    QPushButton* cmdEliminar_ = nullptr;
};

} // namespace corvane
