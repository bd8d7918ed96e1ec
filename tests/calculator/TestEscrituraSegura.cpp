#include "PruebaCalculo.h"
#include "calculator/clsCalculadora.h"
#include "core/modIni.h"
#include "escritor/Versiones.h"
#include "support/SistemaPequeno.h"

#include <QDir>
#include <QRandomGenerator>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace corvane {
namespace {

using namespace prueba;

// The writer helper as a child process, with its standard output on a pipe.
class Escritor {
public:
    explicit Escritor(const QStringList& argumentos) {
        int tubo[2];
        if (::pipe2(tubo, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
        std::vector<QByteArray> textos{QByteArray(CORVANE_ESCRITOR)};
        for (const QString& a : argumentos)
            textos.push_back(a.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& t : textos)
            argv.push_back(t.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, CORVANE_ESCRITOR, &acciones, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&acciones);
        ::close(tubo[1]);
        salida_ = tubo[0];
    }
    ~Escritor() {
        if (pid_ > 0) Matar();
        if (salida_ >= 0) ::close(salida_);
    }
    // True once it has written something to its standard output.
    bool EsperarAviso(int milisegundos) {
        pollfd p{salida_, POLLIN, 0};
        char c;
        return ::poll(&p, 1, milisegundos) == 1 && ::read(salida_, &c, 1) == 1;
    }
    void Matar() {
        ::kill(pid_, SIGKILL);
        Esperar();
    }
    // Its exit status, -1 when it did not end normally.
    int Esperar() {
        int estado = 0;
        ::waitpid(pid_, &estado, 0);
        pid_ = -1;
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }
    bool Lanzado() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
    int salida_ = -1;
};

qsizetype Temporales(const QString& carpeta) {
    return QDir(carpeta).entryList({"*.corvane-*"}, QDir::Files | QDir::Hidden).size();
}

// Killed at a random moment, 500 times: each time both files are one whole version, the one before the
// kill or a later one, never a torn or mixed file.
TEST(EscrituraSegura, MatarAlEscritorNuncaRompeLosArchivos) {
    QTemporaryDir dir;
    const QString opciones = dir.filePath("Opciones.ini");
    const QString registro = dir.filePath("registro.kxo");
    EscribirArchivo(opciones, versiones::Opciones(0));
    EscribirArchivo(registro, versiones::BytesRegistro(0));
    qint64 ultimaOpciones = 0;
    qint64 ultimoRegistro = 0;
    for (int vez = 0; vez < 500; ++vez) {
        Escritor escritor({"versiones", dir.path()});
        ASSERT_TRUE(escritor.Lanzado());
        ASSERT_TRUE(escritor.EsperarAviso(10000)) << "kill " << vez;
        std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(15000)));
        escritor.Matar();
        const auto o = versiones::VersionDeOpciones(LeerArchivo(opciones));
        const auto r = versiones::VersionDeRegistro(LeerArchivo(registro));
        ASSERT_TRUE(o.has_value()) << "settings torn by kill " << vez;
        ASSERT_TRUE(r.has_value()) << "log torn by kill " << vez;
        ASSERT_GE(*o, ultimaOpciones) << "kill " << vez;
        ASSERT_GE(*r, ultimoRegistro) << "kill " << vez;
        ultimaOpciones = *o;
        ultimoRegistro = *r;
        // Each kill may leave the temporary it was writing; the next writer removes it.
        ASSERT_LE(Temporales(dir.path()), 2) << "kill " << vez;
    }
    EXPECT_GE(ultimaOpciones, 500);
    ASSERT_TRUE(EscribirIni(opciones, "CALCULADORA", "Grados", "rad"));
    EXPECT_EQ(LeerIni(opciones, "GENERAL", "Idioma", ""), "English.ini");
}

// Two processes changing different keys of one file: the file is never torn, and since each update reads
// and writes under the folder's lock, neither update is lost.
TEST(EscrituraSegura, DosEscritoresDeClavesDistintas) {
    QTemporaryDir dir;
    const QString opciones = dir.filePath("Opciones.ini");
    EscribirArchivo(opciones, "[GENERAL]\r\nIdioma=English.ini\r\n[CALCULADORA]\r\nGrados=deg\r\n");
    Escritor a({"clave", opciones, "A", "1000"});
    Escritor b({"clave", opciones, "B", "1000"});
    ASSERT_TRUE(a.Lanzado() && b.Lanzado());
    EXPECT_EQ(a.Esperar(), 0);
    EXPECT_EQ(b.Esperar(), 0);
    EXPECT_EQ(LeerIni(opciones, "GENERAL", "Idioma", ""), "English.ini");
    EXPECT_EQ(LeerIni(opciones, "CALCULADORA", "Grados", ""), "deg");
    EXPECT_EQ(LeerIni(opciones, "CALCULADORA", "A", ""), "1000");
    EXPECT_EQ(LeerIni(opciones, "CALCULADORA", "B", ""), "1000");
    const QByteArray bytes = LeerArchivo(opciones);
    EXPECT_TRUE(bytes.endsWith("Grados=deg\r\nA=1000\r\nB=1000\r\n") ||
                bytes.endsWith("Grados=deg\r\nB=1000\r\nA=1000\r\n"))
        << bytes.toStdString();
    EXPECT_EQ(Temporales(dir.path()), 0);
}

// A write that cannot be made leaves the old files as they were and no temporary behind; the program goes
// on with the new value in memory.
void ComprobarFalloLimpio(const QString& carpeta) {
    EntornoCalculo entorno;
    const QString opciones = carpeta + "/Opciones.ini";
    const QString registro = carpeta + "/registro.kxo";
    const QByteArray antesOpciones = LeerArchivo(opciones);
    const QByteArray antesRegistro = LeerArchivo(registro);
    EXPECT_FALSE(EscribirIni(opciones, "CALCULADORA", "Grados", "gra"));
    ArchivoOpciones = opciones;
    clsCalculadora calc(entorno.almacen);
    EXPECT_EQ(calc.CambiarUnidadAngular("rad"), "rad");
    EXPECT_EQ(entorno.almacen.strDegreeUnit, "rad");
    calc.CambiarEntrada("2+2");
    calc.ProcesarIgual();
    EXPECT_EQ(calc.GuardarOperaciones(registro), "");
    EXPECT_EQ(calc.Lineas().size(), 3) << "the log is still there to be saved elsewhere";
    EXPECT_EQ(LeerArchivo(opciones), antesOpciones);
    EXPECT_EQ(LeerArchivo(registro), antesRegistro);
    EXPECT_EQ(Temporales(carpeta), 0);
}

void CrearArchivos(const QString& carpeta) {
    EscribirArchivo(carpeta + "/Opciones.ini", "[CALCULADORA]\r\nGrados=deg\r\n");
    EscribirArchivo(carpeta + "/registro.kxo", "1+1 = 2\r\n");
}

TEST(EscrituraSegura, DiscoLleno) {
    SistemaPequeno disco(256 * 1024);
    if (!disco.Montado()) GTEST_SKIP() << "a full disk needs a small tmpfs, which only root can mount";
    CrearArchivos(disco.Carpeta());
    disco.Llenar();
    ComprobarFalloLimpio(disco.Carpeta());
}

TEST(EscrituraSegura, CarpetaDeSoloLectura) {
    SistemaPequeno disco(256 * 1024);
    if (::geteuid() == 0) {
        // Root writes in any folder whatever its mode; only a read-only mount stops it.
        if (!disco.Montado()) GTEST_SKIP() << "root, and no read-only mount possible here";
        CrearArchivos(disco.Carpeta());
        ASSERT_TRUE(disco.SoloLectura());
        ComprobarFalloLimpio(disco.Carpeta());
        return;
    }
    QTemporaryDir dir;
    CrearArchivos(dir.path());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    ComprobarFalloLimpio(dir.path());
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
}

} // namespace
} // namespace corvane
