/*
 * Checks clsAnalizador::ParseExpression on the value it returns, on its errNumber and
 * errDescription, and on its display text strVisualizacionFinal. Each test builds an
 * EntornoCalculo, adds the names it needs to that store, then parses many lines with one analyzer,
 * so each call must leave nothing behind from the one before, except where a test checks exactly
 * that. A table of fixed cases runs once per decimal separator. Other tests cover a constant over
 * an element symbol, the language of messages, bounds on nesting, recursion and work, random lines
 * set against a small evaluator, and lines of a million characters.
 */
#include "GeneradorLineas.h"
#include "PruebaCalculo.h"
#include "calculator/clsAnalizador.h"
#include "calculator/modErroresCalculo.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

namespace corvane {
namespace {

using namespace prueba;

// One line and what its parse must give: valor is the returned value, which is 0 for every
// failure, and error is the expected errNumber, which is 0 for a success.
struct Caso {
    const char* nombre;
    const char* entrada;
    const char* visualizacion; // nullptr: not checked
    double valor;
    int error;
};

// The store holds the constant x = 5 and no others.
const Caso kCasos[] = {
    {"blanco", "   ", "", 0, 0},
    {"precedencia", "2+3*4", "2+3*4", 14, 0},
    {"parentesis", "(2+3)*4", "(2+3)*4", 20, 0},
    {"restas_por_la_izquierda", "10-4-3", "10-4-3", 3, 0},
    {"potencias_por_la_derecha", "2^3^2", "2^3^2", 512, 0},
    {"exponente_es_un_termino", "2^3*2", "2^3*2", 64, 0},
    {"exponente_con_division", "2^4/2", "2^4/2", 4, 0},
    {"signo_sobre_la_potencia", "-2^2", "-2^2", -4, 0},
    {"signo_sobre_parentesis", "-(2)^3", "-(2)^3", -8, 0},
    {"exponente_con_signo", "2^-1", "2^-1", 0.5, 0},
    {"signos_sueltos", "-5+ +5", "-5+ +5", 0, 0},
    {"ambos_separadores", "1,5+1.5", "1,5+1.5", 3, 0},
    {"separador_sin_decimales", "2.*3", "2.*3", 6, 0},
    {"exponente_en_minuscula", "2e3", "2E+3", 2000, 0},
    {"exponente_con_signo_mas", "2E+3", "2E+3", 2000, 0},
    {"exponente_negativo", "2e-3", "2E-3", 0.002, 0},
    {"producto_implicito", "2x", "2*x", 10, 0},
    {"producto_implicito_entre_parentesis", "(2x)+1", "(2*x)+1", 11, 0},
    {"producto_implicito_elevado", "2x^2", "(2*x)^2", 100, 0},
    {"producto_implicito_dividido", "8/2x", "8/(2*x)", 0.8, 0},
    {"producto_implicito_en_exponente", "2e-1x", "2E-(1*x)", 2e-5, 0},
    {"producto_implicito_tras_producto", "3 * 2x*2", "3 * (2*x)*2", 60, 0},
    {"producto_implicito_con_signo", "-2x*3-2x", "-2*x*3-2*x", -40, 0},
    {"producto_implicito_que_suma", "2x(3)", "2*x(3)", 13, 0},
    {"producto_implicito_que_suma_y_multiplica", "2x(3)*2", "(2*x(3))*2", 26, 0},
    {"formula_y_parentesis_sumado", "2h2o (3)", "((2*H2O)) (3)", 2 * kAgua + 3, 0},
    {"grupo_y_parentesis_sumado", "2Ca(OH)2 (3)", "((2*Ca(OH)2)) (3)", 2 * (kCa + 2 * kOH) + 3, 0},
    {"formula_ante_cierre_y_nombre", "(2h2o)x", "((2*H2O))x", 10 * kAgua, 0},
    {"parentesis_y_termino", "(x)x^2", "(x)x^2", 125, 0},
    {"numero_y_parentesis", "2(3)", "2*(3)", 6, 0},
    {"numero_y_parentesis_elevados", "2(3)^2", "(2*(3))^2", 36, 0},
    {"parentesis_juntos_suman", "(x)(3)", "(x)(3)", 8, 0},
    {"constante_y_parentesis_suman", "X(2)", "x(2)", 7, 0},
    {"blanco_antes_de_operador", "2 +3", "2 +3", 5, 0},
    {"parentesis_solo", "(2)", "(2)", 2, 0},
    {"blanco_inicial", " (2+3)", "(2+3)", 5, 0},
    {"funcion_en_mayusculas", "SIN(30)", "sin(30)", 0.49999999999999956, 0},
    {"argumento_recortado", "sin( 2x )", "sin( 2*x)", 0.17364817766693033, 0},
    {"funcion_anidada", "sqr(sqr(16))+abs(-3)", "sqr(sqr(16))+abs(-3)", 5, 0},
    {"formula", "h2o", "H2O", kAgua, 0},
    {"formula_por_numero", "2*h2o", "2*H2O", 2 * kAgua, 0},
    {"formula_por_numero_elevada", "2h2o^2", "(2*H2O)^2", 4 * kAgua* kAgua, 0},
    {"formula_con_grupo", "Ca(OH)2", "Ca(OH)2", kCa + 2 * kOH, 0},
    {"grupo_con_numero_multiplica", "H2O(2)", "H2O(2)", 2 * kAgua, 0},
    {"grupo_y_resto", "Ca(OH)2H2O", "Ca(OH)2H2O", kCa + 2 * kOH + kAgua, 0},
    {"resto_con_operador_entre_parentesis", "Ca(OH)2H2O(2*3)+1", "Ca(OH)2H2O(2*3)+1",
     kCa + 2 * kOH + kAgua + 6 + 1, 0},
    {"resto_que_empieza_por_cifra", "Ca(OH)2 2", "Ca(OH)2 2", kCa + 2 * kOH + 2, 0},
    {"grupo_con_numero_entre_blancos", "Ca( 2 )", "Ca( 2 )", kCa + 2, 0},
    {"grupo_en_minusculas", "ca(oh)2", "Ca(OH)2", kCa + 2 * kOH, 0},
    {"grupo_solo", "(OH)2", "(OH)2", 2 * kOH, 0},
    {"grupo_tras_operador", "(2+OH)2", "(2+OH)2", 2 + 2 * kOH, 0},
    {"grupo_cierra_su_parentesis", "2*(OH)2+1", "2*(OH)2+1", 4 * kOH + 1, 0},
    {"grupo_entre_dos_parentesis", "((OH)2)+1", "((OH)2)+1", 2 * kOH + 1, 0},
    {"funcion_sin_parentesis_es_formula", "sin", "SIn", kS + kIn, 0},
    {"foo_es_una_formula", "foo", "FOO", kF + 2 * kO, 0},
    {"C_es_carbono", "C", "C", kC, 0},
    {"cuenta_cero", "H0", "H0", 0, 0},
    // A number ends before an operator or a ")", whatever follows the ")", blanks allowed before either.
    {"doble_parentesis_y_suma", "((2))+1", "((2))+1", 3, 0},
    {"parentesis_dentro_de_producto", "2*(3+(4))", "2*(3+(4))", 14, 0},
    {"producto_por_doble_parentesis", "(1+2)*((3))", "(1+2)*((3))", 9, 0},
    {"suma_entre_dobles_parentesis", "((2+3))", "((2+3))", 5, 0},
    {"blancos_dentro_de_parentesis", "( 2 + 3 )", "( 2 + 3 )", 5, 0},
    {"blanco_antes_de_cerrar", "(2 )", "(2 )", 2, 0},
    {"blancos_antes_de_operador", "2  +\t3", "2  +\t3", 5, 0},
    {"numero_parentesis_y_nombre", "(2)x", "(2)x", 10, 0},
    {"numero_parentesis_y_termino", "(2)x^2", "(2)x^2", 50, 0},
    {"parentesis_y_producto_implicito_elevado", "(2)3x^2", "(2)*(3*x)^2", 450, 0},
    {"numero_parentesis_juntos", "(2)(3)", "(2)(3)", 5, 0},
    // Failures.
    {"varias_comas", "1.5.2", nullptr, 0, ErrorVariasComas},
    {"separador_al_final", "2.", nullptr, 0, ErrorSintaxis},
    {"numero_sin_cifra_inicial", ".5", nullptr, 0, ErrorSintaxis},
    {"division_por_cero", "1/0", "1/0", 0, ErrorDivisionPorCero},
    {"division_por_cero_calculada", "1/(2-2)", nullptr, 0, ErrorDivisionPorCero},
    {"E_sin_exponente", "2E*3", nullptr, 0, ErrorSintaxis},
    {"E_al_final", "2e", nullptr, 0, ErrorSintaxis},
    {"dos_numeros", "2 3", nullptr, 0, ErrorSintaxis},
    {"numero_y_nombre_separados", "2 x", nullptr, 0, ErrorSintaxis},
    {"numero_y_parentesis_separados", "2 (3)", nullptr, 0, ErrorSintaxis},
    {"doble_signo", "--5", nullptr, 0, ErrorSintaxis},
    {"nombres_juntos", "x x", nullptr, 0, ErrorSintaxis},
    {"simbolo_inexistente", "Xq", nullptr, 0, ErrorSintaxis},
    {"qq", "qq", nullptr, 0, ErrorSintaxis},
    {"falta_cierre", "(2", nullptr, 0, ErrorFaltanParentesis},
    {"sobra_cierre", "2)", nullptr, 0, ErrorFaltanParentesis},
    {"operador_al_final", "2+", nullptr, 0, ErrorSintaxis},
    {"fallo_tras_reescrituras", "2e3+1/0", "2E+3+1/0", 0, ErrorDivisionPorCero},
    {"desbordamiento", "10^400", nullptr, 0, ErrorDesbordamiento},
    {"suma_desbordada", "1e308+1e308", nullptr, 0, ErrorDesbordamiento},
    {"numero_enorme",
     "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
     nullptr, 0, ErrorDesbordamiento},
    {"potencia_indefinida", "(-8)^0.5", nullptr, 0, ErrorPotencia},
    {"cero_a_potencia_negativa", "0^-1", nullptr, 0, ErrorDivisionPorCero},
    {"factorial_desbordado", "factorial(171)", nullptr, 0, ErrorDesbordamiento},
    {"hexadecimal_con_letras", "hex(255)", nullptr, 0, ErrorHexadecimal},
    {"fallo_de_funcion", "2+sqr(-1)", nullptr, 0, ErrorArgumentoNoValido},
    {"funcion_sin_argumento", "sin()", nullptr, 0, ErrorSintaxis},
    {"funcion_con_argumento_en_blanco", "abs( \t)", nullptr, 0, ErrorSintaxis},
};

// The parameter is a decimal separator handed to EntornoCalculo, so each test of this suite runs
// once for each entry of kSeparadores.
class AnalizadorPrueba : public testing::TestWithParam<const char*> {};

// All cases go through one analyzer in table order. A success must leave errDescription empty, and
// a failure must set it to MensajeError of its number.
TEST_P(AnalizadorPrueba, ValoresVisualizacionYErrores) {
    EntornoCalculo entorno{GetParam()};
    entorno.almacen.AddConstant(QStringLiteral("x"), 5, -1);
    clsAnalizador analizador(entorno.almacen);
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.nombre);
        const double valor = analizador.ParseExpression(QString::fromLatin1(caso.entrada));
        EXPECT_EQ(analizador.errNumber, caso.error);
        EXPECT_EQ(analizador.errDescription, caso.error ? MensajeError(caso.error) : QString());
        // The tolerance is relative with a floor of one: for 2000 it is 2e-9, while for values
        // below 1, such as 0.002, it stays at 1e-12 absolute.
        EXPECT_NEAR(valor, caso.valor, 1e-12 * std::max(1.0, std::fabs(caso.valor)));
        if (caso.visualizacion) {
            EXPECT_EQ(analizador.strVisualizacionFinal, QString::fromLatin1(caso.visualizacion));
        }
    }
}

