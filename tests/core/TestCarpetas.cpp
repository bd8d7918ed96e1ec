#include "core/modIni.h"
#include "core/modValores.h"
#include "support/Soporte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
