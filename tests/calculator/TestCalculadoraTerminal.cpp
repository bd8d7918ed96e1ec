/*
 * Tests the terminal calculator at three levels: parsing arguments into terminal::Opciones,
 * running terminal::Ejecutar in-process on string streams, and starting the built program as a
 * child process. The Ejecutar helper parses the arguments with LeerArgumentos and passes the
 * result, three text streams and a fresh clsUniversal to terminal::Ejecutar. It returns the exit
 * status and both outputs. The tests cover plain expressions, the four equation modes and the
 * choice of element table. In these runs, status 0 comes with every line succeeding, 1 with at
 * least one failed line, and 2 with a usage error or a missing settings file.
 */
#include "PruebaCalculo.h"
#include "calculator/modCalculadoraTerminal.h"
#include "core/modValores.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace corvane {
namespace {

using namespace prueba;

// Bare words become lines in order, and options may sit among them. A value follows its option
// either as the next argument or after "=", and "--lang" lowercases its value. Everything after
// "--" is a line, even if it looks like an option. An unknown option, an unknown language or a
// missing value sets error, and for those cases only the flag is checked.
TEST(CalculadoraTerminal, Argumentos) {
    const struct {
        const char* nombre;
        QStringList argumentos;
        QStringList lineas;
        QString ajustes, idioma, unidad;
        bool error;
    } casos[] = {
        {"nada", {}, {}, "", "", "", false},
        {"lineas_y_opciones",
         {"2+2", "--deg", "-5+3", "--lang", "EN"},
         {"2+2", "-5+3"},
         "",
         "en",
         "deg",
         false},
        {"con_igual", {"--settings=a.ini", "--lang=es", "--gra"}, {}, "a.ini", "es", "gra", false},
        {"separado", {"--settings", "b.ini", "x"}, {"x"}, "b.ini", "", "", false},
        {"tras_doble_guion", {"--rad", "--", "--5", "--deg"}, {"--5", "--deg"}, "", "", "rad", false},
        {"opcion_desconocida", {"--5"}, {}, "", "", "", true},
        {"idioma_desconocido", {"--lang", "fr"}, {}, "", "fr", "", true},
        {"sin_valor", {"--settings"}, {}, "", "", "", true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const terminal::Opciones o = terminal::LeerArgumentos(caso.argumentos);
        EXPECT_EQ(!o.error.isEmpty(), caso.error);
        if (caso.error) continue;
        EXPECT_EQ(o.lineas, caso.lineas);
        EXPECT_EQ(o.ajustes, caso.ajustes);
        EXPECT_EQ(o.idioma, caso.idioma);
        EXPECT_EQ(o.unidad, caso.unidad);
    }
    EXPECT_TRUE(terminal::LeerArgumentos({"-h"}).ayuda);
}

// The exit status, standard output and standard error of one run.
struct Salida {
    int estado;
    QString texto;
    QString errores;
};

// QTextStream needs a non-const string pointer, so the const input is copied into deEntrada first.
// Each call gets a new clsUniversal, so no constant or answer carries over from one call to the
// next.
Salida Ejecutar(const QStringList& argumentos, const QString& entrada = {}) {
    clsUniversal almacen;
    QString texto, errores, deEntrada = entrada;
    QTextStream in(&deEntrada), out(&texto), err(&errores);
    const int estado = terminal::Ejecutar(terminal::LeerArgumentos(argumentos), in, out, err, false, almacen);
    return {estado, texto, errores};
}

class CalculadoraTerminal : public testing::TestWithParam<const char*> {};

// The settings give degrees, a constant x = 2,5 and a function doble, and the run only reads them.
// Traced: "2x" is 5, which becomes ans. Blank lines and lines of spaces print nothing. "ans+h2o"
// is echoed with the formula capitalised and adds the formula's molar mass to 5. "\r\n" ends a
// line like "\n". The failure of "1/0" leaves ans alone, so the last line is sin(30) = 0.5 in
// degrees plus doble(23.0148) = 46.0296, which gives 46.5296.
TEST_P(CalculadoraTerminal, DosLineasPorLineaYAnsDeUnaAOtra) {
    ProgramaTemporal programa{QString::fromLatin1(GetParam())};
    const QString s = SeparadorDecimal;
    EscribirArchivo(programa.Opciones(),
                    "[CALCULADORA]\r\nGrados=DEG\r\n[CONSTANTS]\r\nx=2,5\r\n[FUNCTIONS]\r\n"
                    "doble=2*(x)\r\n");
    const QByteArray antes = LeerArchivo(programa.Opciones());

    Salida r = Ejecutar({"--lang", "en"}, "2x\n\n  \nans+h2o\r\n1/0\nsin(30)+doble(Ans)\n");
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.texto, "2*x\n= 5\nans+H2O\n= 23" + s +
                           "0148\n1/0\nDivision by zero\nsin(30)+doble(ans)\n= 46" + s + "5296\n");
    EXPECT_EQ(LeerArchivo(programa.Opciones()), antes) << "the settings file is only read";

    r = Ejecutar({"--lang=es", "--rad", "sin(0)", "cos(0)"});
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.texto, "sin(0)\n= 0\ncos(0)\n= 1\n");
    // --lang=es gives the missing-parenthesis message in Spanish, and the failed line is echoed
    // exactly as typed, not rewritten.
    r = Ejecutar({"--lang=es", "(2"});
    EXPECT_EQ(r.texto, "(2\nFaltan par\u00E9ntesis\n") << "a failed line is shown as typed";