// Names each instance by its separator through NombreSeparador.
INSTANTIATE_TEST_SUITE_P(Separadores, AnalizadorPrueba, testing::ValuesIn(kSeparadores), NombreSeparador);

// With x = 2, "1,5x" is 1.5*2 = 3, and its display writes the user's SeparadorDecimal in place of
// the typed comma. In "0,25e+1x" the exponent is the product 1*x = 2, so the value is 0.25E+2 =
// 25, and that display keeps the comma as typed.
TEST_P(AnalizadorPrueba, ProductoImplicitoConElSeparadorDelUsuario) {
    EntornoCalculo entorno{GetParam()};
    entorno.almacen.AddConstant(QStringLiteral("x"), 2, -1);
    clsAnalizador analizador(entorno.almacen);
    EXPECT_DOUBLE_EQ(analizador.ParseExpression(QStringLiteral("1,5x")), 3);
    EXPECT_EQ(analizador.strVisualizacionFinal, "1" + SeparadorDecimal + "5*x");
    EXPECT_DOUBLE_EQ(analizador.ParseExpression(QStringLiteral("0,25e+1x")), 25)
        << "the exponent is the value 1x, 2";
    EXPECT_EQ(analizador.strVisualizacionFinal, "0,25E+(1*x)");
}

// The constant is added after the analyzer is built, so the analyzer must read the store when it
// parses. Both cases of c give the constant and display as c, while "CO" still reads as a formula
// of carbon and oxygen.
TEST(Analizador, UnaConstanteCTapaAlCarbono) {
    EntornoCalculo entorno;
    clsAnalizador analizador(entorno.almacen);
    entorno.almacen.AddConstant(QStringLiteral("c"), 299792458, -1);
    for (const char* texto : {"c", "C"}) {
        EXPECT_EQ(analizador.ParseExpression(QString::fromLatin1(texto)), 299792458);
        EXPECT_EQ(analizador.strVisualizacionFinal, "c");
    }
    EXPECT_NEAR(analizador.ParseExpression(QStringLiteral("CO")), kC + kO, 1e-12);
}

