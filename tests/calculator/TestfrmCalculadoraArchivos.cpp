#include "PruebaVentanaCalculadora.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corvane {
namespace {

class Archivos : public prueba::VentanaCalculadora {
protected:
    void Menu(const char* entrada) const { calculadora->findChild<QAction*>(entrada)->trigger(); }
    QString Ruta(const char* nombre) { return Programa().Carpeta() + QString::fromUtf8(nombre); }
};

// Saved through the save dialog, loaded back through the open dialog, with and without recomputing.
TEST_F(Archivos, GuardarYCargarPorLosDialogos) {
    Evaluar("2+2");
    Evaluar("1/0");
    archivoElegido = Ruta("mylog");
    Menu("mnuArchivoGuardar");
    ASSERT_EQ(peticiones.size(), 1u);
    EXPECT_EQ(peticiones[0].titulo, "Guardar operaciones");
    EXPECT_EQ(peticiones[0].carpeta, QDir::currentPath()) << "no Logs.Operaciones here: it is no file name";
    EXPECT_TRUE(peticiones[0].filtro.startsWith("*.kxo (*.kxo)"));
    EXPECT_EQ(prueba::LeerArchivo(Ruta("mylog.kxo")), "2+2 = 4\r\n1/0 = Divisi\xC3\xB3n por cero\r\n");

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
    recalcular->trigger();
    EXPECT_FALSE(recalcular->isChecked());
    EXPECT_EQ(Opcion("Recalcular"), "0");
    Menu("mnuArchivoCargar");
    EXPECT_EQ(Registro()[0], "2+2 ") << "as saved";
    EXPECT_TRUE(Registro()[1].endsWith("= 4"));

    archivoElegido.clear();
    Evaluar("3*3");
    const QStringList antes = Registro();
    Menu("mnuArchivoCargar");
    Menu("mnuArchivoGuardar");
    EXPECT_EQ(Registro(), antes) << "cancelled";
}

// A log that cannot be saved says so and leaves the log as it was.
// Where a folder "Logs.Operaciones" stands in the current folder, the log dialogs start in it.
TEST_F(Archivos, LosDialogosDelRegistroEmpiezanEnSuCarpeta) {
    const QString anterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Programa().Carpeta()));
    const bool creada = QDir().mkdir("Logs.Operaciones");
    archivoElegido.clear();
    Menu("mnuArchivoCargar");
    Menu("mnuArchivoGuardar");
    QDir::setCurrent(anterior);
    ASSERT_TRUE(creada);
    ASSERT_EQ(peticiones.size(), 2u);
    const QString carpeta = Programa().Carpeta() + "Logs.Operaciones";
    for (const PeticionArchivo& p : peticiones)
        EXPECT_TRUE(QFileInfo(p.carpeta) == QFileInfo(carpeta)) << p.carpeta.toStdString();
}

TEST_F(Archivos, UnRegistroQueNoSePuedeGuardar) {
    Evaluar("2+2");
    prueba::EscribirArchivo(Ruta("archivo"), "no es una carpeta");
    archivoElegido = Ruta("archivo/log.kxo");
    EsperarMensajes();
    Menu("mnuArchivoGuardar");
    ASSERT_EQ(Mensajes().size(), 1);
    EXPECT_TRUE(Mensajes()[0].contains("log.kxo"));
    EXPECT_EQ(Registro().size(), 3);
    EXPECT_EQ(prueba::LeerArchivo(Ruta("archivo")), "no es una carpeta");
}

// What a log file may hold: anything that is no text is refused with a message and the log kept; text in
// any line ending, Windows-1252, or a very long line loads without harm.
TEST_F(Archivos, RegistrosDeCualquierContenido) {
    Evaluar("7*6");
    const QStringList antes = Registro();
    QFile grande(Ruta("grande.kxo"));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly) && grande.resize(100LL * 1024 * 1024));
    grande.close();
    prueba::EscribirArchivo(Ruta("binario.kxo"), QByteArray("\x7f"
                                                            "ELF\x02\x01\x01\0\0\0 = 4\n",
                                                            16));
    EsperarMensajes(2);
    for (const char* nombre : {"grande.kxo", "binario.kxo"}) {
        archivoElegido = Ruta(nombre);
        Menu("mnuArchivoCargar");
        EXPECT_EQ(Registro(), antes) << nombre;
    }
    EXPECT_EQ(Mensajes().size(), 2);

    const struct {
        const char* nombre;
        QByteArray contenido;
        QStringList registro;
    } casos[] = {
        {"lf.kxo", "1+1 = 2\n2*3 = 6\n", {"1+1", Resultado("2"), "2*3", Resultado("6"), ""}},
        {"cp1252.kxo",
         "2+2 = 4\r\nDivisi\xF3n = x\r\n",
         {"2+2", Resultado("4"), "Divisi\u00F3n",
          calculadora->Calculadora().LineaMensaje("Revise sintaxis y referencias"), ""}},
        {"sin_igual.kxo", "5\r\n", {"", Resultado("0"), ""}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        prueba::EscribirArchivo(Ruta(caso.nombre), caso.contenido);
        archivoElegido = Ruta(caso.nombre);
        Menu("mnuArchivoCargar");
        EXPECT_EQ(Registro(), caso.registro);
    }

    prueba::EscribirArchivo(Ruta("linea.kxo"), QByteArray("1+").repeated(500000) + "1 = ?\r\n");
    archivoElegido = Ruta("linea.kxo");
    Menu("mnuArchivoCargar");
    ASSERT_EQ(Registro().size(), 3);
    EXPECT_EQ(Registro()[1], Resultado("500001"));
}

// A collection that is no text keeps the collection loaded before; one cut short keeps its whole entries.
TEST_F(Archivos, ColeccionesDanadas) {
    archivoElegido = prueba::RutaFixture("calculator/fisica.kxc");
    Menu("mnuArchivoColeccion");
    const QStringList fisica = Universal().ListSomething(2);
    ASSERT_FALSE(fisica.isEmpty());

    prueba::EscribirArchivo(Ruta("binaria.kxc"), QByteArray("cabecera\n\0\0\0\nx\n1\n", 18));
    archivoElegido = Ruta("binaria.kxc");
    EsperarMensajes();
    Menu("mnuArchivoColeccion");
    EXPECT_EQ(Mensajes().size(), 1);
    EXPECT_EQ(Universal().ListSomething(2), fisica);
    EXPECT_EQ(Opcion("aColeccion"), "fisica.kxc");

    archivoElegido = prueba::RutaFixture("calculator/cortada.kxc");
    Menu("mnuArchivoColeccion");
    EXPECT_EQ(Universal().ListSomething(2), QStringList({"primera", "  1.5"}));
    EXPECT_EQ(funciones->lstLista()->count(), 2);
}

} // namespace
} // namespace corvane
