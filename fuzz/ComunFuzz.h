#pragma once

#include "calculator/clsUniversal.h"
#include "core/TablaElementos.h"
#include "core/modTablas.h"
#include "core/modValores.h"
#include "languages/modTraduccionesInternas.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QString>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <unistd.h>

// What every fuzz target shares: a program folder of its own, the element table and the English texts, set
// up once per process; and a way to report a broken invariant as a finding.
namespace corvane::fuzz {

// Aborts with a message, which libFuzzer reports as a crash with the input that caused it.
#define CORVANE_EXIGIR(condicion)                                                                            \
    do {                                                                                                     \
        if (!(condicion)) {                                                                                  \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #condicion, __FILE__, __LINE__);          \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

// The settings file the calculator targets load: constants, functions (one calls itself, two call each
// other) and a collection.
inline const QByteArray kOpciones =
    "[CALCULADORA]\r\nGrados=deg\r\naColeccion=fisica.kxc\r\n"
    "[CONSTANTS]\r\ng=9.81\r\npi=3.14159265358979\r\nx=5\r\nc=299792458\r\n"
    "grande=1E+300\r\n"
    "[FUNCTIONS]\r\ndoble=2*(x)\r\ncuadrado=(x)^2+g\r\nfact=factorial(x)\r\n"
    "recursiva=recursiva((x)-1)+1\r\npar=impar((x)-1)\r\nimpar=par((x)-1)\r\n";

// The folder, ending in "/": on a memory file system when there is one, since the targets write files on
// every run and the writer flushes each to disk. libFuzzer ends without running destructors, so each process
// names its folder after its id and removes those of processes that have ended.
inline const QString& Carpeta() {
    static const QString carpeta = [] {
        const QDir base(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                           : QDir::tempPath());
        for (const QString& viejo : base.entryList({QStringLiteral("corvane-fuzz-*")}, QDir::Dirs)) {
            const qint64 pid = viejo.mid(13).toLongLong();
            if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                QDir(base.filePath(viejo)).removeRecursively();
        }
        const QString c = base.filePath(QStringLiteral("corvane-fuzz-%1/").arg(::getpid()));
        QDir(c).removeRecursively();
        QDir(c).mkpath(QStringLiteral("Languages.Idiomas"));
        QDir(c).mkpath(QStringLiteral("Collections.Colecciones"));
        qputenv("CORVANE_CARPETA", c.toUtf8());
        qputenv("CORVANE_OPCIONES", (c + QStringLiteral("Opciones.ini")).toUtf8());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        IniciarValores();
        CargarElementos();
        CargarTextosIngles();
        QFile opciones(ArchivoOpciones);
        if (opciones.open(QIODevice::WriteOnly)) opciones.write(kOpciones);
        QFile coleccion(c + QStringLiteral("Collections.Colecciones/fisica.kxc"));
        if (coleccion.open(QIODevice::WriteOnly)) coleccion.write("Fisica\r\nLuz\r\nc0\r\n299792458\r\n");
        return c;
    }();
    return carpeta;
}

// Writes the input to a file of the folder and returns its path.
inline QString Escribir(const QString& nombre, const uint8_t* datos, size_t largo) {
    const QString ruta = Carpeta() + nombre;
    QFile archivo(ruta);
    if (archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        archivo.write(reinterpret_cast<const char*>(datos), static_cast<qint64>(largo));
    return ruta;
}

// A store loaded from the settings file, as the calculator window loads it.
inline void CargarAlmacen(clsUniversal& almacen) {
    Carpeta();
    almacen.LoadFromFile(ArchivoOpciones);
    almacen.strDegreeUnit = QStringLiteral("deg");
}

// The element table an input is read with: the current one for inputs of odd length, so that both tables
// are fuzzed and an input always meets the same one.
inline Tabla ElegirTabla(size_t largo) {
    const Tabla tabla = largo % 2 == 1 ? Tabla::Actual : Tabla::Clasica;
    CambiarTabla(tabla);
    return tabla;
}

// The user's decimal separator, "." or ",", as start-up would set it.
inline void PonerSeparador(bool coma) {
    QLocale::setDefault(coma ? QLocale(QLocale::Spanish, QLocale::Spain)
                             : QLocale(QLocale::English, QLocale::UnitedStates));
    SeparadorDecimal = DetectarSeparadorDecimal();
}

} // namespace corvane::fuzz
