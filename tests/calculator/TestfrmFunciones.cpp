/*
 * Drives the calculator's editor of constants, functions and collections the way a user would,
 * with keystrokes, pastes and clicks on its list and option buttons. Each test then checks four
 * things: the list, the store reached through Universal(), the settings file read back key by key,
 * and the calculator's log. The Funciones fixture adds small helpers for reading the list,
 * replacing a box's text by typing or by pasting, and reading a settings key. Tests that expect
 * error messages call EsperarMensajes with the expected count before acting, then compare
 * Mensajes() afterwards.
 */
#include "PruebaVentanaCalculadora.h"

#include "calculator/modErroresCalculo.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace corvane {
namespace {

class Funciones : public prueba::VentanaCalculadora {
protected:
    // Reads the text of every row in order, so comparing with a QStringList checks both the
    // entries and their order; in a collection this includes the indented value rows.
    QStringList Lista() const {
        QStringList lineas;
        for (int i = 0; i < funciones->lstLista()->count(); ++i)
            lineas << funciones->lstLista()->item(i)->text();
        return lineas;
    }
    // Replaces a box's text as a user would: select all, then type.
    static void Teclear(QLineEdit* caja, const QString& texto) {
        // Ctrl+A then Delete empties the box first, so the typed text replaces the old text
        // instead of being appended to it.
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(caja, Qt::Key_Delete);
        // Each character goes in as its own key event carrying text, so the box's key filter
        // judges every character separately, as it would for typing.
        for (const QChar c : texto)
            QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Replaces the whole box with one paste, so validation sees the full string at once rather
    // than key by key; the system clipboard is overwritten.
    static void Pegar(QLineEdit* caja, const QString& texto) {
        QGuiApplication::clipboard()->setText(texto);
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    }
    QString Clave(const char* seccion, const char* clave) const {
        // The default "?" tells a missing key apart from one stored with an empty value.
        return LeerIni(ArchivoOpciones, QLatin1String(seccion), QLatin1String(clave), QStringLiteral("?"));
    }
};

// A first start lists "pi"; "g" = 9.81 typed joins it, is written to the settings and is then a constant of
// the calculator.
TEST_F(Funciones, NuevaConstante) {
    // List 0 holds the constants, as the checked option 0 and the stored option "0" confirm.
    MostrarEditor(0);
    ASSERT_TRUE(funciones->isVisible());
    EXPECT_TRUE(calculadora->mnuVerFunciones(0)->isChecked());
    EXPECT_TRUE(calculadora->optFunciones(0)->isChecked());
    EXPECT_EQ(Opcion("Funciones"), "0");
    EXPECT_EQ(Lista(), QStringList({"pi"}));
    EXPECT_EQ(funciones->txtNombre()->text(), "pi");
    EXPECT_EQ(funciones->txtExpresion()->text(), "3.14159265358979");
    // "Nueva" stays disabled while the name box holds a name that is already listed.
    EXPECT_FALSE(funciones->cmdNueva()->isEnabled());

    // From "g1ñ_", the digit and "ñ" are dropped and "g_" is left.
    Teclear(funciones->txtNombre(), "g1ñ_");
    EXPECT_EQ(funciones->txtNombre()->text(), "g_") << "names take letters and \"_\" only";
    Teclear(funciones->txtNombre(), "g");
    EXPECT_TRUE(funciones->cmdNueva()->isEnabled());
    Teclear(funciones->txtExpresion(), "9.81");
    QTest::mouseClick(funciones->cmdNueva(), Qt::LeftButton);

    EXPECT_EQ(Lista(), QStringList({"pi", "g"}));
    EXPECT_EQ(funciones->lstLista()->currentRow(), 1);
    EXPECT_EQ(Clave("CONSTANTS", "g"), "9.81");
    calculadora->Enfocar();
    Evaluar("2g");
    EXPECT_EQ(Registro().mid(0, 2), QStringList({"2*g", Resultado("19.62")}));
}

// A value typed or pasted is any number the calculator reads, taken whole; anything else is refused, never
// read as another number (a key filter once dropped the "E" of "6.022E23").
TEST_F(Funciones, ValoresTecleadosOPegados) {
    MostrarEditor(0);
    const struct {
        const char* texto;
        double valor; // 0: refused
    } casos[] = {
        {"6.022E23", 6.022E23}, {"6,022e23", 6.022E23}, {"-1.5E-3", -1.5E-3}, {"+2", 2},
        {" 9.81 ", 9.81},       {"9x.81", 0},           {"6.022E", 0},        {"1E999", 0},
    };
    // Every refused case is counted twice, because the loop below runs once typed and once pasted:
    // three refused cases give six messages.
    int rechazados = 0;
    for (const auto& caso : casos)
        rechazados += caso.valor == 0 ? 2 : 0;
    EsperarMensajes(rechazados);
    for (const bool pegado : {false, true}) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(caso.texto) + (pegado ? " pasted" : " typed"));
            Teclear(funciones->txtNombre(), "k");
            if (pegado)
                Pegar(funciones->txtExpresion(), caso.texto);
            else
                Teclear(funciones->txtExpresion(), caso.texto);
            // The box keeps every character, even for input that will be refused, so the refusal
            // must come on Enter and not from filtering keys.
            EXPECT_EQ(funciones->txtExpresion()->text(), caso.texto) << "every key is taken";
            QTest::keyClick(funciones->txtExpresion(), Qt::Key_Return);
            EXPECT_EQ(Universal().ConstExists("k"), caso.valor != 0);
            // An accepted "k" is removed with Eliminar, so the next case creates it afresh instead
            // of meeting an existing name.
            if (!Universal().ConstExists("k")) continue;
            // The comparison is exact: "6,022e23" must read the comma as the decimal point and
            // give the same double as "6.022E23".
            EXPECT_EQ(Universal().ValorConstante("k"), caso.valor);
            QTest::mouseClick(funciones->cmdEliminar(), Qt::LeftButton);
        }
    }
    EXPECT_EQ(Mensajes().size(), rechazados);
    for (const QString& mensaje : Mensajes())
        EXPECT_EQ(mensaje, MensajeError(ErrorValorNoNumerico));
}

