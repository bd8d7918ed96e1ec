#include "core/ArchivoPerfil.h"
#include "core/modIni.h"
#include "support/Soporte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace corvane {
namespace {

class PerfilPrueba : public testing::Test {
protected:
    QString Ruta(const QString& nombre = QStringLiteral("Opciones.ini")) const {
        return dir_.filePath(nombre);
    }
    QString Crear(const QByteArray& contenido, const QString& nombre = QStringLiteral("Opciones.ini")) {
        prueba::EscribirArchivo(Ruta(nombre), contenido);
        return Ruta(nombre);
    }
    QTemporaryDir dir_;
};

const QByteArray kMuestra = "; comment line\r\n"
                            "[General]\r\n"
                            "  Idioma =  English.ini  \r\n"
                            "Vacio=\r\n"
                            "Comillas=\"  dentro  \"\r\n"
                            "Simples='x'\r\n"
                            "Mezcla=\"x'\r\n"
                            "SinIgual\r\n"
                            "idioma=segundo\r\n"
                            "\r\n"
                            "[CALCULADORA]\r\n"
                            "Grados=deg\r\n"
                            "[general]\r\n"
                            "Otra=de la segunda seccion\r\n";

TEST_F(PerfilPrueba, LecturaComoLosPerfilesDeSiempre) {
    const QString f = Crear(kMuestra);
    struct Caso {
        const char* seccion;
        const char* clave;
        const char* esperado;
    };
    const Caso casos[] = {
        {"GENERAL", "IDIOMA", "English.ini"},  // case-insensitive, trimmed, first occurrence wins
        {"General", "Vacio", "def"},           // an empty value reads as the default
        {"General", "Comillas", "  dentro  "}, // matching quotes go, the blanks inside stay
        {"General", "Simples", "x"},
        {"General", "Mezcla", "\"x'"},  // unmatched quotes stay
        {"General", "SinIgual", "def"}, // a key without "=" has no value
        {"General", "Otra", "def"},     // only the first section of a name counts
        {"calculadora", "grados", "deg"},
        {"NOSECTION", "Grados", "def"},
        {"CALCULADORA", "Falta", "def"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LeerIni(f, c.seccion, c.clave, "def"), QString::fromLatin1(c.esperado)) << c.clave;
    EXPECT_EQ(LeerIni(f, "General", "Idioma", "def", 5), "Engl") << "at most buffer length - 1 characters";
    EXPECT_EQ(LeerIni(Ruta("no-such.ini"), "General", "Idioma", "def"), "def");
}

TEST_F(PerfilPrueba, SeccionEnOrdenSinLineasSinIgual) {
    const QString f = Crear(kMuestra);
    const auto entradas = ArchivoPerfil::LeerSeccion(f, "general");
    QStringList claves;
    for (const auto& e : entradas)
        claves << e.clave + "=" + e.valor;
    EXPECT_EQ(claves, QStringList({"Idioma=English.ini", "Vacio=", "Comillas=  dentro  ", "Simples=x",
                                   "Mezcla=\"x'", "idioma=segundo"}));
}

// Every line the write does not touch stays byte for byte, and so does the line ending style.
TEST_F(PerfilPrueba, EscrituraEnSuSitio) {
    const QString f = Crear(kMuestra);
    ASSERT_TRUE(EscribirIni(f, "general", "IDIOMA", "Deutsch.ini"));
    ASSERT_TRUE(EscribirIni(f, "Calculadora", "PrimerPlano", "0"));
    ASSERT_TRUE(EscribirIni(f, "CONSTANTS", "c", "299792458"));
    ASSERT_TRUE(EscribirIni(f, "General", "Vacio", "", 1));
    ASSERT_TRUE(EscribirIni(f, "General", "NoExiste", "", 1));
    EXPECT_EQ(prueba::LeerArchivo(f), QByteArray("; comment line\r\n"
                                                 "[General]\r\n"
                                                 "Idioma=Deutsch.ini\r\n"
                                                 "Comillas=\"  dentro  \"\r\n"
                                                 "Simples='x'\r\n"
                                                 "Mezcla=\"x'\r\n"
                                                 "SinIgual\r\n"
                                                 "idioma=segundo\r\n"
                                                 "\r\n"
                                                 "[CALCULADORA]\r\n"
                                                 "Grados=deg\r\n"
                                                 "PrimerPlano=0\r\n"
                                                 "[general]\r\n"
                                                 "Otra=de la segunda seccion\r\n"
                                                 "\r\n"
                                                 "[CONSTANTS]\r\n"
                                                 "c=299792458\r\n"));
    EXPECT_EQ(LeerIni(f, "GENERAL", "Idioma", ""), "Deutsch.ini");
}

TEST_F(PerfilPrueba, ArchivoNuevoEnUtf8) {
    const QString f = Ruta();
    ASSERT_TRUE(EscribirIni(f, "CONSTANTS", "año", "ñ"));
    EXPECT_EQ(prueba::LeerArchivo(f), QByteArray("[CONSTANTS]\r\na\xC3\xB1o=\xC3\xB1\r\n"));
    EXPECT_EQ(LeerIni(f, "constants", "AÑO", ""), QString::fromUtf8("ñ"));
}

// Windows-1252 files read as such and keep their encoding (and Unix line endings) when rewritten.
TEST_F(PerfilPrueba, Windows1252SeConserva) {
    const QString f = Crear("[LANGUAGE]\nNombre=Espa\xF1ol\x81\n");
    EXPECT_EQ(LeerIni(f, "LANGUAGE", "Nombre", ""), QString::fromUtf8("Español\u0081"));
    ASSERT_TRUE(EscribirIni(f, "LANGUAGE", "Autor", QString::fromUtf8("José €")));
    EXPECT_EQ(prueba::LeerArchivo(f), QByteArray("[LANGUAGE]\nNombre=Espa\xF1ol\x81\nAutor=Jos\xE9 \x80\n"));
}

TEST_F(PerfilPrueba, EntradasMalasDanLosValoresPorDefecto) {
    QDir(dir_.path()).mkdir("carpeta.ini");
    QByteArray binario(4096, '\0');
    for (int i = 0; i < binario.size(); ++i)
        binario[i] = static_cast<char>(i * 37);
    const QByteArray lineaEnorme = "[A]\nk=" + QByteArray(1 << 20, 'x') + "\n";
    struct Caso {
        const char* nombre;
        QString ruta;
        const char* seccion;
    };
    const Caso casos[] = {
        {"carpeta", Ruta("carpeta.ini"), "A"},
        {"binario", Crear(binario, "bin.ini"), "A"},
        {"sin_corchete", Crear("[A\nk=v\n", "corchete.ini"), "B"},
        {"sin_igual", Crear("[A]\nk\n", "igual.ini"), "A"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LeerIni(c.ruta, c.seccion, "k", "def"), "def") << c.nombre;
    const QString enorme = Crear(lineaEnorme, "enorme.ini");
    EXPECT_EQ(LeerIni(enorme, "A", "k", "def").size(), 254);
    EXPECT_EQ(LeerIni(Crear("[A\nk=v\n", "abierta.ini"), "A", "k", "def"), "v")
        << "the header runs to the line's end";
    EXPECT_FALSE(EscribirIni(Ruta("carpeta.ini"), "A", "k", "v")) << "a folder is never replaced";
    EXPECT_TRUE(QFileInfo(Ruta("carpeta.ini")).isDir());
}

TEST_F(PerfilPrueba, EscrituraFallidaDejaElArchivoIntacto) {
    const QString f = Crear("[GENERAL]\r\nIdioma=English.ini\r\n");
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool escribible = QFileInfo(dir_.path()).isWritable(); // root writes anywhere
    if (!escribible) {
        EXPECT_FALSE(EscribirIni(f, "GENERAL", "Idioma", "x"));
    }
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!escribible) {
        EXPECT_EQ(LeerIni(f, "GENERAL", "Idioma", ""), "English.ini");
    }

    // A write interrupted before it is committed leaves no trace.
    {
        QSaveFile interrumpido(f);
        ASSERT_TRUE(interrumpido.open(QIODevice::WriteOnly));
        interrumpido.write("[GEN");
    }
    EXPECT_EQ(prueba::LeerArchivo(f), QByteArray("[GENERAL]\r\nIdioma=English.ini\r\n"));
}

TEST(Banderas, SoloUnoEsVerdadero) {
    struct Caso {
        const char* texto;
        bool activa;
        bool esByte;
    };
    const Caso casos[] = {{"1", true, true},    {"0", false, true},    {"2", false, true},
                          {" 1 ", true, true},  {"1.4", true, true},   {"0,5", false, true},
                          {"1,5", false, true}, {"256", false, false}, {"-1", false, false},
                          {"si", false, false}, {"", false, false}};
    for (const Caso& c : casos) {
        EXPECT_EQ(EsBanderaActiva(c.texto), c.activa) << c.texto;
        EXPECT_EQ(ConvertirByte(c.texto).has_value(), c.esByte) << c.texto;
    }
    EXPECT_EQ(TextoBandera(true), "1");
    EXPECT_EQ(TextoBandera(false), "0");
    EXPECT_EQ(ConvertirEntero16("-1"), qint16(-1));
    EXPECT_FALSE(ConvertirEntero16("40000").has_value());
}

} // namespace
} // namespace corvane
