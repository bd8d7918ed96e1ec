#include "core/modIni.h"
#include "core/modValores.h"
#include "support/SistemaPequeno.h"
#include "support/Soporte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace corvane {
namespace {

// The program folder is found from the executable's folder in a build tree, a copied folder and an installed
// prefix; Opciones.ini goes beside the program only where that folder is writable.
class CarpetasPrueba : public testing::Test {
protected:
    void SetUp() override {
        qunsetenv("CORVANE_CARPETA");
        qunsetenv("CORVANE_OPCIONES");
        qputenv("XDG_CONFIG_HOME", (raiz_.path() + "/config").toUtf8());
    }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }
    QString Crear(const QString& relativo) {
        QDir(raiz_.path()).mkpath(relativo);
        return raiz_.path() + "/" + relativo;
    }
    QTemporaryDir raiz_;
};

TEST_F(CarpetasPrueba, CopiaOArbolDeCompilacion) {
    const QString bin = Crear("copia");
    Crear("copia/Languages.Idiomas");
    IniciarCarpetas(bin);
    EXPECT_EQ(CarpetaPrograma, bin + "/");
    EXPECT_EQ(CarpetaIdiomas, bin + "/Languages.Idiomas/");
    EXPECT_EQ(ArchivoOpciones, bin + "/Opciones.ini");
}

TEST_F(CarpetasPrueba, PrefijoInstalado) {
    const QString bin = Crear("usr/bin");
    Crear("usr/share/corvane/Languages.Idiomas");
    IniciarCarpetas(bin);
    EXPECT_EQ(CarpetaPrograma, raiz_.path() + "/usr/share/corvane/");
    QFile::setPermissions(raiz_.path() + "/usr/share/corvane", QFile::ReadOwner | QFile::ExeOwner);
    IniciarCarpetas(bin);
    if (!QFileInfo(CarpetaPrograma).isWritable()) { // root writes anywhere
        EXPECT_EQ(ArchivoOpciones, raiz_.path() + "/config/corvane/Opciones.ini");
    }
    QFile::setPermissions(raiz_.path() + "/usr/share/corvane",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A settings file beside the program that this user may not change is still read: the settings then live in
// the user's configuration folder, which starts as a copy of it. Made read-only by its mode for a user, by a
// read-only mount for root (who may write any file whatever its mode, and then keeps the mode).
TEST_F(CarpetasPrueba, OpcionesDeSoloLecturaSeLeenYSeCopian) {
    const QByteArray original = "[GENERAL]\r\nIdioma=Deutsch.ini\r\n";
    prueba::SistemaPequeno montaje(1 << 20);
    QString programa = Crear("prog");
    if (::geteuid() == 0) {
        prueba::EscribirArchivo(programa + "/Opciones.ini", original);
        ASSERT_EQ(::chmod(QFile::encodeName(programa + "/Opciones.ini").constData(), 0444), 0);
        IniciarCarpetas(programa);
        EXPECT_EQ(ArchivoOpciones, programa + "/Opciones.ini") << "root may write it";
        ASSERT_TRUE(EscribirIni(ArchivoOpciones, "CALCULADORA", "Grados", "deg"));
        struct stat s {};
        ASSERT_EQ(::stat(QFile::encodeName(ArchivoOpciones).constData(), &s), 0);
        EXPECT_EQ(s.st_mode & 07777, 0444u) << "a write never changes the file's permissions";
        if (!montaje.Montado()) GTEST_SKIP() << "root, and no read-only mount possible here";
        programa = montaje.Carpeta();
    }
    const QString junto = programa + "/Opciones.ini";
    prueba::EscribirArchivo(junto, original);
    ASSERT_EQ(::chmod(QFile::encodeName(junto).constData(), 0444), 0);
    if (::geteuid() == 0) {
        ASSERT_TRUE(montaje.SoloLectura());
    }

    const QString copia = raiz_.path() + "/config/corvane/Opciones.ini";
    IniciarCarpetas(programa);
    EXPECT_EQ(ArchivoOpciones, copia);
    EXPECT_EQ(prueba::LeerArchivo(copia), original);
    EXPECT_EQ(LeerIni(ArchivoOpciones, "GENERAL", "Idioma", ""), "Deutsch.ini");
    ASSERT_TRUE(EscribirIni(ArchivoOpciones, "CALCULADORA", "Grados", "deg"));
    EXPECT_EQ(prueba::LeerArchivo(junto), original);
    EXPECT_TRUE(QFileInfo(copia).isWritable());

    IniciarCarpetas(programa); // the next start keeps the copy and what was written to it
    EXPECT_EQ(ArchivoOpciones, copia);
    EXPECT_EQ(LeerIni(ArchivoOpciones, "CALCULADORA", "Grados", ""), "deg");
}

TEST_F(CarpetasPrueba, ElEntornoManda) {
    qputenv("CORVANE_CARPETA", Crear("otra").toUtf8());
    qputenv("CORVANE_OPCIONES", (raiz_.path() + "/pruebas.ini").toUtf8());
    IniciarCarpetas(Crear("bin"));
    EXPECT_EQ(CarpetaPrograma, raiz_.path() + "/otra/");
    EXPECT_EQ(ArchivoOpciones, raiz_.path() + "/pruebas.ini");
    qunsetenv("CORVANE_CARPETA");
    qunsetenv("CORVANE_OPCIONES");
}

} // namespace
} // namespace corvane
