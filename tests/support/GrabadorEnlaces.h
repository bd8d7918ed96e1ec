#pragma once

#include "framework/modEnlaces.h"

#include <QList>
#include <QUrl>

namespace corvane::prueba {

// While it lives, the links handed to the system are recorded here instead of opened.
class GrabadorEnlaces {
public:
    GrabadorEnlaces() : anterior_(EstablecerManejadorEnlaces([this](const QUrl& url) { abiertas << url; })) {}
    ~GrabadorEnlaces() { EstablecerManejadorEnlaces(anterior_); }
    GrabadorEnlaces(const GrabadorEnlaces&) = delete;
    GrabadorEnlaces& operator=(const GrabadorEnlaces&) = delete;

    QList<QUrl> abiertas;

private:
    ManejadorEnlaces anterior_;
};

} // namespace corvane::prueba