    // --settings takes the constants from the named file only. otro.ini defines y but not x, so
    // "y*x" fails with status 1 while "2y" gives 6.
    const QString otro = programa.Carpeta() + "otro.ini";
    EscribirArchivo(otro, "[CONSTANTS]\r\ny=3\r\n");
    r = Ejecutar({"--settings", otro, "y*x"});
    EXPECT_EQ(r.estado, 1) << "only the named file's constants";
    r = Ejecutar({"--settings", otro, "2y"});
    EXPECT_EQ(r.texto, "2*y\n= 6\n");
    // A named settings file that does not exist stops the run before any line is processed: status
    // 2, nothing on standard output, and a message on standard error.
    r = Ejecutar({"--settings", programa.Carpeta() + "no-existe.ini", "1"});
    EXPECT_EQ(r.estado, 2);
    EXPECT_TRUE(r.texto.isEmpty());
    EXPECT_FALSE(r.errores.isEmpty());
}

// Every "$ corvane-calc ..." example of the README's corvane-calc section, run on a first start's settings
// in English with a decimal point, prints what the README shows under it.
TEST(CalculadoraTerminal, LosEjemplosDelReadmeSonCiertos) {
    ProgramaTemporal programa;
    // The empty settings file stands for the first start that the test's comment describes.
    EscribirArchivo(programa.Opciones(), "");
    const QStringList readme = QString::fromUtf8(LeerArchivo(RutaFixture("../../README.md"))).split('\n');
    const qsizetype seccion = readme.indexOf(QRegularExpression("## corvane-calc.*"));
    ASSERT_GE(seccion, 0);
    int ejemplos = 0;
    // Only the lines from the heading the expression finds up to the next "## " heading are
    // scanned.
    for (qsizetype i = seccion + 1; i < readme.size() && !readme[i].startsWith("## "); ++i) {
        if (!readme[i].startsWith("    $ corvane-calc ")) continue;
        QStringList argumentos{"--lang", "en"};
        // Words as a shell splits them: quoted, or bare such as an option.
        const QRegularExpression palabras("'([^']*)'|(\\S+)");
        // mid(19) skips the four-space indent and the fifteen characters of "$ ", the program's
        // name and its space, leaving only the arguments.
        for (auto it = palabras.globalMatch(readme[i].mid(19)); it.hasNext();) {
            const auto palabra = it.next();
            argumentos << (palabra.hasCaptured(1) ? palabra.captured(1) : palabra.captured(2));
        }
        QString esperado;
        // The indented lines that follow, without their four-space indent, are the expected
        // output. The loop stops with i on the first line that is not indented.
        for (++i; i < readme.size() && readme[i].startsWith("    "); ++i)
            esperado += readme[i].mid(4) + '\n';
        SCOPED_TRACE(argumentos.join(' ').toStdString());
        EXPECT_EQ(Ejecutar(argumentos).texto, esperado);
        ++ejemplos;
    }
    // At least two examples must be found, so a renamed heading or a changed indent cannot let the
    // test pass with nothing checked.
    EXPECT_GE(ejemplos, 2);
}

