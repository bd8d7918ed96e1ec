/*
 * Tests the chemical-equations window: it balances a typed equation, lists each species with its
 * coefficient, molar mass and amounts, finds the limiting reactant, shows the composition of the
 * chosen species, and copies all of this as text. The Ecuaciones fixture builds the window in
 * Spanish, shows it and waits until it is active, and routes clipboard writes to a hook that
 * records the text and can refuse it. Input reaches the window as real key events, through the
 * equation input and through cell editors opened with Enter. EcuacionesArranque runs the whole
 * program start-up to check how the window is built and the menus that open it.
 */
#include "app/ArranquePrueba.h"
#include "support/VentanaPrueba.h"

#include "app/modArranque.h"
#include "calculator/frmEcuaciones.h"
#include "core/EstadoPrograma.h"
#include "core/TablaElementos.h"
#include "framework/modAplicarTextos.h"
#include "framework/modVentanas.h"
#include "languages/modIdiomas.h"
#include "languages/modTraduccionesInternas.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace corvane {
namespace {

using Col = frmEcuaciones::Columna;

// The window alone, in Spanish, shown and active; what it copies is kept instead of reaching the clipboard.
class Ecuaciones : public prueba::VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        CargarTextosEspanol();
        // The hook takes the place of the system clipboard; its return value, aceptaCopia, lets a
        // test make copying fail.
        EstablecerTextoPortapapeles([this](const QString& texto) {
            copiado = texto;
            return aceptaCopia;
        });
        ventana = std::make_unique<frmEcuaciones>();
        ventana->show();
        ventana->activateWindow();
        // Key events need an active window, so SetUp stops here unless activation happens.
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    }
    void TearDown() override {
        // The window is destroyed first, then the hook is cleared, so the next test starts with
        // the system clipboard.
        ventana.reset();
        EstablecerTextoPortapapeles({});
        VentanaPrueba::TearDown();
    }

    // Types the line into the input, as the user does, and presses Enter.
    void Escribir(const QString& linea) {
        QLineEdit* entrada = ventana->txtEcuacion();
        entrada->setFocus();
        // Selecting everything first makes the typed line replace the previous equation.
        entrada->selectAll();
        QTest::keyClicks(entrada, linea);
        QTest::keyClick(entrada, Qt::Key_Return);
    }

    // Enter on the amount of row `fila` opens it for typing; the amount typed is confirmed with Enter.
    void EscribirCantidad(int fila, const QString& cantidad) {
        QTableWidget* tabla = ventana->tblEspecies();
        tabla->setFocus();
        tabla->setCurrentCell(fila, Col::ColCantidad);
        // Enter on the current amount cell opens its editor, and the focus moves from the table
        // into that editor.
        QTest::keyClick(tabla, Qt::Key_Return);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, tabla) << "Enter opens the amount";
        // Ctrl+A then Backspace empties the editor, so passing an empty amount clears the cell.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, cantidad);
        QTest::keyClick(editor, Qt::Key_Return);
        // The table takes what was typed once the key has been handled.
        ASSERT_TRUE(Esperar([&] { return QApplication::focusWidget() == tabla; }));
    }

    // Reads one column from top to bottom; every row must have an item in that column.
    static QStringList Columna(const QTableWidget* tabla, int columna) {
        QStringList textos;
        for (int f = 0; f < tabla->rowCount(); ++f)
            textos << tabla->item(f, columna)->text();
        return textos;
    }
    QStringList Especies(int columna) { return Columna(ventana->tblEspecies(), columna); }
    QString Mensaje() {
        // A hidden label counts as no message, whatever text it still holds.
        return ventana->lblMensaje()->isHidden() ? QString() : ventana->lblMensaje()->text();
    }

    std::unique_ptr<frmEcuaciones> ventana;
    QString copiado;
    bool aceptaCopia = true;
};