// Refused entries leave a message, the list and the settings as they were, and the typing in its boxes.
TEST_F(Funciones, NombresYValoresRechazados) {
    MostrarEditor(0);
    // A byte snapshot of the settings file, compared at the end to prove that no refusal wrote
    // anything.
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
        // After a refusal, the name box keeps what was pasted into it.
        EXPECT_EQ(funciones->txtNombre()->text(), caso.nombre);
        EXPECT_EQ(Lista(), QStringList({"pi"}));
    }
    ASSERT_EQ(Mensajes().size(), static_cast<qsizetype>(std::size(casos)));
    for (std::size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(Mensajes()[i], MensajeError(casos[i].error));
    EXPECT_EQ(prueba::LeerArchivo(ArchivoOpciones), ajustes);
    // The error number is back to zero, so a refusal leaves no error state behind for the
    // calculator.
    EXPECT_EQ(Universal().errNumber, 0);
}

// "Guardar" changes the selected entry in its place; under a new name, the old key leaves the settings.
TEST_F(Funciones, GuardarConservaElLugarYBorraLaClaveAntigua) {
    // Seeds both the store and the settings before the editor opens, so the list shows a, b and c
    // after "pi".
    for (const char* nombre : {"a", "b", "c"}) {
        Universal().AddConstant(nombre, 1, -1);
        Universal().WriteToFile("CONSTANTS", nombre, "1");
    }
    MostrarEditor(0);
    ASSERT_EQ(Lista(), QStringList({"pi", "a", "b", "c"}));
    // Row 2 is "b", and a single click loads it into the boxes.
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
    // The name is changed after the value, so one save both renames the entry and updates its
    // value.
    Teclear(funciones->txtNombre(), "bb");
    QTest::mouseClick(funciones->cmdGuardar(), Qt::LeftButton);
    EXPECT_EQ(Lista(), QStringList({"pi", "a", "bb", "c"}));
    EXPECT_EQ(Clave("CONSTANTS", "bb"), "5");
    EXPECT_EQ(Clave("CONSTANTS", "b"), "?") << "a renamed entry does not come back at the next start";

    // Enter in the value box saves the selected entry just as "Guardar" does; "c" on the last row
    // tests that the saved entry keeps its position.
    prueba::VentanaCalculadora::Clic(funciones->lstLista(), 3);
    Teclear(funciones->txtExpresion(), "7");
    QTest::keyClick(funciones->txtExpresion(), Qt::Key_Return);
    EXPECT_EQ(Lista(), QStringList({"pi", "a", "bb", "c"})) << "the last stays last";
    EXPECT_EQ(Universal().ValorConstante("c"), 7);
}