// The program itself: a usage error is one line on standard error, --help the usage on standard output, and
// tabs are blanks like spaces.
TEST(CalculadoraTerminal, ElPrograma) {
    ProgramaTemporal programa;
    EscribirArchivo(programa.Opciones(), "[CALCULADORA]\r\nGrados=deg\r\n");
    // CORVANE_CALC names the program to start. CORVANE_OPCIONES points it at the temporary
    // settings, and LC_ALL=C fixes the locale. Closing the write channel gives the program its end
    // of input, and the 30-second limit bounds the wait.
    const auto correr = [&](const QStringList& argumentos, const QByteArray& entrada = {}) {
        QProcess calc;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("CORVANE_OPCIONES", programa.Opciones());
        entorno.insert("LC_ALL", "C");
        calc.setProcessEnvironment(entorno);
        calc.start(QStringLiteral(CORVANE_CALC), argumentos);
        calc.write(entrada);
        calc.closeWriteChannel();
        EXPECT_TRUE(calc.waitForFinished(30000));
        return Salida{calc.exitCode(), QString::fromUtf8(calc.readAllStandardOutput()),
                      QString::fromUtf8(calc.readAllStandardError())};
    };
    // Each usage error, even when it follows the valid line "2+2", gives status 2 and no standard
    // output. Standard error gets exactly one line, which starts with the program's name and
    // points to --help.
    for (const char* opcion : {"--bogus", "--lang=fr", "--settings"}) {
        SCOPED_TRACE(opcion);
        const Salida r = correr({"2+2", opcion});
        EXPECT_EQ(r.estado, 2);
        EXPECT_EQ(r.texto, "");
        EXPECT_EQ(r.errores.count('\n'), 1) << r.errores.toStdString();
        EXPECT_TRUE(r.errores.startsWith("corvane-calc: ")) << r.errores.toStdString();
        EXPECT_TRUE(r.errores.contains("corvane-calc --help")) << r.errores.toStdString();
    }
    Salida r = correr({"-h"});
    EXPECT_EQ(r.estado, 0);
    EXPECT_TRUE(r.texto.startsWith("Usage: corvane-calc")) << r.texto.toStdString();

    // Tabs count as blanks: a line of only spaces and tabs is skipped, and leading or trailing
    // tabs are dropped. With the settings in degrees, 2·sin(30) = 1 and its square is 1. The echo
    // brackets the product before the power.
    r = correr({"--lang", "en"}, "\t2+3\t\n \t\n\t2sin(30)^2\n");
    EXPECT_EQ(r.estado, 0) << r.texto.toStdString();
    EXPECT_EQ(r.texto, "2+3\n= 5\n(2*sin(30))^2\n= 1\n");
}