// What is typed is balanced and shown as a screen reader reads it, with a row per species and its
// coefficient.
TEST_F(Ecuaciones, AjustaLoEscrito) {
    const struct {
        const char* entrada;
        const char* ajustada;
        QStringList coeficientes;
    } casos[] = {
        {"Cu + HNO3 -> Cu(NO3)2 + NO + H2O",
         "3 Cu + 8 HNO3 → 3 Cu(NO3)2 + 2 NO + 4 H2O",
         {"3", "8", "3", "2", "4"}},
        {"K4Fe(CN)6 + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O",
         "10 K4Fe(CN)6 + 122 KMnO4 + 299 H2SO4 → 162 KHSO4 + 5 Fe2(SO4)3 + 122 MnSO4 + 60 HNO3 + 60 CO2 + "
         "188 H2O",
         {"10", "122", "299", "162", "5", "122", "60", "60", "188"}},
        {"MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O",
         "MnO4^- + 5 Fe^2+ + 8 H^+ → Mn^2+ + 5 Fe^3+ + 4 H2O",
         {"1", "5", "8", "1", "5", "4"}},
        {"CuSO4·5H2O -> CuSO4 + H2O", "CuSO4·5H2O → CuSO4 + 5 H2O", {"1", "1", "5"}},
        {"h2 + o2 = h2o", "2 H2 + O2 → 2 H2O", {"2", "1", "2"}},
        {"H2 + O2 -> 1 H2O", "H2 + 1/2 O2 → H2O", {"1", "1/2", "1"}},
    };
    // Each case replaces the last. A coefficient typed in the input is kept, so "1 H2O" forces O2
    // to 1/2, while "h2 + o2 = h2o" is read with capitalised symbols and "=" as the arrow.
    for (const auto& c : casos) {
        Escribir(QString::fromUtf8(c.entrada));
        EXPECT_EQ(ventana->lblEcuacion()->accessibleDescription(), QString::fromUtf8(c.ajustada))
            << c.entrada;
        EXPECT_FALSE(ventana->lblEcuacion()->isHidden()) << c.entrada;
        EXPECT_EQ(Especies(Col::ColCoeficiente), c.coeficientes) << c.entrada;
        EXPECT_EQ(Mensaje(), QString()) << c.entrada;
    }
    EXPECT_EQ(Especies(Col::ColEspecie), QStringList({"H2", "O2", "H2O"}));
    // From the last case: H2 is 2 × 1.0079 = 2.0158, O2 is 2 × 15.999 = 31.998, and H2O is 2.0158
    // + 15.999 = 18.0148.
    EXPECT_EQ(Especies(Col::ColMasaMolar), QStringList({"2.0158", "31.998", "18.0148"}));
    const QTableWidget* tabla = ventana->tblEspecies();
    // The vertical header marks each row's side of the arrow: rows 0 and 1 are reactants, row 2 is
    // the product.
    EXPECT_EQ(tabla->verticalHeaderItem(1)->text(), "Reactivo");
    EXPECT_EQ(tabla->verticalHeaderItem(2)->text(), "Producto");

    // Counts are drawn as subscripts and charges as superscripts.
    Escribir("Cr2O7^2- + H^+ + e- -> Cr^3+ + H2O");
    // The visible label is rich text with sub and sup tags; the accessible description checked
    // above holds the plain form instead.
    EXPECT_EQ(ventana->lblEcuacion()->text(),
              "Cr<sub>2</sub>O<sub>7</sub><sup>2-</sup> + 14 H<sup>+</sup> + 6 "
              "e<sup>-</sup> → 2 Cr<sup>3+</sup> + 7 H<sub>2</sub>O");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ventana->lblEcuacion())->text(QAccessible::Name),
              "Ecuación ajustada");

    Escribir("2 H2 + O2 -> 2 H2O");
    // An equation that is already balanced still shows its table, plus this note.
    EXPECT_EQ(Mensaje(), "Ajustada tal como está escrita.");
}