// "(2" fails the parenthesis check and the display still holds "2E+3" from the line before. A
// blank line then clears both the error and the display.
TEST(Analizador, ElPrimerControlFallidoConservaLaVisualizacionAnterior) {
    EntornoCalculo entorno;
    clsAnalizador analizador(entorno.almacen);
    analizador.ParseExpression(QStringLiteral("2e3"));
    analizador.ParseExpression(QStringLiteral("(2"));
    EXPECT_EQ(analizador.errNumber, ErrorFaltanParentesis);
    EXPECT_EQ(analizador.strVisualizacionFinal, "2E+3");
    analizador.ParseExpression(QStringLiteral("  "));
    EXPECT_EQ(analizador.errNumber, 0);
    EXPECT_EQ(analizador.strVisualizacionFinal, "");
}

// Messages come from the texts loaded at parse time: after CargarTextosIngles the same overflow
// reads differently, and a division by zero gives the English text.
TEST(Analizador, MensajesPropiosEnElIdiomaActual) {
    EntornoCalculo entorno;
    clsAnalizador analizador(entorno.almacen);
    analizador.ParseExpression(QStringLiteral("10^400"));
    const QString espanol = analizador.errDescription;
    CargarTextosIngles();
    analizador.ParseExpression(QStringLiteral("10^400"));
    EXPECT_NE(analizador.errDescription, espanol);
    EXPECT_TRUE(analizador.errDescription.startsWith("Overflow")) << analizador.errDescription.toStdString();
    analizador.ParseExpression(QStringLiteral("1/0"));
    EXPECT_EQ(analizador.errDescription, "Division by zero");
}