// Each mode option takes the equation as its value, after "=" or as the next argument. Without a
// value, conTexto is false and the text comes from the input; a "--lang" that follows is not taken
// as the value. --amounts takes its amounts as lines, with or without "--". Two mode options, or a
// second line after --balance's text, are errors.
TEST(CalculadoraTerminal, ArgumentosDeEcuaciones) {
    using M = terminal::ModoEcuaciones;
    const struct {
        const char* nombre;
        QStringList argumentos;
        M modo;
        QString texto;
        bool conTexto;
        QStringList lineas;
        bool error;
    } casos[] = {
        {"con_valor", {"--balance", "H2 -> H"}, M::Ajustar, "H2 -> H", true, {}, false},
        {"con_igual", {"--composition=H2O"}, M::Composicion, "H2O", true, {}, false},
        {"sin_valor_lee_la_entrada", {"--empirical", "--lang", "en"}, M::Empirica, "", false, {}, false},
        {"cantidades_tras_doble_guion",
         {"--amounts", "A -> B", "--", "1 g A"},
         M::Cantidades,
         "A -> B",
         true,
         {"1 g A"},
         false},
        {"cantidades_sueltas",
         {"--amounts", "A -> B", "1 g A"},
         M::Cantidades,
         "A -> B",
         true,
         {"1 g A"},
         false},
        {"dos_opciones", {"--balance", "A -> B", "--composition", "A"}, M::Ajustar, "", false, {}, true},
        {"linea_de_mas", {"--balance", "A", "B"}, M::Ajustar, "", false, {}, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const terminal::Opciones o = terminal::LeerArgumentos(caso.argumentos);
        EXPECT_EQ(!o.error.isEmpty(), caso.error);
        if (caso.error) continue;
        EXPECT_EQ(o.ecuaciones.modo, caso.modo);
        EXPECT_EQ(o.ecuaciones.texto, caso.texto);
        EXPECT_EQ(o.ecuaciones.conTexto, caso.conTexto);
        EXPECT_EQ(o.lineas, caso.lineas);
    }
}

// A failed balance prints nothing on standard output. The reason goes to standard error, prefixed
// with the program's name, and the status is 1.
TEST(CalculadoraTerminal, AjustaUnaEcuacionOCadaLinea) {
    ProgramaTemporal programa;
    Salida r = Ejecutar({"--lang", "en", "--balance", "KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2"});
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.texto, "2 KMnO4 + 16 HCl -> 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2\n");
    EXPECT_EQ(r.errores, "");

    r = Ejecutar({"--lang", "es", "--balance", "H2 + CO -> H2O"});
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.texto, "");
    EXPECT_EQ(r.errores, "corvane-calc: No se puede ajustar: C no cuadra\n");

    // One line out for each line in, empty where it failed, so that the two can be set side by side.
    r = Ejecutar({"--lang", "en", "--balance"}, "H2 + O2 -> H2O\nH2 + Xq -> H2O\n\nFe + O2 = Fe2O3\n");
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.texto, "2 H2 + O2 -> 2 H2O\n\n\n4 Fe + 3 O2 -> 2 Fe2O3\n");
    EXPECT_EQ(r.errores, "corvane-calc: line 2: Species 2, character 6: «Xq» is no element's symbol\n");
}

TEST(CalculadoraTerminal, CantidadesComposicionYFormulaEmpirica) {
    // The comma separator shows in every printed amount. With the equation balanced as 5 O2, the
    // 20 g of oxygen runs out first, so 0,101769 mol of propane is left over.
    ProgramaTemporal programa{","};
    Salida r =
        Ejecutar({"--lang", "en", "--amounts", "C3H8 + O2 -> CO2 + H2O", "--", "10 g C3H8", "20 g O2"});
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.texto, "C3H8: 0,125008 mol, 5,51237 g (excess 0,101769 mol, 4,48763 g)\n"
                       "5 O2: 0,625039 mol, 20 g (limiting)\n"
                       "3 CO2: 0,375023 mol, 16,5044 g\n"
                       "4 H2O: 0,500031 mol, 9,00796 g\n");
    // The equation and an amount can share one argument, split by ";". An amount that fails to
    // read is quoted in the error.
    r = Ejecutar({"--lang", "en", "--amounts", "C3H8 + O2 -> CO2 + H2O; 10 q C3H8"});
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(
        r.errores,
        "corvane-calc: «10 q C3H8»: Character 4: «q» is no unit: g, mg, kg, mol or mmol, and a space\n");

    // Several lines each: a block for each line read, and an empty line after it.
    r = Ejecutar({"--lang", "en", "--composition"}, "NaCl\ne-\nCuSO4·5H2O\n");
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.texto, "Na 39,34 %\nCl 60,66 %\n\n\nCu 25,45 %\nS 12,84 %\nO 57,67 %\nH 4,04 %\n\n");
    EXPECT_EQ(r.errores, "corvane-calc: line 2: «e-» holds no element\n");

    // The Spanish output gives each element's moles, its ratio to the smallest, and the multiplier
    // that makes the ratios whole: O's 1,500 times 2 gives 3.
    r = Ejecutar({"--lang", "es", "--empirical", "Fe 69,94 O 30,06"});
    EXPECT_EQ(r.texto, "Fe2O3\nFe: 1,25235 mol, razón 1,000 × 2 → 2\nO: 1,87887 mol, razón 1,500 × 2 → 3\n");
}

