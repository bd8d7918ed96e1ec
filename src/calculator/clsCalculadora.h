#pragma once

#include "calculator/clsAnalizador.h"
#include "calculator/clsUniversal.h"
#include "calculator/modTeclado.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace corvane {

// The calculator without its window: the input line, the log of operations and what the keys do to them.
// The window shows Lineas() in its list (selecting LineaSeleccionada()) and Entrada() in its input after
// each call, and reports the user's typing with CambiarEntrada.
//
// The log holds pairs of lines, an expression (index 0, 2, 4 ...) and its result, then the writing line,
// which mirrors the input. After a failure the writing line holds the failed input and one message line
// follows it. Result and message lines are right-aligned with spaces, measured with the window's font.
class clsCalculadora {
public:
    explicit clsCalculadora(clsUniversal& almacen = Universal());

    // Key codes of txtEntrada_KeyDown.
    static constexpr qint16 kTeclaIntro = 13;
    static constexpr qint16 kTeclaArriba = 38;
    static constexpr qint16 kTeclaAbajo = 40;

    const QStringList& Lineas() const { return lineas_; }
    int LineaSeleccionada() const { return seleccionada_; }
    int intPosicionEscrituraListBox() const { return posicionEscritura_; } // 0-based writing line
    int intNavigateThroughItems() const { return navegacion_; }            // 1-based line recalled last
    // Back to one empty writing line, as the window closes.
    void Vaciar();

    // The width of a text in layout units (1/1440 inch) in the window's font, and the log's width.
    // Until the window gives its own, every character is 120 units wide and the log 3975.
    using MedidorAncho = std::function<double(const QString&)>;
    void FijarMedida(double anchoLog, MedidorAncho medir);
    QString LineaResultado(double valor) const; // spaces, "= " and the number in standard number text
    QString LineaMensaje(const QString& mensaje) const;

    const EstadoEntrada& Entrada() const { return entrada_; }
    void CambiarEntrada(const EstadoEntrada& entrada); // also the writing line
    void CambiarEntrada(const QString& texto);         // with the caret at its end

    // Enter and "=": evaluates the input. Success: the writing line becomes the display text, the result
    // line and a new writing line follow, the input empties and "Ans" holds the result. Failure: the
    // message line follows the writing line, and the input keeps the failed text for correction.
    void ProcesarIgual();
    // Enter evaluates; Up and Down walk through the expressions of the log. True when the key was used.
    bool txtEntrada_KeyDown(qint16 KeyCode, qint16 Shift = 0);
    // Puts a log line (0-based) into the input without its "=": a result's number, an expression.
    // Nothing for a message line.
    void DobleClic(int linea);

    // The keypad, on the input's current text and selection (see teclado::).
    void InsertarEnEntrada(const QString& texto);
    void PulsarFuncion(const QString& etiqueta);
    void PulsarCuadrado();
    void PulsarBorrar();
    void PulsarLimpiar();

    // "deg", "rad" or "gra" in any case, anything else "rad"; sets the store's unit, writes it to the
    // settings (CALCULADORA "Grados") and makes it the program's (Estado().FijarUnidadAngular), whose label
    // the window marks. Returns the unit.
    QString CambiarUnidadAngular(const QString& unidad);

    // Whether a loaded log is evaluated again; start-up sets it from the settings.
    bool RecalcularAlCargar = true;
    void AlternarRecalcular(); // flips it and writes CALCULADORA "Recalcular"

    // Writes each pair as "expression = result" (".kxo" added unless the name ends so); returns the file
    // written, or "" when it could not be written.
    QString GuardarOperaciones(const QString& ruta) const;
    // Replaces the log with the file's pairs, evaluated again when RecalcularAlCargar; "Ans" becomes the
    // last result. Blank lines are skipped; a line without " = " is kept as typed and shown as failed unless
    // it evaluates; a line longer than kLargoMaximoLineaRegistro is left out, and its 1-based number added to
    // `largas`. False when there is no such file, which leaves only the writing line, or when the file
    // cannot be read, which leaves the log as it was. `avance`, when given, hears every few hundred lines
    // how many of the file's lines are done; returning false stops the load there, with the pairs read so
    // far and the writing line.
    using AvanceCarga = std::function<bool(qsizetype hechas, qsizetype total)>;
    static constexpr qsizetype kLargoMaximoLineaRegistro = 10000;
    bool CargarOperaciones(const QString& ruta, const AvanceCarga& avance = {},
                           QList<qsizetype>* largas = nullptr);
    // Loads a collection into the store and remembers its file name in CALCULADORA "aColeccion".
    void CargarColeccion(const QString& ruta);

    clsAnalizador& Analizador() { return analizador_; }

private:
    QString Espacios(const QString& medido) const;
    void NuevaLineaEscritura();

    clsUniversal& almacen_;
    clsAnalizador analizador_;
    QStringList lineas_{QString()};
    int seleccionada_ = 0;
    int posicionEscritura_ = 0;
    int navegacion_ = 0;
    EstadoEntrada entrada_;
    double anchoLog_ = 3975;
    MedidorAncho medir_;
};

} // namespace corvane