// Bounds that keep the stack and the time of one line safe, whatever the input.
TEST(Analizador, AnidamientoYRecursionAcotados) {
    EntornoCalculo entorno;
    clsUniversal& almacen = entorno.almacen;
    // yo calls itself, and ida and vuelta call each other, so neither ever ends; both must stop at
    // the nesting bound.
    almacen.AddFunction(QStringLiteral("yo"), QStringLiteral("yo(x)+1"), -1);
    almacen.AddFunction(QStringLiteral("ida"), QStringLiteral("vuelta(x)"), -1);
    almacen.AddFunction(QStringLiteral("vuelta"), QStringLiteral("ida(x)*2"), -1);
    // Each level calls the one below twice: 2^40 calls if nothing stopped it.
    almacen.AddFunction(QStringLiteral("f0"), QStringLiteral("(x)+1"), -1);
    // fn(x) is fn-1(x) twice and f0(1) = 2, so fn(1) = 2^(n+1). That makes f10(1) = 2048, while
    // f40 would need 2^40 calls of f0.
    for (int n = 1; n <= 40; ++n)
        almacen.AddFunction(QStringLiteral("f%1").arg(n), QStringLiteral("f%1(x)+f%1(x)").arg(n - 1), -1);

    const struct {
        const char* nombre;
        QString texto;
        int error;
    } casos[] = {
        {"diez_mil_parentesis", QString(10000, '(') + "1" + QString(10000, ')'), ErrorAnidamiento},
        {"potencias_encadenadas", QStringLiteral("2^").repeated(5000) + "1", ErrorAnidamiento},
        {"productos_implicitos", QStringLiteral("2(").repeated(1000) + "1" + QString(1000, ')'),
         ErrorAnidamiento},
        {"argumentos_anidados", QStringLiteral("abs(").repeated(1000) + "1" + QString(1000, ')'),
         ErrorAnidamiento},
        {"funcion_que_se_llama", QStringLiteral("yo(1)"), ErrorAnidamiento},
        {"funciones_que_se_llaman_entre_si", QStringLiteral("ida(1)"), ErrorAnidamiento},
        {"llamadas_exponenciales", QStringLiteral("f40(1)"), ErrorDemasiadoTrabajo},
    };
    clsAnalizador analizador(almacen);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Each refused line returns 0 and sets the analyzer's own errNumber to the expected bound.
        EXPECT_EQ(analizador.ParseExpression(caso.texto), 0);
        EXPECT_EQ(analizador.errNumber, caso.error);
        EXPECT_EQ(almacen.errNumber, 0) << "the store's failure is handed over, not left behind";
    }
    EXPECT_EQ(analizador.ParseExpression(QStringLiteral("f10(1)")), 2048) << "a deep but finite tree is fine";
    // 900 levels are read and 10000 are refused, so the nesting bound lies between them.
    EXPECT_EQ(analizador.ParseExpression(QString(900, '(') + "7" + QString(900, ')')), 7)
        << "nesting within the bound is read";
    // Both parses after the refusals succeed, so an earlier failure does not stick to the
    // analyzer.
    EXPECT_EQ(analizador.errNumber, 0);
}

