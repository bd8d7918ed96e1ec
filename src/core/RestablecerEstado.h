#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace corvane {

// What the process keeps from one call to the next outside its windows: the program-wide values, the
// language's tables, the store, the state object, the window registry, the hooks and commands windows set,
// the services tests replace, and caches. Each module that keeps some declares, at namespace scope beside it,
// how a fresh process holds it and how to read it:
//     const PiezaEstado kPieza("ganchos", [] { verDatosAvanzados = {}; }, [] { return
//     Puesto(verDatosAvanzados); });
// so that RestablecerEstado puts back every piece of the modules a program links. Tests begin with it
// (tests/support), and nothing one test changed reaches the next.
class PiezaEstado {
public:
    using Restablecer = std::function<void()>;
    // The piece's value as text, to compare with a fresh process's.
    using Describir = std::function<QString()>;
    PiezaEstado(const char* nombre, Restablecer restablecer, Describir describir);
};

void RestablecerEstado();

// Each piece by its name.
QMap<QString, QString> DescribirEstado();

// Many texts as one short one that changes when any of them does: the tables, in a description.
QString Huella(const QStringList& textos);

// How a hook or a service a test may replace reads: "puesto" or "vacio".
template <typename T> QString Puesto(const T& gancho) {
    return gancho ? QStringLiteral("puesto") : QStringLiteral("vacio");
}

} // namespace corvane
