#pragma once

#include <QString>

namespace corvane {

// One element as the program keeps it. Every field but Numero is text; numeric texts carry the user's
// decimal separator and "--" marks a missing value.
struct Elemento {
    QString Nombre;
    qint16 Numero = 0;
    QString Simbolo;
    QString Grupo;
    QString Periodo;
    QString Fecha;
    QString Descubridor;
    QString Peso;
    QString Densidad;
    QString Ebullicion;
    QString Fusion;
    QString Estructura;
    QString Valencia;
    QString Caracter;
    QString Electronegatividad;
    QString Covalente;
    QString Ionico;
    QString Atomico;
    QString PIonizacion;
};

// The text that marks a missing value in the table.
inline const QString SinDato = QStringLiteral("--");

} // namespace corvane
