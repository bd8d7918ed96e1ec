#pragma once

#include <QString>

namespace corvane {

// The calculator's input as the keypad sees it: the text and the selection, or just the caret when
// `largo` is 0. Positions are 0-based.
struct EstadoEntrada {
    QString texto;
    int inicio = 0;
    int largo = 0;
    bool operator==(const EstadoEntrada&) const = default;
};

// The keypad's edits. Each takes the input as it was when the key was pressed and gives the new one.
namespace teclado {

// Replaces the selection, or inserts at the caret; the caret goes right after the inserted text.
EstadoEntrada Insertar(const EstadoEntrada& e, const QString& texto);
// A function key ("sin", "sqr", ..., "" for the parentheses key): the selection becomes "sin(" selection ")"
// and stays selected inside; without one, "sin(" goes in at the caret and the caret goes to the end.
EstadoEntrada Funcion(const EstadoEntrada& e, const QString& etiqueta);
// The square key: "(" selection ")^2" with the selection kept; without one, "^2" at the caret.
EstadoEntrada Cuadrado(const EstadoEntrada& e);
// "DEL": deletes the selection, else the character before the caret.
EstadoEntrada Borrar(const EstadoEntrada& e);

} // namespace teclado

} // namespace corvane
