#pragma once

#include <QByteArray>
#include <QString>

namespace corvane {

// How a text file was stored, so a rewrite can keep it that way.
struct FormaArchivo {
    bool utf8 = true;
    bool bom = false;
};

// Valid UTF-8 (with or without a byte-order mark) reads as UTF-8; anything else as Windows-1252.
// The five bytes Windows-1252 leaves undefined map to U+0081.. so that they survive a rewrite.
QString DecodificarTexto(const QByteArray& bytes, FormaArchivo* forma = nullptr);

// Characters Windows-1252 cannot hold become "?".
QByteArray CodificarTexto(const QString& texto, const FormaArchivo& forma);

} // namespace corvane
