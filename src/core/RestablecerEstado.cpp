/*
 * Keeps the list of named state pieces that PiezaEstado constructors append, and walks it in
 * registration order to reset each piece or to collect each name with its description.
 */
#include "core/RestablecerEstado.h"

#include <vector>

namespace corvane {

namespace {

struct Pieza {
    QString nombre;
    PiezaEstado::Restablecer restablecer;
    PiezaEstado::Describir describir;
};

// Filled while the program's static objects are made, then only read.
std::vector<Pieza>& Piezas() {
    // Function-local, so the vector exists before the first static PiezaEstado registers, whatever
    // order static objects are made in.
    static std::vector<Pieza> piezas;
    return piezas;
}

} // namespace

PiezaEstado::PiezaEstado(const char* nombre, Restablecer restablecer, Describir describir) {
    Piezas().push_back({QLatin1String(nombre), std::move(restablecer), std::move(describir)});
}

void RestablecerEstado() {
    for (const Pieza& pieza : Piezas())
        pieza.restablecer();
}

QString Huella(const QStringList& textos) {
    return QString::number(qHash(textos.join(QChar(0))), 16);
}

QMap<QString, QString> DescribirEstado() {
    QMap<QString, QString> estado;
    for (const Pieza& pieza : Piezas())
        estado.insert(pieza.nombre, pieza.describir());
    return estado;
}

} // namespace corvane