// Well-formed lines of numbers, the four operations, parentheses (some doubled) and blanks, against a
// plain evaluation of the same text: ordinary precedence, left to right, division by zero refused.
class EvaluacionSencilla {
public:
    // Keeps its own copy of the text. Valor reads it once from the start, so each object serves a
    // single line.
    explicit EvaluacionSencilla(const std::string& texto) : t_(texto) {}
    // The value, or nothing for a division by zero.
    std::optional<double> Valor() {
        // A division by zero anywhere in the line, even inside parentheses, empties the whole
        // result, just as the analyzer refuses the whole line.
        const double v = Suma();
        return cero_ ? std::nullopt : std::optional<double>(v);
    }

private:
    // Skips spaces and tabs and returns the next character without taking it, or '\0' at the end;
    // callers take an operator or a parenthesis with ++p_.
    char Siguiente() {
        while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t'))
            ++p_;
        return p_ < t_.size() ? t_[p_] : '\0';
    }
    // Lowest level: terms joined by + and -, folded left to right, so "10-4-3" is (10-4)-3 = 3.
    double Suma() {
        double a = Producto();
        for (char c = Siguiente(); c == '+' || c == '-'; c = Siguiente()) {
            ++p_;
            const double b = Producto();
            a = c == '+' ? a + b : a - b;
        }
        return a;
    }
    // Factors joined by * and /, also folded left to right. A zero divisor sets cero_ and yields
    // 0, so parsing goes on to the end of the line.
    double Producto() {
        double a = Factor();
        for (char c = Siguiente(); c == '*' || c == '/'; c = Siguiente()) {
            ++p_;
            const double b = Factor();
            if (c == '/' && b == 0) cero_ = true;
            a = c == '*' ? a * b : (b == 0 ? 0 : a / b);
        }
        return a;
    }
    // A parenthesis holds a whole Suma, so "((3))" recurses twice; anything else must be a number.
    double Factor() {
        if (Siguiente() == '(') {
            ++p_;
            const double v = Suma();
            // Skips blanks before the ")" and steps over it without checking, since the generated
            // lines close every parenthesis they open.
            Siguiente();
            ++p_; // ")"
            return v;
        }
        // A number is a run of digits in which '.' and ',' both count as the separator, because
        // the generator writes either; "1,5" becomes "1.5" for std::stod.
        std::string numero;
        for (; p_ < t_.size() &&
               (std::isdigit(static_cast<unsigned char>(t_[p_])) || t_[p_] == '.' || t_[p_] == ',');
             ++p_)
            numero += t_[p_] == ',' ? '.' : t_[p_];
        if (!numero.empty() && numero.back() == '.') numero.pop_back();
        // std::stod throws on an empty run, so every factor must start with a digit or a '('.
        return std::stod(numero);
    }

