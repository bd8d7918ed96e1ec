#include "core/modCodificacion.h"

#include <QStringDecoder>

#include <array>
#include <optional>

namespace corvane {

namespace {

// Windows-1252 bytes 0x80..0x9F; the undefined ones keep their own code point.
constexpr std::array<char16_t, 32> kAltos = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                             0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool SoloAscii(QByteArrayView bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Nothing when the bytes are not valid UTF-8. The decoder is told to keep a byte-order mark as a character:
// removing marks is the file reader's business, and only at the start of the file.
std::optional<QString> ComoUtf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString texto = utf8(bytes);
    if (utf8.hasError()) return std::nullopt;
    return texto;
}

QString Como1252(QByteArrayView bytes) {
    QString texto;
    texto.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        texto += (b >= 0x80 && b < 0xA0) ? QChar(kAltos[b - 0x80]) : QChar(b);
    }
    return texto;
}

// Nothing when a character has no Windows-1252 byte.
std::optional<QByteArray> En1252(const QString& texto) {
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes += static_cast<char>(u);
            continue;
        }
        size_t i = 0;
        while (i < kAltos.size() && kAltos[i] != u)
            ++i;
        if (i == kAltos.size()) return std::nullopt;
        bytes += static_cast<char>(0x80 + i);
    }
    return bytes;
}

} // namespace

bool EsWindows1252(QByteArrayView bytes) {
    return !SoloAscii(bytes) && !ComoUtf8(bytes);
}

QString DecodificarLinea(QByteArrayView bytes) {
    if (SoloAscii(bytes)) return QString::fromLatin1(bytes);
    if (auto texto = ComoUtf8(bytes)) return *texto;
    return Como1252(bytes);
}

QByteArray CodificarLinea(const QString& texto, bool preferir1252) {
    if (preferir1252) {
        // Some Windows-1252 texts are also valid UTF-8 ("Ã©"): those would read back as something else.
        const auto bytes = En1252(texto);
        if (bytes && DecodificarLinea(*bytes) == texto) return *bytes;
    }
    return texto.toUtf8();
}

} // namespace corvane
