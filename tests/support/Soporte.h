#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

// Readable failures for Qt texts.
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}

namespace corvane::prueba {

// The two decimal separators every number-facing test runs under.
inline const char* const kSeparadores[] = {".", ","};

// Makes the default locale write decimals with `separador` and sets SeparadorDecimal from it, as start-up
// would; the previous locale comes back when the guard ends.
class ConSeparador {
public:
    explicit ConSeparador(const QString& separador);
    ~ConSeparador();

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

// Name suffix for parameterised tests over kSeparadores.
std::string NombreSeparador(const testing::TestParamInfo<const char*>& info);

// A temporary program folder with its own Opciones.ini, in a process put back as it started
// (RestablecerEstado); IniciarValores and CargarElementos have run.
class ProgramaTemporal {
public:
    explicit ProgramaTemporal(const QString& separador = QStringLiteral("."));
    ~ProgramaTemporal();
    QString Carpeta() const; // ends in "/"
    QString Opciones() const;

private:
    struct Restablecido {
        Restablecido();
    } restablecido_; // before anything else is made
    QTemporaryDir dir_;
    ConSeparador separador_;
};

QString RutaFixture(const QString& nombre);
void EscribirArchivo(const QString& ruta, const QByteArray& contenido);
QByteArray LeerArchivo(const QString& ruta);

} // namespace corvane::prueba
