#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace corvane {

// The command line as start-up reads it: the arguments after the program's name, joined by blanks and
// lower-cased.
QString LineaDeOrdenes(const QStringList& argumentos);

// Calculator mode: "calculadora" anywhere in the lower-cased command line ("corvane /CALCULADORA" too).
bool ModoCalculadora(const QString& linea);

// One step of start-up; its name goes into the message when it fails.
struct PasoArranque {
    QString nombre;
    std::function<void()> hacer;
};

// Start-up in its order: the splash with its bar from 0 to 100; the program-wide values; every window built
// once and hidden; the element table and the main window's cells; the filter and property lists; the menus'
// text numbers; the first language, applied to every window; the language menu and flags; the calculator
// placed; the main window shown (or, in calculator mode, the calculator); the other windows placed; the
// splash hidden; then the message about a language file the first switch refused, if any.
std::vector<PasoArranque> PasosArranque(const QString& linea);

// Runs `pasos` in order. A step that throws is abandoned, with a line on standard error, and the next runs.
// Once the program has been told to end (a close while start-up lets events run), no further step runs.
void EjecutarPasos(const std::vector<PasoArranque>& pasos);

// Brings the program up for the command line `linea`: EjecutarPasos(PasosArranque(linea)). False when the
// program was ended meanwhile, so the caller must not enter the event loop.
bool Arrancar(const QString& linea);

} // namespace corvane
