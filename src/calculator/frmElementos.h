#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;

namespace corvane {

// The element picker beside the calculator: all elements ranked by a chosen property; a double click puts
// an element's symbol into the calculator's input. A tool window built once, hidden, at start-up; its close
// box and Escape only hide it. Registers itself as Ventanas().frmElementos.
class frmElementos : public QWidget {
    Q_OBJECT

public:
    explicit frmElementos(QWidget* padre = nullptr);

    // The property chooser's 19 entries, each with its text number, then the first chosen (which ranks, at
    // the latest when the picker is shown).
    void LlenarPropiedades();

    QListWidget* lstElementos() const { return lstElementos_; }
    QComboBox* cboPropiedades() const { return cboPropiedades_; }
    QLabel* lblUnidad() const { return lblUnidad_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void Ordenar(bool elegirPrimero = true);
    // After a temperature unit switch: a ranking by boiling or melting point shows the converted values and
    // the new unit, with the same element still chosen.
    void RefrescarTemperaturas();

    QListWidget* lstElementos_ = nullptr;
    QComboBox* cboPropiedades_ = nullptr;
    QLabel* lblUnidad_ = nullptr;
    bool pendiente_ = false; // a ranking asked for while hidden
};

} // namespace corvane
