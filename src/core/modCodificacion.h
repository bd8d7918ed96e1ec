#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace corvane {

// Text files are read line by line: a line that is valid UTF-8 reads as UTF-8, any other as Windows-1252.
// Deciding per line means that rewriting one line can never change what another line says, and that a
// UTF-8 file with one stray Windows-1252 line keeps its accents everywhere else.
// The five bytes Windows-1252 leaves undefined map to U+0081.. so that they survive a rewrite.
QString DecodificarLinea(QByteArrayView bytes);

// The bytes of a new line: in Windows-1252 when `preferir1252` and that reads back as the same text,
// otherwise in UTF-8.
QByteArray CodificarLinea(const QString& texto, bool preferir1252);

// True when the bytes are not valid UTF-8, so DecodificarLinea reads them as Windows-1252.
bool EsWindows1252(QByteArrayView bytes);

// The UTF-8 byte-order mark; only a file's first line may start with it (or, by a careless tool, with two).
inline constexpr QByteArrayView kMarcaUtf8("\xEF\xBB\xBF", 3);

} // namespace corvane
