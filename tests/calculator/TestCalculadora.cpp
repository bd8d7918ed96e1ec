/*
 * Tests the calculator's log, its history keys and its input editing against a fixed-width layout.
 * The Calculadora fixture builds a calculation environment for one decimal separator and gives the
 * calculator a 3000-unit log measured at 100 units a character, so the padding of every result and
 * message line is known in advance. Evaluar sets the input and then presses equals. The keyboard
 * tests run the teclado functions on bare input states first, then through the calculator. The
 * angular-unit test checks the normalised unit, the settings file and the emitted signal together.
 */
#include "PruebaCalculo.h"
#include "calculator/clsCalculadora.h"
#include "calculator/modErroresCalculo.h"
#include "core/TextoNumero.h"
#include "core/modIni.h"
#include "support/GrabadorEstado.h"

namespace corvane {
namespace {

using namespace prueba;

// A fixed-width font: 100 layout units a character, in a log 3000 units wide, so a text of n characters
// gets (3000 - 100·n - 600) / 100 = 24 - n spaces before it.
QString Alineado(const QString& texto, int medido) {
    // Resultado measures only the number, so "= 4" gets 24 - 1 = 23 spaces and "= 40" gets 22. The
    // error message, measured at 17, gets 7. std::max leaves a long text unpadded instead of
    // passing a negative count.
    return QString(std::max(0, 24 - medido), ' ') + texto;
}

// Runs once for each separator in kSeparadores, through the instantiation below; GetParam hands
// that separator to the environment.
class Calculadora : public testing::TestWithParam<const char*> {
protected:
    Calculadora() : entorno(GetParam()), calc(entorno.almacen) {
        // The measure must be set before any line is produced, because result and message lines
        // are padded from it.
        calc.FijarMedida(3000, [](const QString& t) { return 100.0 * t.size(); });
    }
    void Evaluar(const QString& texto) {
        calc.CambiarEntrada(texto);
        calc.ProcesarIgual();
    }
    QString Resultado(const QString& numero) { return Alineado("= " + numero, numero.size()); }

