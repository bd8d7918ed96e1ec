#pragma once

#include <QWidget>

namespace corvane {

// The legend of the two colour codes of the cells: letter colour by state, background by character. Client
// area 4185 x 5520 layout units; the close box, "Volver" (command 10) and Escape hide it. Registers itself as
// Ventanas().frmLeyenda. Each swatch is a Forma named "shpEstado<row>" or "shpCaracter<row>" (rows 0..3).
// While a property colours the table, the scale bar "picEscala" takes the place of the two colour keys. Its
// controls are built when it is first shown (InteriorDiferido).
class frmLeyenda : public QWidget {
    Q_OBJECT

public:
    explicit frmLeyenda(QWidget* padre = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void CrearEscala(); // frmLeyendaEscala.cpp
};

} // namespace corvane
