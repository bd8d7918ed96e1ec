/*
 * The model holds only a row count, filas_, and reads each line from the calculator when a view
 * asks. Sincronizar reconciles that count with the calculator's current number of lines and emits
 * the matching reset, insert, remove or change signals.
 */
#include "calculator/ModeloOperaciones.h"

namespace corvane {

ModeloOperaciones::ModeloOperaciones(const clsCalculadora& calculadora, QObject* padre)
    : QAbstractListModel(padre), calculadora_(calculadora),
      filas_(static_cast<int>(calculadora.Lineas().size())) {}

int ModeloOperaciones::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : filas_;
}

QVariant ModeloOperaciones::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || indice.row() >= filas_) return {};
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return calculadora_.Lineas().value(indice.row());
    case Qt::SizeHintRole:
        return tamano_.isValid() ? QVariant(tamano_) : QVariant();
    default:
        return {};
    }
}

void ModeloOperaciones::Sincronizar(int desde) {
    const int total = static_cast<int>(calculadora_.Lineas().size());
    if (desde <= 0) {
        beginResetModel();
        filas_ = total;
        endResetModel();
        return;
    }
    // Clamped so dataChanged never names a row the views do not know. For example, with 10 rows
    // known, a log of 12 lines and desde 8, rows 10 and 11 are inserted and rows 8 and 9 are
    // reported changed.
    desde = std::min(desde, filas_);
    if (total < filas_) {
        beginRemoveRows(QModelIndex(), total, filas_ - 1);
        filas_ = total;
        endRemoveRows();
    } else if (total > filas_) {
        beginInsertRows(QModelIndex(), filas_, total - 1);
        const int antes = filas_;
        filas_ = total;
        endInsertRows();
        // The rows just added are new to the views; only those before them may have changed.
        if (desde < antes) emit dataChanged(index(desde), index(antes - 1));
        return;
    }
    if (desde < filas_) emit dataChanged(index(desde), index(filas_ - 1));
}

void ModeloOperaciones::FijarTamanoFila(QSize tamano) {
    // An unchanged size sends no signal, so repeated calls with the same size cost the views
    // nothing.
    if (tamano == tamano_) return;
    tamano_ = tamano;
    // A view with uniform rows measures them again after any change of a row.
    if (filas_ > 0) emit dataChanged(index(0), index(0), {Qt::SizeHintRole});
}

} // namespace corvane