// --data chooses the element table, by default the settings' choice, and the chemical options follow it.
TEST(CalculadoraTerminal, LaTablaDeDatos) {
    // LeerArgumentos lowercases the value of --data and refuses an unknown name or a missing
    // value. The option still works when lines follow it.
    EXPECT_EQ(terminal::LeerArgumentos({"--data=Current"}).datos, "current");
    EXPECT_EQ(terminal::LeerArgumentos({"--data", "classic", "1"}).datos, "classic");
    EXPECT_FALSE(terminal::LeerArgumentos({"--data", "new"}).error.isEmpty());
    EXPECT_FALSE(terminal::LeerArgumentos({"--data"}).error.isEmpty());

    ProgramaTemporal programa;
    // With the current table, the old symbol "uub" is read and shown as Cn.
    Salida r = Ejecutar({"--lang", "en", "--data", "current", "--", "Og", "NH3", "uub"});
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.texto, "Og\n= 294\nNH3\n= 17.031\nCn\n= 285\n");
    r = Ejecutar({"--lang", "en", "--", "Og"});
    // No settings have been written yet, so the classic table applies. It has no Og, so the line
    // fails.
    EXPECT_EQ(r.estado, 1) << "no settings file: the classic table, without oganesson";

    const struct {
        const char* ajuste;
        const char* amoniaco;
    } ajustes[] = {{"actual", "17.031"}, {"ACTUAL", "17.031"}, {"actuall", "17.0307"}, {"", "17.0307"}};
    // The Tabla setting picks the current table only when it reads "actual", in any letter case. A
    // misspelling or an empty value falls back to the classic table, which gives NH3 = 17.0307.
    for (const auto& a : ajustes) {
        EscribirArchivo(programa.Opciones(), QByteArray("[GENERAL]\r\nTabla=") + a.ajuste + "\r\n");
        EXPECT_EQ(Ejecutar({"NH3"}).texto, QString("NH3\n= ") + a.amoniaco + "\n") << a.ajuste;
    }
    EscribirArchivo(programa.Opciones(), "[GENERAL]\r\nTabla=actual\r\n");
    // --data overrides the table chosen in the settings.
    EXPECT_EQ(Ejecutar({"--data", "classic", "NH3"}).texto, "NH3\n= 17.0307\n");
    // Balancing follows the table too: the current table prints Uub as Cn, while the classic table
    // keeps Uub.
    r = Ejecutar({"--lang", "en", "--balance", "Uub + O2 -> UubO"});
    EXPECT_EQ(r.texto, "2 Cn + O2 -> 2 CnO\n");
    r = Ejecutar({"--lang", "en", "--data", "classic", "--balance", "Uub + O2 -> UubO"});
    EXPECT_EQ(r.texto, "2 Uub + O2 -> 2 UubO\n");
}

INSTANTIATE_TEST_SUITE_P(Separadores, CalculadoraTerminal, testing::ValuesIn(kSeparadores), NombreSeparador);

} // namespace
} // namespace corvane
