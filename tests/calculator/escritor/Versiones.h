#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The successive versions of the files the writer helper writes, so that a test can tell a complete version
// from a torn one.
namespace corvane::prueba::versiones {

inline QString Valor(qint64 n) {
    return QString::number(n) + QLatin1Char(':') + QString(3000, QChar(char16_t(u'a' + n % 26)));
}

inline QByteArray Opciones(qint64 n) {
    return "[GENERAL]\r\nIdioma=English.ini\r\n[CALCULADORA]\r\nGrados=deg\r\nVersion=" + Valor(n).toUtf8() +
           "\r\nRecalcular=1\r\n[CONSTANTS]\r\ng=9.81\r\n";
}

inline QStringList Registro(qint64 n) {
    QStringList lineas;
    for (qint64 i = 0; i <= n % 40 + 20; ++i)
        lineas << QStringLiteral("%1+%2 = %3").arg(n).arg(i).arg(n + i);
    return lineas;
}

inline QByteArray BytesRegistro(qint64 n) {
    return (Registro(n).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// The version a file holds when it is one of them, whole; nothing for anything else.
inline std::optional<qint64> VersionDeOpciones(const QByteArray& bytes) {
    const qsizetype inicio = bytes.indexOf("Version=");
    if (inicio < 0) return std::nullopt;
    bool ok = false;
    const qint64 n = bytes.mid(inicio + 8, bytes.indexOf(':', inicio) - inicio - 8).toLongLong(&ok);
    return ok && bytes == Opciones(n) ? std::optional<qint64>(n) : std::nullopt;
}

inline std::optional<qint64> VersionDeRegistro(const QByteArray& bytes) {
    bool ok = false;
    const qint64 n = bytes.left(bytes.indexOf('+')).toLongLong(&ok);
    return ok && bytes == BytesRegistro(n) ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace corvane::prueba::versiones