// In list 1, the functions, a body written as "2*x" is refused for a missing parameter while
// "2*(x)" is accepted. Showing and hiding the window through the menu or the calculator's options
// is stored under "Funciones", with -1 meaning hidden.
TEST_F(Funciones, FuncionesSinFiltroYDobleClic) {
    QAction* verFunciones = calculadora->mnuVerFunciones(1);
    verFunciones->trigger();
    ASSERT_TRUE(funciones->isVisible());
    EXPECT_EQ(funciones->intStatus, 1);
    EXPECT_EQ(Opcion("Funciones"), "1");

    EsperarMensajes();
    Teclear(funciones->txtNombre(), "doble");
    Teclear(funciones->txtExpresion(), "2*x");
    // Enter in the name box submits the entry the same way "Nueva" does.
    QTest::keyClick(funciones->txtNombre(), Qt::Key_Return);
    ASSERT_EQ(Mensajes().size(), 1);
    EXPECT_EQ(Mensajes()[0], MensajeError(ErrorFaltaParametro));
    Teclear(funciones->txtNombre(), "doble");
    Teclear(funciones->txtExpresion(), "2*(x)");
    QTest::mouseClick(funciones->cmdNueva(), Qt::LeftButton);
    EXPECT_EQ(Lista(), QStringList({"doble"}));
    EXPECT_EQ(Clave("FUNCTIONS", "doble"), "2*(x)");

    // Double-clicking a function inserts its name with an opening parenthesis and hands the focus
    // to the calculator.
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
    // archivoElegido is the path the fixture's file dialog returns; peticiones records each dialog
    // request, checked for its folder and title.
    archivoElegido = prueba::RutaFixture("calculator/fisica.kxc");
    calculadora->findChild<QAction*>("mnuArchivoColeccion")->trigger();
    ASSERT_EQ(peticiones.size(), 1u);
    EXPECT_EQ(peticiones[0].carpeta, CarpetaPrograma);
    EXPECT_EQ(peticiones[0].titulo, "Cargar colección");
    EXPECT_EQ(Opcion("aColeccion"), "fisica.kxc");
    ASSERT_TRUE(funciones->isVisible());
    EXPECT_EQ(funciones->intStatus, 2);
    EXPECT_FALSE(funciones->txtNombre()->isEnabled());
    // A collection lists each name on one row and its value on the next, indented, so row 0 is "c"
    // and row 1 is "  299792458".
    ASSERT_GE(Lista().size(), 4);
    EXPECT_EQ(Lista()[0], "c");
    EXPECT_EQ(Lista()[1], "  299792458");
    EXPECT_TRUE(Entrada()->text().isEmpty()) << "opening the list leaves the input alone";

    calculadora->PonerEntrada("2*");
    // Clicking a name row moves the selection to its value row and appends the value, trimmed, to
    // "2*".
    prueba::VentanaCalculadora::Clic(funciones->lstLista(), 0);
    EXPECT_EQ(funciones->lstLista()->currentRow(), 1);
    EXPECT_EQ(Entrada()->text(), "2*299792458") << "without the list's indent";
    calculadora->PonerEntrada("5");
    // Because the input "5" is a number, double-clicking value row 3 replaces it rather than
    // appending, and does so only once even though a double click also delivers clicks.
    prueba::VentanaCalculadora::DobleClic(funciones->lstLista(), 3);
    EXPECT_EQ(Entrada()->text(), Lista()[3].trimmed()) << "a number is replaced, once";
    EXPECT_TRUE(Esperar([&] { return Entrada()->hasFocus(); }));
    Evaluar("*2");
    // The log shows the value times 2, so row 3 must hold half of 1.821876E-30, which is
    // 9.10938E-31.
    EXPECT_EQ(Registro().mid(0, 2), QStringList({Lista()[3].trimmed() + "*2", Resultado("1.821876E-30")}));
}

