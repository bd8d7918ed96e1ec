#include "core/modCodificacion.h"

#include <QStringDecoder>

#include <array>

namespace corvane {

namespace {

// Windows-1252 bytes 0x80..0x9F; the undefined ones keep their own code point.
constexpr std::array<char16_t, 32> kAltos = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                             0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const QByteArray kBom("\xEF\xBB\xBF", 3);

} // namespace

QString DecodificarTexto(const QByteArray& bytes, FormaArchivo* forma) {
    const bool bom = bytes.startsWith(kBom);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(bom ? bytes.mid(3) : bytes);
    if (!utf8.hasError()) {
        if (forma) *forma = {true, bom};
        return texto;
    }
    texto.clear();
    texto.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        texto += (b >= 0x80 && b < 0xA0) ? QChar(kAltos[b - 0x80]) : QChar(b);
    }
    if (forma) *forma = {false, false};
    return texto;
}

QByteArray CodificarTexto(const QString& texto, const FormaArchivo& forma) {
    if (forma.utf8) return (forma.bom ? kBom : QByteArray()) + texto.toUtf8();
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes += static_cast<char>(u);
            continue;
        }
        char byte = '?';
        for (size_t i = 0; i < kAltos.size(); ++i)
            if (kAltos[i] == u) byte = static_cast<char>(0x80 + i);
        bytes += byte;
    }
    return bytes;
}

} // namespace corvane
