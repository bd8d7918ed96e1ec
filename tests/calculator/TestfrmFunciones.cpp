#include "PruebaVentanaCalculadora.h"

#include "calculator/modErroresCalculo.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace corvane {
namespace {

class Funciones : public prueba::VentanaCalculadora {
protected:
    QStringList Lista() const {
        QStringList lineas;
        for (int i = 0; i < funciones->lstLista()->count(); ++i)
            lineas << funciones->lstLista()->item(i)->text();
        return lineas;
    }
    // Replaces a box's text as a user would: select all, then type.
    static void Teclear(QLineEdit* caja, const QString& texto) {
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(caja, Qt::Key_Delete);
        for (const QChar c : texto)
            QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    static void Pegar(QLineEdit* caja, const QString& texto) {
        QGuiApplication::clipboard()->setText(texto);
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    }
    QString Clave(const char* seccion, const char* clave) const {
        return LeerIni(ArchivoOpciones, QLatin1String(seccion), QLatin1String(clave), QStringLiteral("?"));
    }
};

// A first start lists "pi"; "g" = 9.81 typed through the key filters joins it, is written to the settings
// and is then a constant of the calculator.
TEST_F(Funciones, NuevaConstante) {
    MostrarEditor(0);
    ASSERT_TRUE(funciones->isVisible());
    EXPECT_TRUE(calculadora->mnuVerFunciones(0)->isChecked());
    EXPECT_TRUE(calculadora->optFunciones(0)->isChecked());
    EXPECT_EQ(Opcion("Funciones"), "0");
    EXPECT_EQ(Lista(), QStringList({"pi"}));
    EXPECT_EQ(funciones->txtNombre()->text(), "pi");
    EXPECT_EQ(funciones->txtExpresion()->text(), "3.14159265358979");
    EXPECT_FALSE(funciones->cmdNueva()->isEnabled());

    Teclear(funciones->txtNombre(), "g1ñ_");
    EXPECT_EQ(funciones->txtNombre()->text(), "g_") << "names take letters and \"_\" only";
    Teclear(funciones->txtNombre(), "g");
    EXPECT_TRUE(funciones->cmdNueva()->isEnabled());
    Teclear(funciones->txtExpresion(), "9x.81");
    EXPECT_EQ(funciones->txtExpresion()->text(), "9.81") << "values take digits, signs and separators";
    QTest::mouseClick(funciones->cmdNueva(), Qt::LeftButton);

    EXPECT_EQ(Lista(), QStringList({"pi", "g"}));
    EXPECT_EQ(funciones->lstLista()->currentRow(), 1);
    EXPECT_EQ(Clave("CONSTANTS", "g"), "9.81");
    calculadora->Enfocar();
    Evaluar("2g");
    EXPECT_EQ(Registro().mid(0, 2), QStringList({"2*g", Resultado("19.62")}));
}

// Refused entries leave a message, the list and the settings as they were, and the typing in its boxes.
TEST_F(Funciones, NombresYValoresRechazados) {
    MostrarEditor(0);
    const QByteArray ajustes = prueba::LeerArchivo(ArchivoOpciones);
    const struct {
        const char* nombre;
        QString valor;
        int error;
    } casos[] = {
        {"e", "1", ErrorPalabraReservada},       {"sin", "1", ErrorNombreExiste},
        {"pi", "3", ErrorNombreExiste},          {"masa", "", ErrorValorNoNumerico},
        {"masa", "12abc", ErrorValorNoNumerico}, {"masa", QString(10000, '9'), ErrorValorNoNumerico},
    };
    EsperarMensajes(std::size(casos));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Pegar(funciones->txtNombre(), caso.nombre);
        Pegar(funciones->txtExpresion(), caso.valor);
        QTest::keyClick(funciones->txtExpresion(), Qt::Key_Return);
        EXPECT_EQ(funciones->txtNombre()->text(), caso.nombre);
        EXPECT_EQ(Lista(), QStringList({"pi"}));
    }
    ASSERT_EQ(Mensajes().size(), static_cast<qsizetype>(std::size(casos)));
    for (std::size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(Mensajes()[i], MensajeError(casos[i].error));
    EXPECT_EQ(prueba::LeerArchivo(ArchivoOpciones), ajustes);
    EXPECT_EQ(Universal().errNumber, 0);
}

// "Guardar" changes the selected entry in its place; under a new name, the old key leaves the settings.
TEST_F(Funciones, GuardarConservaElLugarYBorraLaClaveAntigua) {
    for (const char* nombre : {"a", "b", "c"}) {
        Universal().AddConstant(nombre, 1, -1);
        Universal().WriteToFile("CONSTANTS", nombre, "1");
    }
    MostrarEditor(0);
    ASSERT_EQ(Lista(), QStringList({"pi", "a", "b", "c"}));
    prueba::VentanaCalculadora::Clic(funciones->lstLista(), 2);
    EXPECT_EQ(funciones->txtNombre()->text(), "b");
    Teclear(funciones->txtExpresion(), "22");
    EXPECT_TRUE(funciones->cmdGuardar()->isEnabled());
    QTest::mouseClick(funciones->cmdGuardar(), Qt::LeftButton);
    EXPECT_EQ(Lista(), QStringList({"pi", "a", "b", "c"}));
    EXPECT_EQ(Universal().ValorConstante("b"), 22);
    EXPECT_EQ(Clave("CONSTANTS", "b"), "22");

    prueba::VentanaCalculadora::Clic(funciones->lstLista(), 2);
    Teclear(funciones->txtExpresion(), "5");
    Teclear(funciones->txtNombre(), "bb");
    QTest::mouseClick(funciones->cmdGuardar(), Qt::LeftButton);
    EXPECT_EQ(Lista(), QStringList({"pi", "a", "bb", "c"}));
    EXPECT_EQ(Clave("CONSTANTS", "bb"), "5");
    EXPECT_EQ(Clave("CONSTANTS", "b"), "?") << "a renamed entry does not come back at the next start";

    prueba::VentanaCalculadora::Clic(funciones->lstLista(), 3);
    Teclear(funciones->txtExpresion(), "7");
    QTest::keyClick(funciones->txtExpresion(), Qt::Key_Return);
    EXPECT_EQ(Lista(), QStringList({"pi", "a", "bb", "c"})) << "the last stays last";
    EXPECT_EQ(Universal().ValorConstante("c"), 7);
}

TEST_F(Funciones, FuncionesSinFiltroYDobleClic) {
    QAction* verFunciones = calculadora->mnuVerFunciones(1);
    verFunciones->trigger();
    ASSERT_TRUE(funciones->isVisible());
    EXPECT_EQ(funciones->intStatus, 1);
    EXPECT_EQ(Opcion("Funciones"), "1");

    EsperarMensajes();
    Teclear(funciones->txtNombre(), "doble");
    Teclear(funciones->txtExpresion(), "2*x");
    QTest::keyClick(funciones->txtNombre(), Qt::Key_Return);
    ASSERT_EQ(Mensajes().size(), 1);
    EXPECT_EQ(Mensajes()[0], MensajeError(ErrorFaltaParametro));
    Teclear(funciones->txtNombre(), "doble");
    Teclear(funciones->txtExpresion(), "2*(x)");
    QTest::mouseClick(funciones->cmdNueva(), Qt::LeftButton);
    EXPECT_EQ(Lista(), QStringList({"doble"}));
    EXPECT_EQ(Clave("FUNCTIONS", "doble"), "2*(x)");

    prueba::VentanaCalculadora::DobleClic(funciones->lstLista(), 0);
    EXPECT_EQ(Entrada()->text(), "doble(");
    EXPECT_TRUE(Esperar([&] { return Entrada()->hasFocus(); }));
    Evaluar("3)");
    EXPECT_EQ(Registro().mid(0, 2), QStringList({"doble(3)", Resultado("6")}));

    verFunciones->trigger();
    EXPECT_FALSE(funciones->isVisible());
    EXPECT_FALSE(verFunciones->isChecked());
    EXPECT_EQ(Opcion("Funciones"), "-1");
    calculadora->optFunciones(2)->click();
    EXPECT_TRUE(funciones->isVisible());
    EXPECT_TRUE(calculadora->mnuVerFunciones(2)->isChecked());
    prueba::CerrarComoUsuario(funciones.get());
    EXPECT_FALSE(funciones->isVisible());
    EXPECT_FALSE(calculadora->optFunciones(2)->isChecked());
    EXPECT_EQ(Opcion("Funciones"), "-1");
}

// A collection: a name stands for its value line; the value goes into an input that is a number, or after
// what is being typed.
TEST_F(Funciones, ColeccionClicYDobleClic) {
    archivoElegido = prueba::RutaFixture("calculator/fisica.kxc");
    calculadora->findChild<QAction*>("mnuArchivoColeccion")->trigger();
    ASSERT_EQ(peticiones.size(), 1u);
    EXPECT_EQ(peticiones[0].carpeta, CarpetaPrograma);
    EXPECT_EQ(peticiones[0].titulo, "Cargar colección");
    EXPECT_EQ(Opcion("aColeccion"), "fisica.kxc");
    ASSERT_TRUE(funciones->isVisible());
    EXPECT_EQ(funciones->intStatus, 2);
    EXPECT_FALSE(funciones->txtNombre()->isEnabled());
    ASSERT_GE(Lista().size(), 4);
    EXPECT_EQ(Lista()[0], "c");
    EXPECT_EQ(Lista()[1], "  299792458");
    EXPECT_TRUE(Entrada()->text().isEmpty()) << "opening the list leaves the input alone";

    calculadora->PonerEntrada("2*");
    prueba::VentanaCalculadora::Clic(funciones->lstLista(), 0);
    EXPECT_EQ(funciones->lstLista()->currentRow(), 1);
    EXPECT_EQ(Entrada()->text(), "2*  299792458");
    calculadora->PonerEntrada("5");
    prueba::VentanaCalculadora::DobleClic(funciones->lstLista(), 3);
    EXPECT_EQ(Entrada()->text(), Lista()[3]) << "a number is replaced, once";
    EXPECT_TRUE(Esperar([&] { return Entrada()->hasFocus(); }));
}

TEST_F(Funciones, IntroEnLaListaEvaluaLaEntrada) {
    MostrarEditor(0);
    calculadora->PonerEntrada("pi*2");
    funciones->lstLista()->setFocus();
    QTest::keyClick(funciones->lstLista(), Qt::Key_Return);
    EXPECT_EQ(Registro().mid(0, 2), QStringList({"pi*2", Resultado("6.28318530717958")}));
}

} // namespace
} // namespace corvane
