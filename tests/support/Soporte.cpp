/*
 * Implements the test helpers: a guard that swaps the default locale and SeparadorDecimal and
 * later restores both, and a temporary program that resets process state and points the program at
 * a fresh folder through environment variables. Also small helpers for fixture paths and
 * whole-file reading and writing.
 */
#include "support/Soporte.h"

#include "core/RestablecerEstado.h"
#include "core/TablaElementos.h"
#include "core/modTablas.h"
#include "core/modValores.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace corvane::prueba {

struct ConSeparador::Estado {
    QLocale anterior;
    QString separadorAnterior;
};

// Saves the locale and separator first. "," picks Spanish (Spain), and any other text picks US
// English.
ConSeparador::ConSeparador(const QString& separador) : estado_(new Estado{QLocale(), SeparadorDecimal}) {
    QLocale::setDefault(separador == QLatin1String(",") ? QLocale(QLocale::Spanish, QLocale::Spain)
                                                        : QLocale(QLocale::English, QLocale::UnitedStates));
    SeparadorDecimal = DetectarSeparadorDecimal();
}

ConSeparador::~ConSeparador() {
    QLocale::setDefault(estado_->anterior);
    SeparadorDecimal = estado_->separadorAnterior;
}

// gtest test names take only letters, digits and underscores, so "," becomes "coma" and anything
// else "punto".
std::string NombreSeparador(const testing::TestParamInfo<const char*>& info) {
    return std::string(info.param) == "," ? "coma" : "punto";
}

// Runs as the constructor of the first member, so the reset comes before dir_ and separador_ are
// built.
ProgramaTemporal::Restablecido::Restablecido() {
    RestablecerEstado();
}

// The variables are set before IniciarValores, CambiarTabla and CargarElementos run.
ProgramaTemporal::ProgramaTemporal(const QString& separador) : separador_(separador) {
    qputenv("CORVANE_CARPETA", dir_.path().toUtf8());
    qputenv("CORVANE_OPCIONES", (dir_.path() + QStringLiteral("/Opciones.ini")).toUtf8());
    QDir(dir_.path()).mkpath(QStringLiteral("Languages.Idiomas"));
    IniciarValores();
    SeparadorDecimal = DetectarSeparadorDecimal();
    CambiarTabla(Tabla::Clasica);
    CargarElementos();
}

// Only the environment is undone here. The members then go in reverse order: separador_ restores
// the locale and dir_ removes the folder.
ProgramaTemporal::~ProgramaTemporal() {
    qunsetenv("CORVANE_CARPETA");
    qunsetenv("CORVANE_OPCIONES");
}

QString ProgramaTemporal::Carpeta() const {
    return dir_.path() + QLatin1Char('/');
}
QString ProgramaTemporal::Opciones() const {
    return ArchivoOpciones;
}

QString RutaFixture(const QString& nombre) {
    return QStringLiteral(CORVANE_FIXTURES "/") + nombre;
}

// An ASSERT failure returns from this function only, and the caller carries on.
void EscribirArchivo(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
    f.write(contenido);
}

QByteArray LeerArchivo(const QString& ruta) {
    QFile f(ruta);
    // A missing or unreadable file gives an empty array, like an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace corvane::prueba
