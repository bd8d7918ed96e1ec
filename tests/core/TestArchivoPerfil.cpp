#include "core/ArchivoPerfil.h"
#include "core/modIni.h"
#include "support/Soporte.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A file saved as UTF-16 (either byte order, with its mark) reads as its text and stays UTF-16 when a key is
// written; what is not written keeps its text.
TEST_F(PerfilPrueba, Utf16SeLeeYSeConserva) {
    const QString texto = QString::fromUtf8("[LANGUAGE]\r\n1=Español €\r\n[STRINGS]\r\n26=Volver\r\n");
    for (const auto codificacion : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        QStringEncoder codificar(codificacion, QStringEncoder::Flag::WriteBom);
        const QString f = Crear(codificar(texto));
        EXPECT_EQ(LeerIni(f, "LANGUAGE", "1", ""), QString::fromUtf8("Español €"));
        EXPECT_EQ(LeerIni(f, "strings", "26", ""), "Volver");
        ASSERT_TRUE(EscribirIni(f, "STRINGS", "27", QString::fromUtf8("Añadir")));
        QStringEncoder otraVez(codificacion, QStringEncoder::Flag::WriteBom);
        EXPECT_EQ(prueba::LeerArchivo(f), QByteArray(otraVez(texto + QString::fromUtf8("27=Añadir\r\n"))));
        EXPECT_EQ(LeerIni(f, "STRINGS", "27", ""), QString::fromUtf8("Añadir"));
    }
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

// A write changes the one line it writes and nothing else: not another line's bytes, its line ending or its
// encoding, nor what any other key reads.
TEST_F(PerfilPrueba, EscrituraNoTocaLasDemasLineas) {
    struct Caso {
        const char* nombre;
        QByteArray antes;
        const char* clave;
        const char* valor;
        QByteArray despues;
    };
    const Caso casos[] = {
        // Replacing the only line that is not UTF-8 leaves the other line Windows-1252 as before.
        {"codificacion_por_linea", "[A]\r\nk=\xE9\r\nm=Algu\xC3\xA9n\xE9\r\n", "k", "x",
         "[A]\r\nk=x\r\nm=Algu\xC3\xA9n\xE9\r\n"},
        {"nueva_en_1252_si_el_archivo_lo_es", "[A]\nk=\xE9\n", "m", "\xC3\xB1", "[A]\nk=\xE9\nm=\xF1\n"},
        {"1252_que_pareceria_utf8_va_en_utf8", "[A]\nk=\xE9\n", "m", "\xC3\x83\xC2\xA9",
         "[A]\nk=\xE9\nm=\xC3\x83\xC2\xA9\n"},
        {"fines_de_linea_mezclados", "[A]\r\nk=1\nm=2\r\nn=3\n", "m", "9", "[A]\r\nk=1\nm=9\r\nn=3\n"},
        {"cr_suelto_al_final", "[A]\nk=1\r", "k", "2", "[A]\nk=2\r"},
        {"tras_cr_suelto_al_final", "[A]\nk=1\r", "n", "2", "[A]\nk=1\r\nn=2\n"},
        {"sin_fin_de_linea", "[A]\r\nk=1", "n", "2", "[A]\r\nk=1\r\nn=2\r\n"},
        {"marca_doble", "\xEF\xBB\xBF\xEF\xBB\xBF[A]\r\nk=1\r\n", "k", "2",
         "\xEF\xBB\xBF\xEF\xBB\xBF[A]\r\nk=2\r\n"},
        // U+017F and the final sigma are the same letter for a case-folding comparison, not for lower-casing:
        // the writer matches keys as the reader does, so it adds a key instead of overwriting another.
        {"s_larga", "[A]\nGrado\xC5\xBF=x\n", "Grados", "deg", "[A]\nGrado\xC5\xBF=x\nGrados=deg\n"},
        {"sigma_final", "[A]\nclav\xCF\x82=1\n", "CLAV\xCE\xA3", "2",
         "[A]\nclav\xCF\x82=1\nCLAV\xCE\xA3=2\n"},
    };
    const QStringList sondas = {"k", "m", "n", QString::fromUtf8("Grado\xC5\xBF"),
                                QString::fromUtf8("clav\xCF\x82")};
    for (const Caso& c : casos) {
        const QString f = Crear(c.antes, QString::fromLatin1(c.nombre) + ".ini");
        const QString clave = QString::fromUtf8(c.clave);
        QStringList antes;
        for (const QString& sonda : sondas)
            antes << LeerIni(f, "A", sonda, "-");
        ASSERT_TRUE(EscribirIni(f, "a", clave, QString::fromUtf8(c.valor))) << c.nombre;
        EXPECT_EQ(prueba::LeerArchivo(f), c.despues) << c.nombre;
        EXPECT_EQ(LeerIni(f, "A", clave, "-"), QString::fromUtf8(c.valor)) << c.nombre;
        for (qsizetype i = 0; i < sondas.size(); ++i) {
            if (ArchivoPerfil::ClaveNormalizada(sondas[i]) != ArchivoPerfil::ClaveNormalizada(clave)) {
                EXPECT_EQ(LeerIni(f, "A", sondas[i], "-"), antes[i])
                    << c.nombre << " " << sondas[i].toStdString();
            }
        }
    }
    EXPECT_EQ(LeerIni(Ruta("marca_doble.ini"), "A", "k", "-"), "2") << "the marks are not part of the header";
}

// What the format cannot hold is refused, so no value can make a section or a key of its own.
TEST_F(PerfilPrueba, NadaPuedeCrearLineasNuevas) {
    const QByteArray original = "[GENERAL]\r\nIdioma=English.ini\r\n";
    const QString f = Crear(original);
    struct Caso {
        const char* nombre;
        const char* seccion;
        const char* clave;
        const char* valor;
    };
    const Caso casos[] = {
        {"salto_en_valor", "CALCULADORA", "aColeccion", "x.kxc\n[GENERAL]\nIdioma=otro.ini"},
        {"retorno_en_valor", "CALCULADORA", "aColeccion", "x.kxc\r[GENERAL]"},
        {"salto_en_clave", "CALCULADORA", "a\nb", "1"},
        {"igual_en_clave", "GENERAL", "Idioma=x", "1"},
        {"clave_seccion", "GENERAL", "[OTRA]", "1"},
        {"corchete_en_seccion", "A]\r\n[GENERAL", "Idioma", "x"},
        {"clave_vacia", "GENERAL", " ", "x"},
        {"seccion_vacia", "", "Idioma", "x"},
    };
    for (const Caso& c : casos) {
        EXPECT_FALSE(EscribirIni(f, c.seccion, c.clave, c.valor)) << c.nombre;
        EXPECT_EQ(prueba::LeerArchivo(f), original) << c.nombre;
    }
    // Names are trimmed first, so line breaks at their ends go with the blanks (a fuzzing finding of the
    // test's own rule, kept as a case).
    ASSERT_TRUE(EscribirIni(f, "GENERAL\r\n", " Idioma\r", "x"));
    EXPECT_EQ(prueba::LeerArchivo(f), "[GENERAL]\r\nIdioma=x\r\n");
}

// Another program may rewrite the file at the same size within the time stamp's resolution.
TEST_F(PerfilPrueba, UnCambioDelMismoTamanoSeVe) {
    const QString f = Crear("[A]\nk=1\n");
    const QDateTime hora = QFileInfo(f).lastModified();
    EXPECT_EQ(LeerIni(f, "A", "k", ""), "1");
    prueba::EscribirArchivo(f, "[A]\nk=2\n");
    QFile archivo(f);
    ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
    ASSERT_TRUE(archivo.setFileTime(hora, QFileDevice::FileModificationTime));
    archivo.close();
    EXPECT_EQ(LeerIni(f, "A", "k", ""), "2");
}

mode_t Modo(const QString& ruta) {
    struct stat s {};
    return ::stat(QFile::encodeName(ruta).constData(), &s) == 0 ? s.st_mode & 07777 : 0;
}

TEST_F(PerfilPrueba, EscrituraConservaPermisosDuenoYEnlace) {
    const QString f = Crear("[A]\nk=1\n");
    ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0640), 0);
    ASSERT_TRUE(EscribirIni(f, "A", "k", "2"));
    EXPECT_EQ(Modo(f), 0640);

    ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0444), 0);
    if (::geteuid() == 0) {
        // Root may write a read-only file; it stays read-only, and stays its owner's.
        ASSERT_EQ(::chown(QFile::encodeName(f).constData(), 65534, 65534), 0);
        EXPECT_TRUE(EscribirIni(f, "A", "k", "3"));
        EXPECT_EQ(QFileInfo(f).ownerId(), 65534u);
        EXPECT_EQ(QFileInfo(f).groupId(), 65534u);
        EXPECT_EQ(LeerIni(f, "A", "k", ""), "3");
    } else {
        EXPECT_FALSE(EscribirIni(f, "A", "k", "3"));
        EXPECT_EQ(LeerIni(f, "A", "k", ""), "2");
    }
    EXPECT_EQ(Modo(f), 0444);

    const QString real = Crear("[A]\nk=1\n", "real.ini");
    ASSERT_TRUE(QFile::link(real, Ruta("enlace.ini")));
    ASSERT_TRUE(EscribirIni(Ruta("enlace.ini"), "A", "k", "2"));
    EXPECT_TRUE(QFileInfo(Ruta("enlace.ini")).isSymLink());
    EXPECT_EQ(prueba::LeerArchivo(real), "[A]\nk=2\n");
}

// A writer killed between creating its temporary file and renaming it leaves the file behind; the next
// write removes it, but never the temporary of a writer that is still running, nor anyone else's file.
TEST_F(PerfilPrueba, LosTemporalesHuerfanosSeBorran) {
    const pid_t hijo = ::fork();
    if (hijo == 0) ::_exit(0);
    ASSERT_GT(hijo, 0);
    ::waitpid(hijo, nullptr, 0);
    const QString f = Crear("[A]\nk=1\n");
    const QString muerto = Crear("x", QStringLiteral("Opciones.ini.corvane-%1-aB3dE9").arg(hijo));
    const QString vivo = Crear("x", QStringLiteral("Opciones.ini.corvane-%1-aB3dE9").arg(::getppid()));
    const QString ajeno = Crear("x", "Opciones.ini.backup");
    ASSERT_TRUE(EscribirIni(f, "A", "k", "2"));
    EXPECT_FALSE(QFileInfo::exists(muerto));
    EXPECT_TRUE(QFileInfo::exists(vivo));
    EXPECT_TRUE(QFileInfo::exists(ajeno));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 3) << "no temporary of its own left";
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