// No single balanced form, or a line that cannot be read: the engine's words in the window, no equation, and
// the species that were read still listed; a fault of the line is selected in the input.
TEST_F(Ecuaciones, LosFallosSeMuestranConSusPalabras) {
    const struct {
        const char* entrada;
        const char* mensaje;
        int filas;
        const char* senalado;
    } casos[] = {
        {"C + O2 -> CO + CO2",
         "Hay más de una solución independiente: 2 C + O2 -> 2 CO; C + O2 -> CO2. Con todos los coeficientes "
         "positivos y la menor suma: 3 C + 2 O2 -> 2 CO + CO2 (escriba un coeficiente para elegir otra)",
         4, ""},
        {"H2 + CO -> H2O", "No se puede ajustar: C no cuadra", 3, ""},
        {"2 H2 + O2 -> 3 H2O", "No está ajustada así: H 4 ≠ 6, O 2 ≠ 3", 3, ""},
        {"H2 + O2 -> H2O + He", "He no toma parte (su coeficiente es 0)", 4, ""},
        {"H2 + H2O -> O2", "H2 está al otro lado de la flecha", 3, ""},
        {"H2 + Xx -> H2O", "Especie 2, carácter 6: «Xx» no es símbolo de ningún elemento", 0, "Xx"},
        {"Ca(OH -> CaO + H2O", "Especie 1, carácter 3: «(» no se cierra", 0, "("},
        {"H2 + -> H2O", "Especie 2, carácter 6: falta una especie", 0, "-"},
    };
    // Faults of reading list no species and select the offending text in the input. Balancing
    // faults keep the species rows but leave every coefficient empty.
    for (const auto& c : casos) {
        Escribir(QString::fromUtf8(c.entrada));
        EXPECT_EQ(Mensaje(), QString::fromUtf8(c.mensaje)) << c.entrada;
        EXPECT_TRUE(ventana->lblEcuacion()->isHidden()) << c.entrada;
        EXPECT_EQ(ventana->tblEspecies()->rowCount(), c.filas) << c.entrada;
        EXPECT_EQ(ventana->txtEcuacion()->selectedText(), QString::fromUtf8(c.senalado)) << c.entrada;
        if (c.filas > 0) {
            EXPECT_EQ(Especies(Col::ColCoeficiente), QStringList(c.filas, QString())) << c.entrada;
        }
    }
    // A line of 1 MB, pasted, is refused at once.
    ventana->txtEcuacion()->setText(QString(1 << 20, QLatin1Char('H')) + " -> H2");
    QTest::mouseClick(ventana->cmdAjustar(), Qt::LeftButton);
    EXPECT_EQ(Mensaje(), "La línea tiene 1048582 caracteres, más de los 10000 admitidos");
}

