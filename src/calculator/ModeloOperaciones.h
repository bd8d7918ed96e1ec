#pragma once

#include "calculator/clsCalculadora.h"

#include <QAbstractListModel>
#include <QSize>

namespace corvane {

// The calculator's log as a list model for the window's list: it reads the lines in place, so a log of any
// length costs the list nothing but the rows that change. After each change of the log, Sincronizar tells the
// views about the lines from `desde` on (every change of the calculator lies at or after the writing line it
// had before); 0 tells them the whole log changed.
//
// Every row reports the same size (Qt::SizeHintRole), whose width is the list's horizontal extent, so a view
// with uniform item sizes lays out any number of rows at once.
class ModeloOperaciones : public QAbstractListModel {
public:
    explicit ModeloOperaciones(const clsCalculadora& calculadora, QObject* padre = nullptr);

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;

    void Sincronizar(int desde);
    void FijarTamanoFila(QSize tamano);

private:
    const clsCalculadora& calculadora_;
    int filas_ = 0; // the rows the views know of
    QSize tamano_;
};

} // namespace corvane