// The selected constant or function leaves the list, the store and the settings (every key of its name), and
// stays in the boxes, so that "Nueva" puts it back. The button is reached with Tab and named for screen
// readers; a collection's entries are not the user's to remove.
TEST_F(Funciones, EliminarYVolverAPoner) {
    for (const char* nombre : {"a", "b", "c"}) {
        Universal().AddConstant(nombre, 2, -1);
        Universal().WriteToFile("CONSTANTS", nombre, "2");
    }
    QByteArray ajustes = prueba::LeerArchivo(ArchivoOpciones);
    // Adds a second key, differing only in case, right after "b=2" with the file's CRLF line
    // ending, so deleting "b" has to clear every key of that name.
    ajustes.replace("b=2", "b=2\r\nB=3");
    prueba::EscribirArchivo(ArchivoOpciones, ajustes);
    MostrarEditor(0);
    ASSERT_EQ(Lista(), QStringList({"pi", "a", "b", "c"}));
    QPushButton* eliminar = funciones->cmdEliminar();
    EXPECT_EQ(eliminar->accessibleName(), "Eliminar");
    EXPECT_TRUE(eliminar->isEnabled()) << "the first entry is selected";

    prueba::VentanaCalculadora::Clic(funciones->lstLista(), 2);
    funciones->activateWindow();
    funciones->txtExpresion()->setFocus();
    // Tab from the value box must land on Eliminar as the next enabled control.
    QTest::keyClick(funciones->txtExpresion(), Qt::Key_Tab);
    ASSERT_TRUE(Esperar([&] { return eliminar->hasFocus(); })) << "the next control that is enabled";
    QTest::keyClick(eliminar, Qt::Key_Space);
    EXPECT_EQ(Lista(), QStringList({"pi", "a", "c"}));
    EXPECT_FALSE(Universal().ConstExists("b"));
    EXPECT_EQ(Clave("CONSTANTS", "b"), "?") << "no key of that name is left";
    EXPECT_EQ(funciones->txtNombre()->text(), "b");
    EXPECT_EQ(funciones->txtExpresion()->text(), "2");
    // After removal Eliminar is disabled, while the boxes still show the removed entry, ready for
    // "Nueva" to add it back at the end.
    EXPECT_FALSE(eliminar->isEnabled());
    QTest::mouseClick(funciones->cmdNueva(), Qt::LeftButton);
    EXPECT_EQ(Lista(), QStringList({"pi", "a", "c", "b"}));
    EXPECT_EQ(Clave("CONSTANTS", "b"), "2");

    Universal().AddFunction("doble", "2*(x)", -1);
    MostrarEditor(1);
    ASSERT_EQ(Lista(), QStringList({"doble"}));
    QTest::mouseClick(eliminar, Qt::LeftButton);
    EXPECT_TRUE(Lista().isEmpty());
    // FunctionExists returns an empty string once the function is gone; the value box still holds
    // its body.
    EXPECT_TRUE(Universal().FunctionExists("doble").isEmpty());
    EXPECT_EQ(funciones->txtExpresion()->text(), "2*(x)");

    archivoElegido = prueba::RutaFixture("calculator/fisica.kxc");
    calculadora->findChild<QAction*>("mnuArchivoColeccion")->trigger();
    // Row 1 of a collection is a value row; Eliminar stays disabled because collection entries
    // cannot be removed here.
    prueba::VentanaCalculadora::Clic(funciones->lstLista(), 1);
    EXPECT_FALSE(eliminar->isEnabled());
}