    EntornoCalculo entorno;
    clsCalculadora calc;
};

TEST_P(Calculadora, LineasDelRegistroTrasExitoFalloYCorreccion) {
    const QString sep = SeparadorDecimal;
    const QString division = Alineado(MensajeError(ErrorDivisionPorCero), 17);
    // x = 5, so "Ans*2x" after the first answer 4 gives 4·(2·5) = 40.
    entorno.almacen.AddConstant("x", 5, -1);
    EXPECT_EQ(calc.Lineas(), QStringList({""}));

    calc.CambiarEntrada("2+2");
    EXPECT_EQ(calc.Lineas(), QStringList({"2+2"})) << "the writing line mirrors the input";
    calc.ProcesarIgual();
    // After a success the log holds the input, the padded result and a fresh empty writing line.
    // The writing position and the selection both move to that new line, index 2, and the input is
    // cleared.
    EXPECT_EQ(calc.Lineas(), QStringList({"2+2", Resultado("4"), ""}));
    EXPECT_EQ(calc.Entrada().texto, "");
    EXPECT_EQ(calc.intPosicionEscrituraListBox(), 2);
    EXPECT_EQ(calc.LineaSeleccionada(), 2);
    EXPECT_EQ(entorno.almacen.ValorConstante("ans"), 4);

    Evaluar("Ans*2x");
    // The input is echoed as the parser rewrites it: "Ans" in lower case, and the implicit product
    // "2x" made explicit and bracketed.
    EXPECT_EQ(calc.Lineas().mid(2), QStringList({"ans*(2*x)", Resultado("40"), ""}));

    Evaluar("1/0");
    Evaluar("1/0");
    // A repeated failure replaces its own message instead of adding a second one. The writing line
    // stays at index 4 and the input is kept for editing.
    EXPECT_EQ(calc.Lineas().mid(4), QStringList({"1/0", division})) << "two failures, one message line";
    EXPECT_EQ(calc.Entrada().texto, "1/0");
    EXPECT_EQ(calc.intPosicionEscrituraListBox(), 4);
    EXPECT_EQ(calc.LineaSeleccionada(), 4);
    EXPECT_EQ(calc.intNavigateThroughItems(), 5);
    EXPECT_EQ(entorno.almacen.ValorConstante("ans"), 40) << "a failure keeps the last answer";

    // The message stays only while the input still equals the text that failed; any other text
    // drops it.
    calc.CambiarEntrada("1/0");
    EXPECT_EQ(calc.Lineas().mid(4), QStringList({"1/0", division})) << "the same text keeps its message";
    calc.CambiarEntrada("1/2");
    EXPECT_EQ(calc.Lineas().mid(4), QStringList({"1/2"})) << "the message was not about this text";
    EXPECT_EQ(calc.intPosicionEscrituraListBox(), 4);
    calc.ProcesarIgual();
    // The log now has seven lines, two for each evaluation plus the writing line, which is why the
    // blank input below must leave the size at 7.
    EXPECT_EQ(calc.Lineas().mid(4), QStringList({"1/2", Resultado("0" + sep + "5"), ""}));

    calc.CambiarEntrada("   ");
    calc.ProcesarIgual();
    EXPECT_EQ(calc.Lineas().size(), 7) << "an input of spaces does nothing";
    EXPECT_EQ(calc.Entrada().texto, "   ");

    // With a 2000-unit log the padding works out negative for a 17-unit message, so the message
    // stands unpadded.
    calc.FijarMedida(2000, {});
    Evaluar("1/0");
    EXPECT_EQ(calc.Lineas().back(), MensajeError(ErrorDivisionPorCero)) << "no room for spaces";
    calc.Vaciar();
    // Vaciar leaves only the writing line, and that line still holds the current input.
    EXPECT_EQ(calc.Lineas(), QStringList({calc.Entrada().texto}));
}

// Up walks back through the evaluated inputs and stops at the oldest. Down walks forward to the
// empty writing line and stops there. Each handled key returns true and puts the caret at the end
// of the recalled text.
TEST_P(Calculadora, TeclasDeHistoriaYDobleClic) {
    Evaluar("1+1");
    Evaluar("2+2");
    const std::pair<qint16, const char*> pasos[] = {
        {clsCalculadora::kTeclaArriba, "2+2"}, {clsCalculadora::kTeclaArriba, "1+1"},
        {clsCalculadora::kTeclaArriba, "1+1"}, {clsCalculadora::kTeclaAbajo, "2+2"},
        {clsCalculadora::kTeclaAbajo, ""},     {clsCalculadora::kTeclaAbajo, ""},
        {clsCalculadora::kTeclaArriba, "2+2"},
    };
    for (const auto& [tecla, esperado] : pasos) {
        EXPECT_TRUE(calc.txtEntrada_KeyDown(tecla));
        EXPECT_EQ(calc.Entrada().texto, esperado);
        EXPECT_EQ(calc.Entrada().inicio, calc.Entrada().texto.size()) << "the caret goes to the end";
    }
    // A key outside the handled set returns false.
    EXPECT_FALSE(calc.txtEntrada_KeyDown(65));

    calc.DobleClic(3);
    EXPECT_EQ(calc.Entrada().texto, "4") << "a result line gives its bare number";
    calc.DobleClic(0);
    EXPECT_EQ(calc.Entrada().texto, "1+1");
    calc.CambiarEntrada("2/0");
    EXPECT_TRUE(calc.txtEntrada_KeyDown(clsCalculadora::kTeclaIntro));
    calc.DobleClic(static_cast<int>(calc.Lineas().size()) - 1);
    EXPECT_EQ(calc.Entrada().texto, "2/0") << "the message line gives nothing";
}

INSTANTIATE_TEST_SUITE_P(Separadores, Calculadora, testing::ValuesIn(kSeparadores), NombreSeparador);

// Each case holds an input state (text, caret start, selection length), a key and the state
// expected after it. Insertar replaces the selection. Funcion wraps the selection in the name and
// parentheses and keeps it selected. Cuadrado wraps it as "(...)^2". Borrar removes the selection,
// or else the character before the caret, and does nothing at the start or on empty text. In the
// last case a start and length past the text are clamped to its end.
TEST(Teclado, TeclasSobreTextoYSeleccion) {
    const struct {
        const char* nombre;
        EstadoEntrada antes;
        std::function<EstadoEntrada(const EstadoEntrada&)> tecla;
        EstadoEntrada despues;
    } casos[] = {
        {"insertar", {"123", 2, 0}, [](auto& e) { return teclado::Insertar(e, "7"); }, {"1273", 3, 0}},
        {"insertar_sobre_seleccion",
         {"12345", 1, 3},
         [](auto& e) { return teclado::Insertar(e, "+"); },
         {"1+5", 2, 0}},
        {"funcion_con_seleccion",
         {"12345", 3, 2},
         [](auto& e) { return teclado::Funcion(e, "sin"); },
         {"123sin(45)", 7, 2}},
        {"funcion_sin_seleccion",
         {"12", 1, 0},
         [](auto& e) { return teclado::Funcion(e, "sqr"); },
         {"1sqr(2", 6, 0}},
        {"parentesis", {"2+3", 0, 3}, [](auto& e) { return teclado::Funcion(e, ""); }, {"(2+3)", 1, 3}},
        {"cuadrado_con_seleccion", {"a+b", 2, 1}, teclado::Cuadrado, {"a+(b)^2", 3, 1}},
        {"cuadrado_sin_seleccion", {"ab", 1, 0}, teclado::Cuadrado, {"a^2b", 4, 0}},
        {"borrar_seleccion", {"12345", 1, 2}, teclado::Borrar, {"145", 1, 0}},
        {"borrar_anterior", {"123", 2, 0}, teclado::Borrar, {"13", 1, 0}},
        {"borrar_al_principio", {"123", 0, 0}, teclado::Borrar, {"123", 0, 0}},
        {"borrar_vacio", {"", 0, 0}, teclado::Borrar, {"", 0, 0}},
        {"seleccion_fuera_del_texto",
         {"12", 5, 3},
         [](auto& e) { return teclado::Insertar(e, "3"); },
         {"123", 3, 0}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const EstadoEntrada r = caso.tecla(caso.antes);
        EXPECT_EQ(r.texto, caso.despues.texto);
        EXPECT_EQ(r.inicio, caso.despues.inicio);
        EXPECT_EQ(r.largo, caso.despues.largo);
    }
}

TEST(Teclado, LaCalculadoraReflejaCadaTeclaEnLaLineaDeEscritura) {
    EntornoCalculo entorno;
    clsCalculadora calc(entorno.almacen);
    // Traced: Funcion gives "123sin(45)" with "45" selected, and Cuadrado gives "123sin((45)^2)"
    // with "45" still selected. Borrar then removes "45", and Insertar puts "3" in its place.
    calc.CambiarEntrada(EstadoEntrada{"12345", 3, 2});
    calc.PulsarFuncion("sin");
    EXPECT_EQ(calc.Entrada(), (EstadoEntrada{"123sin(45)", 7, 2}));
    calc.PulsarCuadrado();
    calc.PulsarBorrar();
    calc.InsertarEnEntrada("3");
    EXPECT_EQ(calc.Lineas(), QStringList({"123sin((3)^2)"}));
    calc.PulsarLimpiar();
    EXPECT_EQ(calc.Lineas(), QStringList({""}));
}

// CambiarUnidadAngular lowercases a known unit ("DEG" becomes "deg", "Gra" becomes "gra") and
// turns an unknown one such as "grados" into "rad". Each result is written both to the Grados key
// of the CALCULADORA section and to the store's strDegreeUnit.
TEST(UnidadAngular, SeNormalizaYSeGuarda) {
    EntornoCalculo entorno;
    clsCalculadora calc(entorno.almacen);
    const QString opciones = entorno.programa.Opciones();
    prueba::GrabadorEstado grabador;
    EXPECT_EQ(calc.CambiarUnidadAngular("DEG"), "deg");
    EXPECT_EQ(LeerIni(opciones, "CALCULADORA", "Grados", ""), "deg");
    EXPECT_EQ(grabador.senales, QStringList{"angulo:deg"}) << "the program's unit, as written";
    calc.CambiarEntrada("sin(90)");
    calc.ProcesarIgual();
    EXPECT_TRUE(calc.Lineas()[1].endsWith("= 1"));

    EXPECT_EQ(calc.CambiarUnidadAngular("Gra"), "gra");
    EXPECT_EQ(calc.CambiarUnidadAngular("grados"), "rad");
    EXPECT_EQ(LeerIni(opciones, "CALCULADORA", "Grados", ""), "rad");
    EXPECT_EQ(entorno.almacen.strDegreeUnit, "rad");
    calc.CambiarEntrada("sin(90)");
    calc.ProcesarIgual();
    EXPECT_TRUE(calc.Lineas()[3].endsWith("= " + TextoNumero(std::sin(90.0))));
}

} // namespace
} // namespace corvane