    // The line, the read position, and whether any division by zero has been met.
    std::string t_;
    std::size_t p_ = 0;
    bool cero_ = false;
};

// The generator's fixed seed gives the same 3000 lines on every run, made only of numbers, + - *
// /, parentheses and blanks.
TEST(Analizador, LineasGeneradasComoUnaEvaluacionSencilla) {
    EntornoCalculo entorno;
    clsAnalizador analizador(entorno.almacen);
    GeneradorLineas generador;
    int divisionesPorCero = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string linea = generador.Linea();
        SCOPED_TRACE(linea);
        const std::optional<double> esperado = EvaluacionSencilla(linea).Valor();
        const double valor = analizador.ParseExpression(QString::fromStdString(linea));
        // Where the plain evaluation met a zero divisor, the analyzer must report that error, and
        // nothing else is compared.
        if (!esperado) {
            ++divisionesPorCero;
            EXPECT_EQ(analizador.errNumber, ErrorDivisionPorCero);
            continue;
        }
        // ASSERT stops at the first unexpected error, so one bad line does not flood the log with
        // follow-on failures.
        ASSERT_EQ(analizador.errNumber, 0) << analizador.errDescription.toStdString();
        EXPECT_DOUBLE_EQ(valor, *esperado);
        // Re-parsing the display must give the same double exactly, not just within the 4-ulp
        // margin of EXPECT_DOUBLE_EQ.
        EXPECT_EQ(analizador.ParseExpression(analizador.strVisualizacionFinal), valor) << "its display";
    }
    // Fewer than a tenth of the lines may divide by zero, so the comparison covers most of them.
    EXPECT_LT(divisionesPorCero, 300) << "most lines are evaluated";
}

