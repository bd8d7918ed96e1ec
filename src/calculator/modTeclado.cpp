/*
 * Pure edits of the calculator input. Each function takes a text with a selection and returns the
 * new text and selection. Acotado first clamps a stale selection, so every replace stays inside
 * the text. Funcion and Cuadrado wrap a selection through Envolver and keep it selected; without a
 * selection they insert and move the caret to the end of the text.
 */
#include "calculator/modTeclado.h"

namespace corvane::teclado {

namespace {

// A selection the text no longer holds is cut to it.
EstadoEntrada Acotado(const EstadoEntrada& e) {
    EstadoEntrada r = e;
    const int largoTexto = static_cast<int>(e.texto.size());
    r.inicio = qBound(0, e.inicio, largoTexto);
    // Example: "abc" with inicio 5 and largo 2 becomes inicio 3, largo 0.
    r.largo = qBound(0, e.largo, largoTexto - r.inicio);
    return r;
}

// The selection wrapped as antes + selection + despues, and still selected.
EstadoEntrada Envolver(const EstadoEntrada& e, const QString& antes, const QString& despues) {
    const QString seleccion = e.texto.mid(e.inicio, e.largo);
    QString texto = e.texto;
    texto.replace(e.inicio, e.largo, antes + seleccion + despues);
    // Example: "2x" with "x" selected, wrapped in "sin(" and ")", gives "2sin(x)" with inicio 5
    // and largo 1, so the same x stays selected.
    return {texto, e.inicio + static_cast<int>(antes.size()), e.largo};
}

EstadoEntrada InsertarYAlFinal(const EstadoEntrada& e, const QString& texto) {
    EstadoEntrada r = Insertar(e, texto);
    // The caret goes to the end of the whole text, not just after the insertion.
    r.inicio = static_cast<int>(r.texto.size());
    return r;
}

} // namespace

EstadoEntrada Insertar(const EstadoEntrada& entrada, const QString& texto) {
    const EstadoEntrada e = Acotado(entrada);
    QString nuevo = e.texto;
    nuevo.replace(e.inicio, e.largo, texto);
    return {nuevo, e.inicio + static_cast<int>(texto.size()), 0};
}

EstadoEntrada Funcion(const EstadoEntrada& entrada, const QString& etiqueta) {
    const EstadoEntrada e = Acotado(entrada);
    if (e.largo > 0) return Envolver(e, etiqueta + QLatin1Char('('), QStringLiteral(")"));
    return InsertarYAlFinal(e, etiqueta + QLatin1Char('('));
}

EstadoEntrada Cuadrado(const EstadoEntrada& entrada) {
    const EstadoEntrada e = Acotado(entrada);
    if (e.largo > 0) return Envolver(e, QStringLiteral("("), QStringLiteral(")^2"));
    return InsertarYAlFinal(e, QStringLiteral("^2"));
}

EstadoEntrada Borrar(const EstadoEntrada& entrada) {
    const EstadoEntrada e = Acotado(entrada);
    if (e.largo > 0) return Insertar(e, QString());
    // With the caret at the start there is nothing before it to delete, so the clamped input comes
    // back unchanged.
    if (e.inicio == 0) return e;
    QString nuevo = e.texto;
    nuevo.remove(e.inicio - 1, 1);
    return {nuevo, e.inicio - 1, 0};
}

} // namespace corvane::teclado
