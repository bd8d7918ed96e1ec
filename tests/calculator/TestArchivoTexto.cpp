/*
 * Checks the text file helpers: how LeerLineasArchivo splits and decodes lines and which paths it
 * refuses, which Spanish reason MotivoEscritura gives for a failed write, and that loading a small
 * collection file fits under a tight address-space limit.
 */
#include "calculator/clsUniversal.h"
#include "calculator/modArchivoTexto.h"
#include "core/modArchivos.h"
#include "languages/modTraduccionesInternas.h"
#include "support/Soporte.h"

#include <QFile>

#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

namespace corvane {
namespace {

using prueba::EscribirArchivo;

TEST(ArchivoTexto, LineasComoSeEscribieron) {
    QTemporaryDir dir;
    struct Caso {
        const char* nombre;
        QByteArray bytes;
        QStringList lineas;
    };
    // CRLF and LF both end a line, and a last line without either is kept. A UTF-8 mark is
    // dropped. Each line is decoded on its own, so a line that is not valid UTF-8 still reads as ñ
    // beside a UTF-8 one. A lone CR stays inside its line.
    const Caso casos[] = {
        {"crlf_y_lf", "a\r\nb\nc", {"a", "b", "c"}},
        {"vacio", "", {}},
        {"una_linea_vacia", "\r\n", {""}},
        {"marca_utf8", "\xEF\xBB\xBF\xC3\xB1\r\n", {QString::fromUtf8("ñ")}},
        {"cada_linea_su_codificacion",
         "\xC3\xB1\r\n\xF1\r\n",
         {QString::fromUtf8("ñ"), QString::fromUtf8("ñ")}},
        {"cr_interior", "a\rb\r\n", {"a\rb"}},
    };
    for (const Caso& c : casos) {
        const QString ruta = dir.filePath(c.nombre);
        EscribirArchivo(ruta, c.bytes);
        EXPECT_EQ(LeerLineasArchivo(ruta), std::optional<QStringList>(c.lineas)) << c.nombre;
    }
    // Folders, missing paths and devices give no value at all, rather than an empty list.
    EXPECT_FALSE(LeerLineasArchivo(dir.path()).has_value()) << "a folder";
    EXPECT_FALSE(LeerLineasArchivo(dir.filePath("no-existe")).has_value());
    EXPECT_FALSE(LeerLineasArchivo("/dev/zero").has_value()) << "no regular file";

    // Larger than any file of ours: refused without reading it (the file is sparse, nothing is on disk).
    QFile grande(dir.filePath("grande.kxc"));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    ASSERT_TRUE(grande.resize(kTamanoMaximoArchivo + 1));
    grande.close();
    EXPECT_FALSE(LeerLineasArchivo(grande.fileName()).has_value());
}

// A failed write reads as its cause; a folder that is not there, or a folder for a file, before errno.
TEST(ArchivoTexto, MotivoDeUnaEscrituraFallida) {
    // Loads the Spanish texts, because the expected reasons are Spanish.
    prueba::ProgramaTemporal programa;
    CargarTextosEspanol();
    const QString archivo = programa.Carpeta() + "log.kxo";
    const struct {
        QString ruta;
        int error;
        const char* motivo;
    } casos[] = {
        {archivo, ENOSPC, "el disco está lleno"},
        {archivo, EACCES, "no tiene permiso"},
        {archivo, EROFS, "el disco es de solo lectura"},
        {programa.Carpeta() + "no-existe/log.kxo", ENOENT, "la carpeta no existe"},
        {programa.Carpeta(), EACCES, "es una carpeta"},
    };
    // The path is checked before errno: for a missing folder ENOENT gives that reason, and a
    // folder path gives "es una carpeta" even though errno says EACCES.
    for (const auto& caso : casos)
        EXPECT_EQ(MotivoEscritura(caso.ruta, caso.error), QString::fromUtf8(caso.motivo)) << caso.motivo;
}

#if defined(__SANITIZE_ADDRESS__)
// Set under either GCC's sanitizer macro or Clang's __has_feature.
#define CORVANE_CON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANE_CON_ASAN 1
#endif
#endif

// A 9-byte collection once asked for the largest allowed size at once, and under a memory limit the
// program aborted. It reads what the file holds.
TEST(ArchivoTexto, UnArchivoPequenoCabeEnPocaMemoria) {
#ifdef CORVANE_CON_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than any limit this test sets";
#else
    QTemporaryDir dir;
    const QString ruta = dir.filePath("c.kxc");
    EscribirArchivo(ruta, "x\n\nk\n1,5\n");
    // VmSize in /proc/self/status is the process's address space in kB, turned into bytes below.
    QFile estado("/proc/self/status");
    ASSERT_TRUE(estado.open(QIODevice::ReadOnly));
    qint64 usado = 0;
    for (const QByteArray& linea : estado.readAll().split('\n'))
        if (linea.startsWith("VmSize:"))
            usado = linea.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
    ASSERT_GT(usado, 0);
    // Runs in the child process of EXPECT_EXIT, so the limit binds only there. _exit reports the
    // result as the exit code without running destructors.
    const auto cargarConLimite = [&] {
        // Leaves 48 MiB of address space above what is already in use.
        const rlim_t limite = rlim_t(usado + 48 * 1024 * 1024);
        const rlimit r{limite, limite};
        ::setrlimit(RLIMIT_AS, &r);
        clsUniversal almacen;
        almacen.LoadCollectionFromFile(ruta);
        ::_exit(almacen.univConstantsFromFile == QList<double>{1.5} ? 0 : 1);
    };
    // Passes only if the child exits with 0, meaning the file's constants loaded as exactly {1.5}.
    // An abort under the limit fails the test.
    EXPECT_EXIT(cargarConLimite(), testing::ExitedWithCode(0), "");
#endif
}

} // namespace
} // namespace corvane
