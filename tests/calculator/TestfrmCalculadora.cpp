/*
 * Tests the calculator window through the prueba::VentanaCalculadora fixture, driving it as a user
 * would with QTest key and mouse events, key presses by name (Pulsar) and menu actions found by
 * object name. After each action the tests read back the log list (Registro), the input's text,
 * caret and selection (Entrada), the stored settings (Opcion) and the shared state (Universal,
 * Estado). The window shares its lifetime with the function editor (funciones) and the element
 * picker (elementos), so minimising, closing and staying on top are checked across all three.
 * Tests that install window pointers or hooks clear them before they end, so later tests start
 * without them.
 */
#include "PruebaVentanaCalculadora.h"

#include "calculator/modErroresCalculo.h"
#include "core/EstadoPrograma.h"
#include "core/TextoNumero.h"
#include "framework/modGanchos.h"
#include "support/GrabadorEnlaces.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>

namespace corvane {
namespace {

using Calculadora = prueba::VentanaCalculadora;

// «2+2» and Enter; a failure, a second one, and the correction: the log and the input as the user sees them.
TEST_F(Calculadora, RegistroConExitoFalloYCorreccion) {
    Evaluar("2+2");
    // The log holds the evaluated line, its result, and then an empty writing line that mirrors
    // the input; Resultado builds the padded form that a result row takes.
    EXPECT_EQ(Registro(), QStringList({"2+2", Resultado("4"), ""}));
    EXPECT_TRUE(Resultado("4").startsWith("    ")) << "right-aligned";
    EXPECT_TRUE(Entrada()->text().isEmpty());
    // A successful evaluation stores its value as the constant "ans", which is what a later "Ans"
    // reads.
    EXPECT_EQ(Universal().ValorConstante("ans"), 4);
    EXPECT_EQ(LineaElegida(), "") << "the new writing line";

    Evaluar("1/0");
    // The message row is built by the calculator itself, so this test follows whatever prefix or
    // padding it adds.
    const QString mensaje = calculadora->Calculadora().LineaMensaje("División por cero");
    EXPECT_EQ(Registro(), QStringList({"2+2", Resultado("4"), "1/0", mensaje}));
    EXPECT_EQ(Entrada()->text(), "1/0") << "kept for correction";
    QTest::keyClick(Entrada(), Qt::Key_Backspace);
    // Backspace turns "1/0" into "1/"; the message belongs to the failed text and is dropped once
    // the input differs, leaving the writing line in its place.
    EXPECT_EQ(Registro(), QStringList({"2+2", Resultado("4"), "1/"})) << "no message under another text";
    Escribir("(2-2)");
    EXPECT_EQ(Registro()[2], "1/(2-2)") << "the writing line follows the input";
    Intro();
    // Evaluating again after a failure puts the line and its message in place of the writing line;
    // it does not stack a second message under the first.
    EXPECT_EQ(Registro(), QStringList({"2+2", Resultado("4"), "1/(2-2)", mensaje})) << "one message line";

    Entrada()->selectAll();
    Evaluar("Ans*2");
    // Once a line succeeds, the failed line and its message leave the log; the typed "Ans" is
    // logged in lower case, and 4*2 gives 8.
    EXPECT_EQ(Registro(), QStringList({"2+2", Resultado("4"), "ans*2", Resultado("8"), ""}));
    EXPECT_EQ(Universal().ValorConstante("ans"), 8);

    Evaluar("   ");
    // Five rows means two per successful line plus the writing line.
    EXPECT_EQ(Registro().size(), 5) << "blanks change nothing";
}

// The list takes the new lines as they come: a result adds rows, it never rebuilds the list.
TEST_F(Calculadora, UnResultadoAnadeFilasSinRehacerLaLista) {
    // Fifty evaluations leave 100 rows (a line and a result each), with the writing line at row
    // 100.
    for (int i = 0; i < 50; ++i)
        Evaluar(QString::number(i) + "+1");
    QAbstractItemModel* modelo = calculadora->lstOperaciones()->model();
    // The spies are connected only after the log is filled, so they see nothing but the next
    // evaluation.
    QSignalSpy rehecha(modelo, &QAbstractItemModel::modelReset);
    QSignalSpy anadidas(modelo, &QAbstractItemModel::rowsInserted);
    Evaluar("7*6");
    EXPECT_EQ(rehecha.count(), 0);
    ASSERT_EQ(anadidas.count(), 1);
    // rowsInserted passes the parent, the first row and the last row. Row 100, the writing line,
    // becomes "7*6"; its result goes in at 101 and the new writing line at 102, so one insertion
    // covers rows 101 to 102.
    EXPECT_EQ(anadidas[0][1].toInt(), 101);
    EXPECT_EQ(anadidas[0][2].toInt(), 102);
    EXPECT_EQ(Registro().mid(100), QStringList({"7*6", Resultado("42"), ""}));
}

// Up walks back through the evaluated lines and stays on the oldest; Down walks forward, and going
// past the newest leaves the input empty. In every step the caret ends at the end of the text.
TEST_F(Calculadora, HistoriaConArribaYAbajoYDobleClic) {
    Evaluar("1+1");
    Evaluar("2+2");
    const struct {
        Qt::Key tecla;
        const char* entrada;
    } pasos[] = {{Qt::Key_Up, "2+2"},   {Qt::Key_Up, "1+1"}, {Qt::Key_Up, "1+1"},
                 {Qt::Key_Down, "2+2"}, {Qt::Key_Down, ""},  {Qt::Key_Up, "2+2"}};
    for (const auto& paso : pasos) {
        QTest::keyClick(Entrada(), paso.tecla);
        EXPECT_EQ(Entrada()->text(), paso.entrada);
        EXPECT_EQ(Entrada()->cursorPosition(), Entrada()->text().size());
    }

    // The rows are: 0 "1+1", 1 its result, 2 "2+2", 3 its result. Double-clicking row 1 puts the
    // result's number, without its padding, into the input.
    DobleClic(calculadora->lstOperaciones(), 1);
    EXPECT_EQ(Entrada()->text(), "2") << "a result line gives its number";
    EXPECT_TRUE(Entrada()->hasFocus());
    Pulsar("AC");
    Evaluar("1/0");
    // After AC, the failed "1/0" takes row 4 and its message takes row 5.
    DobleClic(calculadora->lstOperaciones(), 5);
    EXPECT_EQ(Entrada()->text(), "1/0") << "the message line does nothing";
    DobleClic(calculadora->lstOperaciones(), 2);
    EXPECT_EQ(Entrada()->text(), "2+2");
    EXPECT_TRUE(Entrada()->hasFocus());
}

// The keys act on the input's caret and selection, which clicking a key does not take away.
TEST_F(Calculadora, TeclasSobreElTextoYLaSeleccion) {
    Escribir("12345");
    QTest::keyClick(Entrada(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(Entrada(), Qt::Key_Left, Qt::ShiftModifier);
    // Two Shift+Left presses select "45"; a function key wraps the selection as "sin(45)" and
    // keeps it selected, so Cuadrado then wraps the same text as "(45)^2".
    Pulsar("sin");
    EXPECT_EQ(Entrada()->text(), "123sin(45)");
    EXPECT_EQ(Entrada()->selectedText(), "45");
    Pulsar("Cuadrado");
    EXPECT_EQ(Entrada()->text(), "123sin((45)^2)");
    Pulsar("AC");
    EXPECT_EQ(Entrada()->text(), "");

    // The key sequence builds "7*8^2", then EXP and "3" are both removed by the two DEL presses
    // before "+Ans" is added.
    for (const char* tecla : {"7", "x", "8", "Potencia", "2", "EXP", "3", "DEL", "DEL", "+", "Ans"})
        Pulsar(tecla);
    EXPECT_EQ(Entrada()->text(), "7*8^2+Ans");
    QTest::keyClick(Entrada(), Qt::Key_Home);
    Pulsar("Raíz cuadrada");
    EXPECT_EQ(Entrada()->text(), "sqr(7*8^2+Ans") << "without a selection, the name and \"(\" at the caret";
    // Even though the name went in at the start, the caret is then placed at the end of the whole
    // text.
    EXPECT_EQ(Entrada()->cursorPosition(), Entrada()->text().size());
    Pulsar("AC");
    for (const char* tecla : {"Inverso", "4", ")", "="})
        Pulsar(tecla);
    // Inverso inserts "inv(", and "=" evaluates the line: 1/4 gives 0.25.
    EXPECT_EQ(Registro().mid(0, 2), QStringList({"inv(4)", Resultado("0.25")}));
    EXPECT_EQ(Tecla(SeparadorDecimal)->objectName(), "cmdSimple") << "the decimal point key shows the user's";
    for (const char* nombre : {"Raíz cuadrada", "Cuadrado", "Potencia", "Inverso"})
        EXPECT_TRUE(Tecla(nombre)->text().isEmpty()) << nombre << ": a picture key, named for screen readers";
    EXPECT_FALSE(Entrada()->accessibleName().isEmpty());
    EXPECT_FALSE(calculadora->lstOperaciones()->accessibleName().isEmpty());
}

TEST_F(Calculadora, ShiftCambiaLasTeclasTrigonometricas) {
    QPushButton* shift = calculadora->chkShift();
    // Clicking Shift swaps the three trigonometric keys for their inverses and turns its own text
    // black; a second click brings the plain keys back and turns the text white.
    QTest::mouseClick(shift, Qt::LeftButton);
    for (const char* tecla : {"asin", "acos", "atan"})
        EXPECT_NE(Tecla(tecla), nullptr);
    EXPECT_EQ(shift->palette().color(QPalette::ButtonText), QColor(Qt::black));
    // With nothing selected, an inverse key inserts only its name and "(".
    Pulsar("acos");
    EXPECT_EQ(Entrada()->text(), "acos(");
    QTest::mouseClick(shift, Qt::LeftButton);
    for (const char* tecla : {"sin", "cos", "tan"})
        EXPECT_NE(Tecla(tecla), nullptr);
    EXPECT_EQ(shift->palette().color(QPalette::ButtonText), QColor(Qt::white));
    // Clicking Shift gives the focus back to the input, so typing can go on.
    EXPECT_TRUE(Entrada()->hasFocus());
}

TEST_F(Calculadora, LasUnidadesAngularesSeMarcanYSeGuardan) {
    calculadora->CambiarUnidadAngular("DEG");
    // The unit is stored in lower case whatever case was passed; the chosen label is bold and the
    // others are grey 128,128,128.
    EXPECT_EQ(Opcion("Grados"), "deg");
    EXPECT_TRUE(calculadora->Etiqueta("deg")->font().bold());
    EXPECT_FALSE(calculadora->Etiqueta("rad")->font().bold());
    EXPECT_EQ(calculadora->Etiqueta("rad")->palette().color(QPalette::ButtonText), QColor(128, 128, 128));
    Evaluar("sin(90)");
    // In degrees, sin(90) is exactly 1.
    EXPECT_EQ(Registro()[1], Resultado("1"));

    QTest::mouseClick(calculadora->Etiqueta("rad"), Qt::LeftButton);
    EXPECT_EQ(Opcion("Grados"), "rad");
    EXPECT_TRUE(calculadora->Etiqueta("rad")->font().bold());
    Evaluar("sin(90)");
    // In radians, the expected text is std::sin(90.0) formatted by TextoNumero, with a decimal
    // comma turned into a point to match the log.
    EXPECT_EQ(Registro()[3], Resultado(TextoNumero(std::sin(90.0)).replace(',', '.').toLatin1().constData()));
    QTest::mouseClick(calculadora->Etiqueta("gra"), Qt::LeftButton);
    EXPECT_EQ(Opcion("Grados"), "gra");

    Estado().FijarUnidadAngular("deg"); // the program's unit, set elsewhere
    // Setting the unit in the program state alone moves the bold mark from "gra" to "deg", so the
    // labels follow the shared state and not only clicks on the labels.
    EXPECT_TRUE(calculadora->Etiqueta("deg")->font().bold());
    EXPECT_FALSE(calculadora->Etiqueta("gra")->font().bold());
}

// The editor and the picker go with a minimised calculator and come back with it; one that was closed
// stays closed.
TEST_F(Calculadora, MinimizarLlevaConsigoAlEditorYAlSelector) {
    MostrarEditor(0);
    MostrarSelectorElementos(true);
    ASSERT_TRUE(funciones->isVisible());
    ASSERT_TRUE(elementos->isVisible());
    calculadora->showMinimized();
    // Minimising and restoring are carried out by the window system, so the state is polled with
    // Esperar rather than read at once.
    ASSERT_TRUE(Esperar([&] { return calculadora->isMinimized(); }));
    EXPECT_FALSE(funciones->isVisible());
    EXPECT_FALSE(elementos->isVisible());
    calculadora->showNormal();
    ASSERT_TRUE(Esperar([&] { return !calculadora->isMinimized(); }));
    EXPECT_TRUE(funciones->isVisible());
    EXPECT_TRUE(elementos->isVisible());

    prueba::CerrarComoUsuario(elementos.get());
    EXPECT_FALSE(elementos->isVisible());
    // Closing the picker as the user would clears its "Elementos" setting and its menu tick; that
    // is why restoring the calculator later does not bring the picker back.
    EXPECT_EQ(Opcion("Elementos"), "0");
    EXPECT_FALSE(calculadora->mnuVerElementos()->isChecked());
    calculadora->showMinimized();
    ASSERT_TRUE(Esperar([&] { return calculadora->isMinimized(); }));
    calculadora->showNormal();
    ASSERT_TRUE(Esperar([&] { return !calculadora->isMinimized(); }));
    EXPECT_TRUE(funciones->isVisible());
    EXPECT_FALSE(elementos->isVisible());
}

// Closing beside the table hides the three windows and empties the log; "Salir" hides them and keeps it;
// in calculator mode both end the program.
TEST_F(Calculadora, CerrarYSalirEnLosDosModos) {
    QWidget principal;
    // Registering a main window puts the calculator in the mode where it sits beside the table;
    // the pointer is cleared at the end of the test.
    Ventanas().frmPrincipal = &principal;
    principal.show();
    MostrarEditor(1);
    Evaluar("2+2");
    QAction* salir = calculadora->findChild<QAction*>("mnuArchivoSalir");
    salir->trigger();
    EXPECT_FALSE(calculadora->isVisible());
    EXPECT_FALSE(funciones->isVisible());
    EXPECT_EQ(Registro().size(), 3) << "Salir keeps the log";

    // The calculator command shows the calculator again together with the editor chosen by
    // MostrarEditor(1).
    EjecutarBoton(ComandoCalculadora);
    EXPECT_TRUE(calculadora->isVisible());
    EXPECT_TRUE(funciones->isVisible()) << "command 14 opens the editor as the settings say";
    QTest::mouseClick(calculadora->optOff(), Qt::LeftButton);
    EXPECT_FALSE(calculadora->isVisible());
    EXPECT_EQ(Registro(), QStringList({""})) << "closing empties it";
    // In this mode closing does not end the program, so terminado stays at 0.
    EXPECT_EQ(terminado, 0);

    SoloCalculadora = true;
    calculadora->show();
    prueba::CerrarComoUsuario(calculadora.get());
    QTest::mouseClick(calculadora->optOff(), Qt::LeftButton);
    salir->trigger();
    // In calculator-only mode, each of the three ways out (the close box, the off key and Salir)
    // ends the program once, so the count reaches 3.
    EXPECT_EQ(terminado, 3);
    Ventanas().frmPrincipal = nullptr;
}

// "Herramientas" and "Ayuda" reach the other windows through the hooks, the dispatcher and the registry.
TEST_F(Calculadora, HerramientasYAyuda) {
    QList<int> datos;
    // Each hook records its calls, so the test can count what each menu entry reached.
    EstablecerVerDatosAvanzados([&](int n) { datos << n; });
    int tabla = 0;
    EstablecerMostrarTablaPeriodica([&] { ++tabla; });
    int graficas = 0;
    RegistrarComando(ComandoGraficas, [&](const QString&) { ++graficas; });
    QWidget acerca;
    Ventanas().frmAcercaDe = &acerca;
    // A help file is written into the program folder so Ayuda has a file to open; GrabadorEnlaces
    // records the links that are opened instead of letting them reach the system.
    prueba::EscribirArchivo(Programa().Carpeta() + "Corvane.chm", "x");
    prueba::GrabadorEnlaces grabador;

    for (const char* entrada : {"mnuHerramientasTabla", "mnuHerramientasAvanzados", "mnuHerramientasGraficas",
                                "mnuAyudaAyuda", "mnuAyudaAcercaDe"})
        calculadora->findChild<QAction*>(entrada)->trigger();
    EXPECT_EQ(tabla, 1);
    // The advanced-data hook is called once, with the argument 1.
    EXPECT_EQ(datos, QList<int>({1}));
    EXPECT_EQ(graficas, 1);
    // Exactly one link is opened, and it is the help file as a local path.
    ASSERT_EQ(grabador.abiertas.size(), 1);
    EXPECT_EQ(grabador.abiertas[0].toLocalFile(), Programa().Carpeta() + "Corvane.chm");
    EXPECT_TRUE(acerca.isVisible());

    Ventanas().frmAcercaDe = nullptr;
    QuitarComando(ComandoGraficas);
    // The hooks and the registered command are cleared, so later tests see none of them.
    EstablecerMostrarTablaPeriodica({});
    EstablecerVerDatosAvanzados({});
}

// "En primer plano" keeps the three windows above the others, and is remembered.
TEST_F(Calculadora, EnPrimerPlano) {
    // "En primer plano" starts checked; one trigger clears the setting and the stay-on-top flag on
    // all three windows.
    ASSERT_TRUE(calculadora->mnuVerPrimerPlano()->isChecked());
    calculadora->mnuVerPrimerPlano()->trigger();
    EXPECT_EQ(Opcion("PrimerPlano"), "0");
    for (QWidget* w : {static_cast<QWidget*>(calculadora.get()), static_cast<QWidget*>(funciones.get()),
                       static_cast<QWidget*>(elementos.get())})
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Changing a widget's window flags in Qt hides it, so the test checks that the calculator is
    // visible again and has not moved.
    const QPoint lugar = calculadora->pos();
    calculadora->mnuVerPrimerPlano()->trigger();
    EXPECT_EQ(Opcion("PrimerPlano"), "1");
    EXPECT_TRUE(calculadora->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(elementos->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(calculadora->isVisible());
    EXPECT_EQ(calculadora->pos(), lugar);
}

// Windows opened from a calculator kept on top come up above it, not underneath; each goes back among the
// others once hidden, or once the user is back at the calculator. Without "En primer plano" they are left as
// they are.
TEST_F(Calculadora, LoQueAbreSaleEncima) {
    QWidget acerca;
    QWidget avanzado;
    Ventanas().frmAcercaDe = &acerca;
    Ventanas().frmAvanzado = &avanzado;
    EstablecerVerDatosAvanzados([](int) {});
    const auto encima = [](const QWidget& w) { return w.windowFlags().testFlag(Qt::WindowStaysOnTopHint); };
    const auto menu = [&](const char* entrada) { calculadora->findChild<QAction*>(entrada)->trigger(); };

    // While the calculator is kept on top, the About window opens with the stay-on-top flag;
    // hiding it removes the flag.
    menu("mnuAyudaAcercaDe");
    EXPECT_TRUE(acerca.isVisible());
    EXPECT_TRUE(encima(acerca));
    acerca.hide();
    EXPECT_FALSE(encima(acerca));

    menu("mnuHerramientasAvanzados");
    EXPECT_TRUE(encima(avanzado));
    // The test waits for the advanced window to be active before focusing the calculator, so the
    // return to the calculator is a real change of active window.
    ASSERT_TRUE(Esperar([&] { return avanzado.isActiveWindow(); }));
    calculadora->Enfocar();
    EXPECT_TRUE(Esperar([&] { return !encima(avanzado); })) << "the user is back at the calculator";
    EXPECT_TRUE(avanzado.isVisible());

    // This turns "En primer plano" off, since it starts checked; after that, the About window
    // opens without the flag.
    calculadora->mnuVerPrimerPlano()->trigger();
    menu("mnuAyudaAcercaDe");
    EXPECT_TRUE(acerca.isVisible());
    EXPECT_FALSE(encima(acerca));

    EstablecerVerDatosAvanzados({});
    Ventanas().frmAvanzado = nullptr;
    Ventanas().frmAcercaDe = nullptr;
}

// A message wider than the log reads whole under the pointer; a line that fits gives no tip.
TEST_F(Calculadora, UnMensajeLargoSeLeeEntero) {
    Evaluar("2+2");
    // A negative base with a fractional power fails with the power error, so its message lands in
    // row 3, under "(-8)^0.5".
    Evaluar("(-8)^0.5");
    const QString mensaje = MensajeError(ErrorPotencia);
    ASSERT_EQ(Registro()[3].trimmed(), mensaje);
    QListView* lista = calculadora->lstOperaciones();
    // Pending events are processed first so the list is laid out and its viewport width is final
    // before it is measured.
    prueba::ProcesarEventos();
    ASSERT_GT(lista->fontMetrics().horizontalAdvance(mensaje), lista->viewport()->width()) << "cut off";
    // Sends a tooltip help event at the centre of a row, just as hovering would, and returns the
    // tip's text, or an empty string when no tip is shown.
    const auto tip = [&](int fila) {
        const QPoint centro = lista->visualRect(lista->model()->index(fila, 0)).center();
        QHelpEvent pregunta(QEvent::ToolTip, centro, lista->viewport()->mapToGlobal(centro));
        QApplication::sendEvent(lista->viewport(), &pregunta);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tip(1), "");
    // The tip is rich text, so the message is looked for in its HTML-escaped form.
    EXPECT_TRUE(tip(3).contains(mensaje.toHtmlEscaped())) << tip(3).toStdString();
}

// A value that is not a setting's counts as its default, and the settings after it are still applied.
TEST_F(Calculadora, UnaOpcionDanadaNoImpideLasDemas) {
    ASSERT_TRUE(EscribirIni(ArchivoOpciones, "CALCULADORA", "PrimerPlano", "abc"));
    ASSERT_TRUE(EscribirIni(ArchivoOpciones, "CALCULADORA", "Funciones", "7"));
    ASSERT_TRUE(EscribirIni(ArchivoOpciones, "CALCULADORA", "Recalcular", "0"));
    ASSERT_TRUE(EscribirIni(ArchivoOpciones, "CALCULADORA", "Grados", "GRA"));
    // The settings are applied in order. "abc" is no value for PrimerPlano, so it counts as the
    // default (checked); Funciones "7" leaves the editor hidden; Recalcular "0" is still applied
    // after both; and "GRA" is taken as "gra".
    AplicarOpcionesCalculadora();
    EXPECT_TRUE(calculadora->mnuVerPrimerPlano()->isChecked());
    EXPECT_FALSE(funciones->isVisible());
    EXPECT_FALSE(calculadora->mnuArchivoRecalcular()->isChecked());
    EXPECT_FALSE(calculadora->Calculadora().RecalcularAlCargar);
    EXPECT_EQ(Universal().strDegreeUnit, "gra");
    EXPECT_EQ(Opcion("Grados"), "gra");
}

} // namespace
} // namespace corvane
