#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace corvane::terminal {

enum class ModoEcuaciones { Ninguno, Ajustar, Cantidades, Composicion, Empirica };

// corvane-calc's chemical options: --balance, --amounts, --composition and --empirical.
struct OpcionesEcuaciones {
    ModoEcuaciones modo = ModoEcuaciones::Ninguno;
    QString texto;         // the equation, formula or shares
    bool conTexto = false; // false: they come from standard input, one per line
};

// Reads the option at argumentos[i] with its value, if it is one of them, and moves i past it. An option
// takes the next argument as its value unless that is another option; "--x=value" works too. `error` is
// set when a second of them is given.
bool LeerOpcionEcuaciones(const QStringList& argumentos, qsizetype& i, OpcionesEcuaciones& o, QString& error);

// The usage error of lines given besides one of them, which only --amounts takes (as its amounts).
QString ComprobarLineas(const OpcionesEcuaciones& o, const QStringList& lineas);

QString AyudaEcuaciones();

// Answers the option, for its value or for each line of `entrada`. One equation or formula: its answer on
// `salida`, or one line on `errores`. From standard input, --balance writes a line for each line read (an
// empty one where it failed), the others write their lines and then an empty one; the messages name the
// line. Returns 0 when every one succeeded, 1 otherwise.
int EjecutarEcuaciones(const OpcionesEcuaciones& o, const QStringList& cantidades, QTextStream& entrada,
                       QTextStream& salida, QTextStream& errores, bool alPaso);

} // namespace corvane::terminal