// Each option switches the lists at its first click, from either window and from any list, and the boxes keep
// nothing of the list before.
TEST_F(Funciones, UnClicCambiaDeLista) {
    Universal().AddFunction("f", "2*(x)", -1);
    archivoElegido = prueba::RutaFixture("calculator/fisica.kxc");
    calculadora->findChild<QAction*>("mnuArchivoColeccion")->trigger();
    const struct {
        bool editor;
        int lista;
    } clics[] = {{true, 1}, {true, 2}, {false, 0}, {true, 2}, {false, 1}, {false, 2}, {true, 0}, {true, 1}};
    for (const auto& clic : clics) {
        SCOPED_TRACE(std::to_string(clic.lista) + (clic.editor ? " in the editor" : " in the calculator"));
        // "f" is typed before each switch so any text carried over would show up; the name box is
        // disabled in the collection list, so it is skipped there.
        if (funciones->txtNombre()->isEnabled()) Teclear(funciones->txtNombre(), "f");
        QPushButton* opcion =
            clic.editor ? funciones->optFunciones(clic.lista) : calculadora->optFunciones(clic.lista);
        // The click lands on the button's bottom edge, after checking that no other widget covers
        // that point, so a switch must happen even from an edge click.
        const QPoint borde(opcion->width() / 2, opcion->height() - 1);
        EXPECT_EQ(opcion->parentWidget()->childAt(opcion->mapToParent(borde)), opcion)
            << "no other control over it";
        QTest::mouseClick(opcion, Qt::LeftButton, {}, borde);
        EXPECT_EQ(funciones->intStatus, clic.lista);
        EXPECT_EQ(Lista(), Universal().ListSomething(static_cast<qint16>(clic.lista)));
        // The collection list leaves the name box empty; the other lists show their first entry,
        // and value(0) gives "" when the list is empty.
        EXPECT_EQ(funciones->txtNombre()->text(), clic.lista == 2 ? "" : Lista().value(0));
        // The option buttons in both windows must mirror each other, with exactly the chosen one
        // checked.
        for (int j = 0; j <= 2; ++j) {
            EXPECT_EQ(funciones->optFunciones(j)->isChecked(), j == clic.lista);
            EXPECT_EQ(calculadora->optFunciones(j)->isChecked(), j == clic.lista);
        }
    }
    prueba::CerrarComoUsuario(funciones.get());
    // After the window is closed, the calculator's option 2 reopens it directly on the collection
    // list.
    QTest::mouseClick(calculadora->optFunciones(2), Qt::LeftButton);
    EXPECT_TRUE(funciones->isVisible());
    EXPECT_EQ(funciones->intStatus, 2);
}

// Enter in the editor's list evaluates the calculator's input: "pi*2" gives 6.28318530717958.
TEST_F(Funciones, IntroEnLaListaEvaluaLaEntrada) {
    MostrarEditor(0);
    calculadora->PonerEntrada("pi*2");
    funciones->lstLista()->setFocus();
    QTest::keyClick(funciones->lstLista(), Qt::Key_Return);
    EXPECT_EQ(Registro().mid(0, 2), QStringList({"pi*2", Resultado("6.28318530717958")}));
}

} // namespace
} // namespace corvane
