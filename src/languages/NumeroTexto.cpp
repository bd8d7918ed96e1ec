/*
 * Stores a text number on any QObject as the dynamic property "NumeroTexto" and reads it back. A
 * null object is ignored when setting and reads as nothing.
 */
#include "languages/NumeroTexto.h"

#include <QObject>
#include <QVariant>

namespace corvane {

namespace {
const char* const kPropiedad = "NumeroTexto";
}

void PonerNumeroTexto(QObject* objeto, int n) {
    if (objeto) objeto->setProperty(kPropiedad, n);
}

std::optional<int> NumeroTextoDe(const QObject* objeto) {
    const QVariant valor = objeto ? objeto->property(kPropiedad) : QVariant();
    if (!valor.isValid()) return std::nullopt;
    bool ok = false;
    const int n = valor.toInt(&ok);
    // The property exists but does not convert to int, such as a non-numeric string, so 0 is
    // returned, a number that names no text.
    return ok ? n : 0;
}

} // namespace corvane
