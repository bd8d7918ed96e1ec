/*
 * Tests the calculator's File menu: saving a log, loading a log, and loading a collection of
 * constants. The Archivos fixture triggers menu entries by object name, builds paths inside the
 * program folder, compares folders, and returns the single message an entry produced. File dialogs
 * are answered from archivoElegido, where an empty path stands for cancelling, and each request is
 * kept in peticiones with its title, filter and starting folder. Tests check the bytes written,
 * the log rows, the starting folders, the remembered settings, and the wording for each failure.
 */
#include "PruebaVentanaCalculadora.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace corvane {
namespace {

class Archivos : public prueba::VentanaCalculadora {
protected:
    // Finds the entry by its object name among the window's children and triggers it, just as
    // choosing it from the menu would.
    void Menu(const char* entrada) const { calculadora->findChild<QAction*>(entrada)->trigger(); }
    QString Ruta(const char* nombre) { return Programa().Carpeta() + QString::fromUtf8(nombre); }
    // QFileInfo comparison treats two spellings of the same path as one file, so a folder with or
    // without a trailing separator still matches.
    static bool MismaCarpeta(const QString& a, const QString& b) { return QFileInfo(a) == QFileInfo(b); }
    // The one message a menu entry gave.
    QString Mensaje(const char* entrada) {
        // The count taken before the action is the index of the message that the action adds;
        // value returns an empty string if no message came.
        const qsizetype antes = Mensajes().size();
        EsperarMensajes();
        Menu(entrada);
        EXPECT_EQ(Mensajes().size(), antes + 1) << entrada;
        return Mensajes().value(antes);
    }
};

// Saved through the save dialog, loaded back through the open dialog, with and without recomputing.
TEST_F(Archivos, GuardarYCargarPorLosDialogos) {
    Evaluar("2+2");
    Evaluar("1/0");
    archivoElegido = Ruta("mylog");
    // The name was given without an extension, so ".kxo" is added. Each line and its result are
    // written as "line = result" with CRLF endings, and the message is written in UTF-8.
    Menu("mnuArchivoGuardar");
    ASSERT_EQ(peticiones.size(), 1u);
    EXPECT_EQ(peticiones[0].titulo, "Guardar operaciones");
    EXPECT_TRUE(peticiones[0].filtro.startsWith("*.kxo (*.kxo)"));
    EXPECT_EQ(prueba::LeerArchivo(Ruta("mylog.kxo")), "2+2 = 4\r\n1/0 = Divisi\xC3\xB3n por cero\r\n");

    // Removing "ans" first shows that loading sets it again by evaluating the file's lines.
    Universal().RemoveConstant("ans");
    archivoElegido = Ruta("mylog.kxo");
    Menu("mnuArchivoCargar");
    EXPECT_EQ(peticiones.back().titulo, "Cargar operaciones");
    const QString mensaje = calculadora->Calculadora().LineaMensaje("División por cero");
    EXPECT_EQ(Registro(), QStringList({"2+2", Resultado("4"), "1/0", mensaje, "1/0"}))
        << "the writing line mirrors the input, which still holds the failed line";
    EXPECT_EQ(Universal().ValorConstante("ans"), 4) << "recomputed";
    EXPECT_EQ(LineaElegida(), "1/0");
    Pulsar("AC");

    QAction* recalcular = calculadora->mnuArchivoRecalcular();
    ASSERT_TRUE(recalcular->isChecked());
    // Turning recomputing off is stored as "0" in the settings.
    recalcular->trigger();
    EXPECT_FALSE(recalcular->isChecked());
    EXPECT_EQ(Opcion("Recalcular"), "0");
    Universal().FijarAns(7);
    Menu("mnuArchivoCargar");
    // Without recomputing, rows show the file's text as it was split, so the line keeps the space
    // that stood before "=".
    EXPECT_EQ(Registro()[0], "2+2 ") << "as saved";
    EXPECT_TRUE(Registro()[1].endsWith("= 4"));
    // "ans" was set to 7 just before loading, and it still ends at 4, the last result in the file.
    EXPECT_EQ(Universal().ValorConstante("ans"), 4) << "the last result loaded, recomputed or not";

    archivoElegido.clear();
    Evaluar("3*3");
    const QStringList antes = Registro();
    Menu("mnuArchivoCargar");
    Menu("mnuArchivoGuardar");
    // With an empty path both dialogs count as cancelled, and neither loading nor saving changes
    // the log.
    EXPECT_EQ(Registro(), antes) << "cancelled";
}

// The log dialogs open in the home folder, then where the last log was chosen while it is there; the
// collection dialog in the shipped collections, then where the last collection came from.
TEST_F(Archivos, LosDialogosEmpiezanDondeSeEligioElUltimo) {
    // Triggers the entry and returns the folder its dialog was asked to open in.
    const auto carpetaPedida = [&](const char* entrada) {
        Menu(entrada);
        return peticiones.back().carpeta;
    };
    archivoElegido.clear();
    EXPECT_EQ(carpetaPedida("mnuArchivoGuardar"), QDir::homePath());
    EXPECT_EQ(carpetaPedida("mnuArchivoCargar"), QDir::homePath());
    ASSERT_TRUE(QDir(Programa().Carpeta()).mkpath("Collections.Colecciones"));
    // The shipped collections folder is created first, since the collection dialog starts there
    // only if it exists.
    EXPECT_TRUE(MismaCarpeta(carpetaPedida("mnuArchivoColeccion"), Ruta("Collections.Colecciones")));

    ASSERT_TRUE(QDir(Programa().Carpeta()).mkpath("registros"));
    archivoElegido = Ruta("registros/uno");
    // Saving into "registros" makes that folder the start for both log dialogs and stores it in
    // the "CarpetaRegistros" setting.
    Menu("mnuArchivoGuardar");
    archivoElegido.clear();
    EXPECT_TRUE(MismaCarpeta(carpetaPedida("mnuArchivoCargar"), Ruta("registros")));
    EXPECT_TRUE(MismaCarpeta(Opcion("CarpetaRegistros"), Ruta("registros"))) << "for the next start too";
    archivoElegido = prueba::RutaFixture("calculator/fisica.kxc");
    Menu("mnuArchivoColeccion");
    archivoElegido.clear();
    EXPECT_TRUE(MismaCarpeta(carpetaPedida("mnuArchivoColeccion"), prueba::RutaFixture("calculator")));
    EXPECT_TRUE(MismaCarpeta(carpetaPedida("mnuArchivoGuardar"), Ruta("registros"))) << "each kind its own";

    ASSERT_TRUE(QDir(Ruta("registros")).removeRecursively());
    // Once the remembered folder is deleted, the log dialogs fall back to the home folder.
    EXPECT_EQ(carpetaPedida("mnuArchivoGuardar"), QDir::homePath()) << "gone";
}

// A log that cannot be saved or loaded says why, and the log and the files stay as they were.
TEST_F(Archivos, CadaFalloDiceElMotivo) {
    Evaluar("2+2");
    const QStringList antes = Registro();
    prueba::EscribirArchivo(Ruta("archivo"), "no es una carpeta");
    QFile grande(Ruta("grande.kxo"));
    // A file of 100 MiB, made by resizing an empty file, is larger than the 64 MiB load limit.
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly) && grande.resize(100LL * 1024 * 1024));
    grande.close();
    // The explicit length of 16 keeps the embedded zero bytes in the file alongside the " = 4"
    // pair text.
    prueba::EscribirArchivo(Ruta("binario.kxo"), QByteArray("\x7f"
                                                            "ELF\x02\x01\x01\0\0\0 = 4\n",
                                                            16));
    ASSERT_TRUE(QDir(Programa().Carpeta()).mkpath("carpeta.kxo"));
    const struct {
        const char* entrada;
        const char* archivo;
        const char* motivo;
    } casos[] = {
        {"mnuArchivoGuardar", "archivo/log.kxo", "«log.kxo»: la carpeta no existe"},
        {"mnuArchivoGuardar", "no-existe/log", "«log.kxo»: la carpeta no existe"},
        {"mnuArchivoGuardar", "carpeta.kxo", "«carpeta.kxo»: es una carpeta"},
        {"mnuArchivoCargar", "no-existe.kxo", "«no-existe.kxo»: no existe"},
        {"mnuArchivoCargar", "carpeta.kxo", "«carpeta.kxo»: es una carpeta"},
        {"mnuArchivoCargar", "grande.kxo", "«grande.kxo»: pasa de 64 MiB"},
        {"mnuArchivoCargar", "binario.kxo", "«binario.kxo»: no es un registro de operaciones"},
        {"mnuArchivoColeccion", "no-existe.kxc", "«no-existe.kxc»: no existe"},
    };
    // Each case points the dialog at one path and expects exactly one message that names the file
    // and the reason. The log must be unchanged after every case.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.archivo);
        archivoElegido = Ruta(caso.archivo);
        EXPECT_TRUE(Mensaje(caso.entrada).contains(QString::fromUtf8(caso.motivo)))
            << Mensajes().last().toStdString();
        EXPECT_EQ(Registro(), antes);
    }
    // A failed save into a path under "archivo" leaves that file's content untouched.
    EXPECT_EQ(prueba::LeerArchivo(Ruta("archivo")), "no es una carpeta");

    if (::geteuid() != 0) { // the superuser may write anywhere
        prueba::EscribirArchivo(Ruta("solo-lectura.kxo"), "1+1 = 2\r\n");
        // With only owner-read permission, saving is refused with a permission message and the old
        // content stays.
        QFile::setPermissions(Ruta("solo-lectura.kxo"), QFile::ReadOwner);
        archivoElegido = Ruta("solo-lectura.kxo");
        EXPECT_TRUE(Mensaje("mnuArchivoGuardar").contains("no tiene permiso"));
        EXPECT_EQ(prueba::LeerArchivo(Ruta("solo-lectura.kxo")), "1+1 = 2\r\n");
    }
}