// The calculator shows, and a log keeps, a line's display text instead of what was typed: it must mean what
// was evaluated, to the last bit.
TEST(Analizador, LaVisualizacionValeLoMismoQueLaLinea) {
    EntornoCalculo entorno;
    // Defines the x, y and f that the full generator writes.
    NombresDeLasLineas(entorno.almacen);
    clsAnalizador analizador(entorno.almacen);
    GeneradorLineas generador(true);
    int evaluadas = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string linea = generador.Linea();
        SCOPED_TRACE(linea);
        const double valor = analizador.ParseExpression(QString::fromStdString(linea));
        if (analizador.errNumber != 0) continue;
        ++evaluadas;
        const QString visualizacion = analizador.strVisualizacionFinal;
        SCOPED_TRACE(visualizacion.toStdString());
        const double otra = analizador.ParseExpression(visualizacion);
        ASSERT_EQ(analizador.errNumber, 0) << analizador.errDescription.toStdString();
        // The display must parse without error to the very same double.
        ASSERT_EQ(otra, valor);
    }
    // More than half of the 4000 lines must parse, or the check covers too little.
    EXPECT_GT(evaluadas, 2000) << evaluadas << "most lines are evaluated";
}

// A line of a million characters is evaluated or refused, never a crash or a hang.
TEST(Analizador, LineasDeUnMegabyte) {
    EntornoCalculo entorno;
    // x = 1 is the name used by the "2x+" line.
    entorno.almacen.AddConstant(QStringLiteral("x"), 1, -1);
    constexpr int kLargo = 1000000;
    // Repeats a piece kLargo / size times, whole pieces only, then adds the ending. "1+" gives
    // 500000 ones plus a final 1, so 500001; "abs(1)+" gives 142857 pieces, that is 1000000/7.
    const auto linea = [](const char* pieza, const char* final) {
        const QString p = QString::fromLatin1(pieza);
        return p.repeated(kLargo / p.size()) + QString::fromLatin1(final);
    };
    // A million h symbols form one formula worth kLargo*kH, and a million digits overflow. A
    // million unclosed "(" are reported as missing parentheses, while balanced ones hit the
    // nesting bound, so the balance check comes first.
    const struct {
        const char* nombre;
        QString texto;
        double valor;
        int error;
    } casos[] = {
        {"sumas", linea("1+", "1"), kLargo / 2 + 1, 0},
        {"exponentes_reescritos", linea("1e0+", "0"), kLargo / 4, 0},
        {"productos_implicitos", linea("2x+", "0"), 0, ErrorDemasiadoTrabajo},
        {"llamadas", linea("abs(1)+", "0"), kLargo / 7, 0},
        {"formulas", linea("h2o+", "0"), 0, ErrorDemasiadoTrabajo},
        {"algunas_formulas", linea("h2o+1+1+1+1+1+1+1+1+", "0"), (kLargo / 20) * (kAgua + 8), 0},
        {"un_solo_nombre", linea("h", ""), kLargo * kH, 0},
        {"cifras", linea("1", ""), 0, ErrorDesbordamiento},
        {"parentesis", linea("(", "") + linea(")", ""), 0, ErrorAnidamiento},
        {"grupos_encadenados", linea("Ca(OH)2", ""), 0, ErrorDemasiadoTrabajo},
        {"desequilibrado", linea("(", "1"), 0, ErrorFaltanParentesis},
    };
    clsAnalizador analizador(entorno.almacen);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const double valor = analizador.ParseExpression(caso.texto);
        EXPECT_EQ(analizador.errNumber, caso.error);
        // Relative tolerance of 1e-9 with a floor of one; the expected values here are never
        // negative, so no fabs is needed.
        EXPECT_NEAR(valor, caso.valor, 1e-9 * std::max(1.0, caso.valor));
    }
}

} // namespace
} // namespace corvane