// Amounts typed in the table: the first given reactant to run out is limiting, the others show their excess;
// a bad amount is named with its species; the input can change under them.
TEST_F(Ecuaciones, LasCantidadesDanElReactivoLimitante) {
    Escribir("C3H8 + O2 -> CO2 + H2O");
    // Balanced as C3H8 + 5 O2 → 3 CO2 + 4 H2O, 10 g of propane is 0.226777 mol, and the other
    // moles follow the coefficients 5, 3 and 4 (for example 5 × 0.226777 = 1.13388).
    EscribirCantidad(0, "10 g");
    EXPECT_EQ(Especies(Col::ColMoles), QStringList({"0.226777", "1.13388", "0.680331", "0.907108"}));
    EscribirCantidad(1, "20 g");
    // 20 g of O2 is 0.625039 mol, which burns only 0.625039 / 5 = 0.125008 mol of propane. O2 runs
    // out first and becomes limiting; 0.226777 − 0.125008 = 0.101769 mol of propane is left over.
    EXPECT_EQ(Especies(Col::ColMoles), QStringList({"0.125008", "0.625039", "0.375023", "0.500031"}));
    EXPECT_EQ(Especies(Col::ColGramos), QStringList({"5.51237", "20", "16.5044", "9.00796"}));
    EXPECT_EQ(Especies(Col::ColNota), QStringList({"sobran 0.101769 mol, 4.48763 g", "limitante", "", ""}));
    EXPECT_EQ(Mensaje(), QString());

    const struct {
        int fila;
        const char* cantidad;
        const char* mensaje;
    } errores[] = {
        {1, "20", "Cantidad de O2: Falta la unidad tras el número: g, mg, kg, mol o mmol"},
        {1, "20 gr",
         "Cantidad de O2: Carácter 4: «gr» no es una unidad: g, mg, kg, mol o mmol, y un espacio"},
        {1, "-1 g", "Cantidad de O2: Carácter 1: una cantidad empieza por un número mayor que 0"},
        {2, "1 mol", "Dé cantidades de reactivos o de productos, no de ambos"},
    };
    // Each bad amount clears every mole cell, then the amount is emptied so the next case starts
    // from the two valid amounts.
    for (const auto& e : errores) {
        EscribirCantidad(e.fila, QString::fromUtf8(e.cantidad));
        EXPECT_EQ(Mensaje(), QString::fromUtf8(e.mensaje)) << e.cantidad;
        EXPECT_EQ(Especies(Col::ColMoles), QStringList(4, QString())) << e.cantidad;
        EscribirCantidad(e.fila, QString());
    }
    // A decimal comma is accepted, and 0.5 mol of O2 is still the limiting amount.
    EscribirCantidad(1, "0,5 mol");
    EXPECT_EQ(Especies(Col::ColNota)[1], "limitante");

    // Another equation keeps the amounts of the species it still holds.
    Escribir("C3H8 + O2 -> CO + H2O");
    // Amounts stay with the species still present: both reactants keep theirs, and the new product
    // CO starts empty.
    EXPECT_EQ(Especies(Col::ColCantidad), QStringList({"10 g", "0,5 mol", "", ""}));
    EXPECT_EQ(Especies(Col::ColCoeficiente), QStringList({"2", "7", "6", "8"}));
    // With 2 C3H8 + 7 O2, 0.5 mol of O2 needs 0.5 × 2 / 7 = 0.142857 mol of propane, which leaves
    // 0.226777 − 0.142857 = 0.0839198 mol.
    EXPECT_EQ(Especies(Col::ColNota), QStringList({"sobran 0.0839198 mol, 3.70054 g", "limitante", "", ""}));

    // Molar masses follow the element table in use, read again by Recalcular.
    const QString peso = TablaElementos[8].Peso;
    // The weight is changed only long enough for Recalcular to read it, then restored, so later
    // tests see the table as it was; O2 becomes 2 × 16 = 32.
    TablaElementos[8].Peso = "16";
    ventana->Recalcular();
    TablaElementos[8].Peso = peso;
    EXPECT_EQ(Especies(Col::ColMasaMolar)[1], "32");
    EXPECT_EQ(Especies(Col::ColCantidad)[0], "10 g");
}

// The chosen species' composition; the electron has none; a formula alone shows its own.
TEST_F(Ecuaciones, LaComposicionEsLaDeLaEspecieElegida) {
    const auto composicion = [&] {
        QStringList filas;
        const QTableWidget* tabla = ventana->tblComposicion();
        for (int f = 0; f < tabla->rowCount(); ++f) {
            QStringList celdas;
            for (int c = 0; c < tabla->columnCount(); ++c)
                celdas << tabla->item(f, c)->text();
            filas << celdas.join(' ');
        }
        return filas;
    };
    Escribir("CuSO4·5H2O -> CuSO4 + H2O");
    QTableWidget* especies = ventana->tblEspecies();
    // Clicking the species cell in row 2 makes H2O the chosen species.
    QTest::mouseClick(especies->viewport(), Qt::LeftButton, {},
                      especies->visualItemRect(especies->item(2, Col::ColEspecie)).center());
    EXPECT_EQ(ventana->lblComposicion()->text(), "Composición de H2O (18.0148 g/mol)");
    // Each composition row gives the element, its atom count, its mass and its mass percent; for
    // example 2.0158 / 18.0148 = 11.19 % for H.
    EXPECT_EQ(composicion(), QStringList({"H 2 2.0158 11.19", "O 1 15.999 88.81"}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ventana->tblComposicion())->text(QAccessible::Name),
              "Composición de H2O");

    Escribir("CuSO4·5H2O");
    // A formula without an arrow lists one row, headed "Fórmula", and its composition is shown at
    // once.
    EXPECT_EQ(ventana->tblEspecies()->verticalHeaderItem(0)->text(), "Fórmula");
    EXPECT_EQ(Especies(Col::ColMasaMolar), QStringList({"249.682"}));
    EXPECT_EQ(ventana->lblComposicion()->text(), "Composición de CuSO4·5H2O (249.682 g/mol)");
    EXPECT_EQ(composicion(), QStringList({"Cu 1 63.546 25.45", "S 1 32.066 12.84", "O 9 143.991 57.67",
                                          "H 10 10.079 4.04"}));
    EXPECT_EQ(Mensaje(), QString());

    Escribir("Fe^3+ + e- -> Fe^2+");
    // Row 1 is the electron, which has no elements, so the composition table is emptied.
    especies->setCurrentCell(1, Col::ColEspecie);
    EXPECT_EQ(ventana->lblComposicion()->text(), "e- no tiene elementos");
    EXPECT_EQ(ventana->tblComposicion()->rowCount(), 0);
}

