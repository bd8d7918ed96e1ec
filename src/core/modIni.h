#pragma once

#include <QString>

#include <optional>

namespace corvane {

// One key of a profile file, at most `tamano` - 1 characters; a missing file, section or key, or an empty
// value, gives `porDefecto`.
QString LeerIni(const QString& archivo, const QString& seccion, const QString& clave,
                const QString& porDefecto, qint16 tamano = 255);

// Writes `valor`, or deletes the key when `borrar` is non-zero. False when the file could not be written.
bool EscribirIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor,
                 qint16 borrar = 0);

// Flags are stored as "1" and "0"; a read takes the text as an 8-bit unsigned number and only 1 is true.
inline QString TextoBandera(bool valor) {
    return valor ? QStringLiteral("1") : QStringLiteral("0");
}

// Whole-number conversions as the settings need them: a number text (either decimal separator) rounded
// half to even; nothing when it is not a number or out of range.
std::optional<quint8> ConvertirByte(const QString& texto);
std::optional<qint16> ConvertirEntero16(const QString& texto);

// True only for a text that reads as the number 1.
bool EsBanderaActiva(const QString& texto);

// Sets CarpetaPrograma, CarpetaIdiomas and ArchivoOpciones from the executable's folder (or QtCore's idea
// of it when empty). CORVANE_CARPETA overrides the program folder and CORVANE_OPCIONES the settings file.
void IniciarCarpetas(const QString& carpetaEjecutable = {});

} // namespace corvane