// What a log file may hold: text in any line ending or Windows-1252, blank lines, lines that are no pair,
// and lines too long to show, which are left out with a message.
TEST_F(Archivos, RegistrosDeCualquierContenido) {
    const struct {
        const char* nombre;
        QByteArray contenido;
        QStringList registro;
    } casos[] = {
        {"lf.kxo", "1+1 = 2\n\n2*3 = 6\n", {"1+1", Resultado("2"), "2*3", Resultado("6"), ""}},
        {"cp1252.kxo",
         "2+2 = 4\r\n  \r\nDivisi\xF3n = x\r\n",
         {"2+2", Resultado("4"), "Divisi\u00F3n",
          calculadora->Calculadora().LineaMensaje("Revise sintaxis y referencias"), ""}},
        {"sin_igual.kxo",
         "5\r\n2+\r\n",
         {"5", Resultado("5"), "2+", calculadora->Calculadora().LineaMensaje("Revise sintaxis y referencias"),
          ""}},
    };
    // Loading recomputes by default, so every line is evaluated again. "5" without "=" still gives
    // 5; "2+" and the Windows-1252 "División" get the syntax message; blank lines, with or without
    // spaces, add nothing.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        prueba::EscribirArchivo(Ruta(caso.nombre), caso.contenido);
        archivoElegido = Ruta(caso.nombre);
        Menu("mnuArchivoCargar");
        EXPECT_EQ(Registro(), caso.registro);
    }

    // One line of 4 MB froze the window on load and at every key.
    prueba::EscribirArchivo(Ruta("linea.kxo"),
                            "2+2 = 4\r\n" + QByteArray("1+").repeated(2000000) + "1 = ?\r\n");
    archivoElegido = Ruta("linea.kxo");
    const QString mensaje = Mensaje("mnuArchivoCargar");
    EXPECT_TRUE(mensaje.contains("«linea.kxo»")) << mensaje.toStdString();
    EXPECT_TRUE(mensaje.endsWith(": 2.")) << "the line's number";
    // The good first line is kept, and only the overlong line is left out.
    EXPECT_EQ(Registro(), QStringList({"2+2", Resultado("4"), ""}));
}