// "Copy as text": the equation, the species table and the composition, columns between tabs.
TEST_F(Ecuaciones, CopiaComoTexto) {
    Escribir("H2 + O2 -> H2O");
    // 4 g of H2 is 4 / 2.0158 = 1.98432 mol; choosing O2 next makes its composition the one that
    // is copied.
    EscribirCantidad(0, "4 g");
    ventana->tblEspecies()->setCurrentCell(1, Col::ColEspecie);
    QTest::mouseClick(ventana->cmdCopiar(), Qt::LeftButton);
    EXPECT_EQ(copiado, "2 H2 + O2 → 2 H2O\n"
                       "\n"
                       "\tEspecie\tCoeficiente\tMasa molar (g/mol)\tCantidad dada\tMoles\tGramos\tNota\n"
                       "Reactivo\tH2\t2\t2.0158\t4 g\t1.98432\t4\t\n"
                       "Reactivo\tO2\t1\t31.998\t\t0.992162\t31.7472\t\n"
                       "Producto\tH2O\t2\t18.0148\t\t1.98432\t35.7472\t\n"
                       "\n"
                       "Composición de O2 (31.998 g/mol)\n"
                       "Elemento\tÁtomos\tMasa (g/mol)\t% en masa\n"
                       "O\t2\t31.998\t100.00\n");

    Escribir("H2 + CO -> H2O");
    QTest::mouseClick(ventana->cmdCopiar(), Qt::LeftButton);
    // When balancing fails, the copy starts with the line as typed and the engine's message, in
    // place of a balanced equation.
    EXPECT_TRUE(copiado.startsWith("H2 + CO -> H2O\nNo se puede ajustar: C no cuadra\n\n"))
        << copiado.toStdString();

    aceptaCopia = false;
    EsperarMensajes();
    // The hook refuses the copy, and the window reports this with a single message.
    QTest::mouseClick(ventana->cmdCopiar(), Qt::LeftButton);
    ASSERT_EQ(Mensajes().size(), 1);
    EXPECT_EQ(Mensajes()[0], "No se pudo poner el texto en el portapapeles.");
}

TEST_F(Ecuaciones, ElPortapapelesDelSistemaRecibeElTexto) {
    // With the hook removed, the copy goes to the real system clipboard.
    EstablecerTextoPortapapeles({});
    Escribir("H2 + O2 -> H2O");
    QTest::mouseClick(ventana->cmdCopiar(), Qt::LeftButton);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("2 H2 + O2 → 2 H2O\n"));
}

// Tab goes through the controls in reading order; Escape closes an amount being typed, then the window,
// which keeps what it held; the close box hides it too.
TEST_F(Ecuaciones, Teclado) {
    Escribir("C3H8 + O2 -> CO2 + H2O");
    const QList<QWidget*> orden = {ventana->cmdAjustar(), ventana->tblEspecies(), ventana->tblComposicion(),
                                   ventana->cmdCopiar(),  ventana->cmdCerrar(),   ventana->txtEcuacion()};
    ventana->txtEcuacion()->setFocus();
    // The expected order ends back at the input, so focus wraps around from the last control.
    for (QWidget* siguiente : orden) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), siguiente) << siguiente->objectName().toStdString();
    }

    EscribirCantidad(0, "10 g");
    QTableWidget* tabla = ventana->tblEspecies();
    // Enter reopens the amount editor so that Escape has an edit to cancel.
    QTest::keyClick(tabla, Qt::Key_Return);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, tabla);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(ventana->isVisible()) << "Escape only leaves the amount";
    EXPECT_EQ(QApplication::focusWidget(), tabla);
    QTest::keyClick(tabla, Qt::Key_Escape);
    EXPECT_FALSE(ventana->isVisible());

    ventana->show();
    // Hiding the window keeps its equation, its amounts and the values worked out from them.
    EXPECT_EQ(ventana->txtEcuacion()->text(), "C3H8 + O2 -> CO2 + H2O");
    EXPECT_EQ(Especies(Col::ColCantidad)[0], "10 g");
    EXPECT_EQ(Especies(Col::ColMoles)[0], "0.226777");
    prueba::CerrarComoUsuario(ventana.get());
    EXPECT_FALSE(ventana->isVisible());
}

// A language switch retitles the window's own texts and says again what it shows, in the new language.
TEST_F(Ecuaciones, HablaEspanolEIngles) {
    Escribir("C3H8 + O2 -> CO2 + H2O");
    EscribirCantidad(0, "10 g");
    EscribirCantidad(1, "20 g");
    const auto textos = [&] {
        return QStringList{
            ventana->windowTitle(),
            ventana->cmdAjustar()->text(),
            ventana->tblEspecies()->horizontalHeaderItem(Col::ColCantidad)->text(),
            ventana->tblEspecies()->verticalHeaderItem(0)->text(),
            ventana->tblEspecies()->item(1, Col::ColNota)->text(),
            ventana->lblComposicion()->text(),
            QAccessible::queryAccessibleInterface(ventana->lblEcuacion())->text(QAccessible::Name)};
    };
    const QStringList espanol = {"Ecuaciones químicas", "&Ajustar",
                                 "Cantidad dada",       "Reactivo",
                                 "limitante",           "Composición de O2 (31.998 g/mol)",
                                 "Ecuación ajustada"};
    EXPECT_EQ(textos(), espanol);

    CargarTextosIngles();
    // Loading the English texts is not enough; the language change in the shared state is what
    // makes the window retitle itself.
    Estado().FijarIdioma(IdiomaActual);
    EXPECT_EQ(textos(), QStringList({"Chemical equations", "&Balance", "Given amount", "Reactant", "limiting",
                                     "Composition of O2 (31.998 g/mol)", "Balanced equation"}));
    Escribir("H2 + CO -> H2O");
    EXPECT_EQ(Mensaje(), "Cannot be balanced: C does not balance");

    CargarTextosEspanol();
    Estado().FijarIdioma(IdiomaActual);
    // The message is shown again from its cause, so a failure typed while English was in use now
    // reads in Spanish without being typed again.
    EXPECT_EQ(Mensaje(), "No se puede ajustar: C no cuadra");
    EXPECT_EQ(ventana->cmdCopiar()->text(), "&Copiar como texto");
}

// Start-up builds the window without its controls; both tools menus open it, and their entry follows the
// language with a mnemonic of its own.
class EcuacionesArranque : public prueba::ArranquePrueba {};

TEST_F(EcuacionesArranque, SeAbreDesdeLosDosMenusDeHerramientas) {
    // Start-up runs here in English, which is why the menu entry and the title are checked in
    // English.
    Arrancar(QString());
    QWidget* ecuaciones = Ventanas().frmEcuaciones;
    ASSERT_NE(ecuaciones, nullptr);
    EXPECT_TRUE(ecuaciones->findChildren<QWidget*>().isEmpty()) << "built on first use";

    QWidget* principal = Ventanas().frmPrincipal;
    QAction* entrada = principal->findChild<QAction*>("mnuHerramientasEcuaciones");
    ASSERT_NE(entrada, nullptr);
    // The entry has its own mnemonic, "&e", apart from the window title.
    EXPECT_EQ(entrada->text(), "Chemical &equations");
    entrada->trigger();
    EXPECT_TRUE(ecuaciones->isVisible());
    EXPECT_EQ(ecuaciones->windowTitle(), "Chemical equations");
    ecuaciones->hide();

    // The calculator window has its own Tools menu, and its entry opens the same single window.
    EjecutarBoton(ComandoCalculadora);
    QAction* desdeCalculadora = Ventanas().frmCalculadora->findChild<QAction*>("mnuHerramientasEcuaciones");
    ASSERT_NE(desdeCalculadora, nullptr);
    desdeCalculadora->trigger();
    EXPECT_TRUE(ecuaciones->isVisible());
}

} // namespace
} // namespace corvane