// A collection with a fault is refused whole, says where, and is not remembered; the one loaded before
// stays.
TEST_F(Archivos, ColeccionesConFallos) {
    archivoElegido = prueba::RutaFixture("calculator/fisica.kxc");
    Menu("mnuArchivoColeccion");
    // The fixture collection gives six entries through ListSomething(2); this list is what each
    // failed load must leave in place.
    const QStringList fisica = Universal().ListSomething(2);
    ASSERT_EQ(fisica.size(), 6);

    const struct {
        const char* nombre;
        QByteArray contenido;
        const char* motivo;
    } casos[] = {
        {"texto.kxc", "cabecera\n\nx\nnotanumber\n", "en la línea 4, «notanumber» no es un número"},
        {"enorme.kxc", "cabecera\n\nx\n1\n\ny\n1E999\n", "en la línea 7, «1E999» no es un número"},
        {"cortada.kxc", "cabecera\n\nx\n1\n\ny\n", "en la línea 6, el archivo acaba sin el valor"},
        {"vacia.kxc", "cabecera\n\n\n", "no tiene constantes"},
        {"binaria.kxc", QByteArray("cabecera\n\0\0\0\nx\n1\n", 18), "no es una colección"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        prueba::EscribirArchivo(Ruta(caso.nombre), caso.contenido);
        archivoElegido = Ruta(caso.nombre);
        const QString mensaje = Mensaje("mnuArchivoColeccion");
        // Each failure names the line and the reason, or the whole file when no single line is at
        // fault.
        EXPECT_TRUE(mensaje.contains(QString::fromUtf8(caso.motivo))) << mensaje.toStdString();
        EXPECT_EQ(Universal().ListSomething(2), fisica);
        // The "aColeccion" setting still names the collection loaded before, so a refused file is
        // never remembered.
        EXPECT_EQ(Opcion("aColeccion"), "fisica.kxc");
    }

    // The CRLF file has a comma decimal, read as 1.5 and shown padded with a point, and it ends
    // with blank lines.
    prueba::EscribirArchivo(Ruta("blancos.kxc"), "cabecera\r\n\r\nx\r\n1,5\r\n\r\n\r\n");
    archivoElegido = Ruta("blancos.kxc");
    Menu("mnuArchivoColeccion");
    EXPECT_EQ(Universal().ListSomething(2), QStringList({"x", "  1.5"})) << "blank lines at the end are fine";
    EXPECT_EQ(Opcion("aColeccion"), "blancos.kxc");
}

} // namespace
} // namespace corvane
