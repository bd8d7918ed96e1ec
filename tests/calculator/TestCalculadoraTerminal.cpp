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

struct Salida {
    int estado;
    QString texto;
    QString errores;
};

Salida Ejecutar(const QStringList& argumentos, const QString& entrada = {}) {
    clsUniversal almacen;
    QString texto, errores, deEntrada = entrada;
    QTextStream in(&deEntrada), out(&texto), err(&errores);
    const int estado = terminal::Ejecutar(terminal::LeerArgumentos(argumentos), in, out, err, false, almacen);
    return {estado, texto, errores};
}

class CalculadoraTerminal : public testing::TestWithParam<const char*> {};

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
    r = Ejecutar({"--lang=es", "(2"});
    EXPECT_EQ(r.texto, "(2\nFaltan par\u00E9ntesis\n") << "a failed line is shown as typed";

    const QString otro = programa.Carpeta() + "otro.ini";
    EscribirArchivo(otro, "[CONSTANTS]\r\ny=3\r\n");
    r = Ejecutar({"--settings", otro, "y*x"});
    EXPECT_EQ(r.estado, 1) << "only the named file's constants";
    r = Ejecutar({"--settings", otro, "2y"});
    EXPECT_EQ(r.texto, "2*y\n= 6\n");
    r = Ejecutar({"--settings", programa.Carpeta() + "no-existe.ini", "1"});
    EXPECT_EQ(r.estado, 2);
    EXPECT_TRUE(r.texto.isEmpty());
    EXPECT_FALSE(r.errores.isEmpty());
}

// Every "$ corvane-calc ..." example of the README's corvane-calc section, run on a first start's settings
// in English with a decimal point, prints what the README shows under it.
TEST(CalculadoraTerminal, LosEjemplosDelReadmeSonCiertos) {
    ProgramaTemporal programa;
    EscribirArchivo(programa.Opciones(), "");
    const QStringList readme = QString::fromUtf8(LeerArchivo(RutaFixture("../../README.md"))).split('\n');
    const qsizetype seccion = readme.indexOf(QRegularExpression("## corvane-calc.*"));
    ASSERT_GE(seccion, 0);
    int ejemplos = 0;
    for (qsizetype i = seccion + 1; i < readme.size() && !readme[i].startsWith("## "); ++i) {
        if (!readme[i].startsWith("    $ corvane-calc ")) continue;
        QStringList argumentos{"--lang", "en"};
        const QRegularExpression comillas("'([^']*)'");
        for (auto it = comillas.globalMatch(readme[i]); it.hasNext();)
            argumentos << it.next().captured(1);
        QString esperado;
        for (++i; i < readme.size() && readme[i].startsWith("    "); ++i)
            esperado += readme[i].mid(4) + '\n';
        SCOPED_TRACE(argumentos.join(' ').toStdString());
        EXPECT_EQ(Ejecutar(argumentos).texto, esperado);
        ++ejemplos;
    }
    EXPECT_GE(ejemplos, 2);
}

// The program itself: a usage error is one line on standard error, --help the usage on standard output, and
// tabs are blanks like spaces.
TEST(CalculadoraTerminal, ElPrograma) {
    ProgramaTemporal programa;
    EscribirArchivo(programa.Opciones(), "[CALCULADORA]\r\nGrados=deg\r\n");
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

    r = correr({"--lang", "en"}, "\t2+3\t\n \t\n\t2sin(30)^2\n");
    EXPECT_EQ(r.estado, 0) << r.texto.toStdString();
    EXPECT_EQ(r.texto, "2+3\n= 5\n(2*sin(30))^2\n= 1\n");
}

INSTANTIATE_TEST_SUITE_P(Separadores, CalculadoraTerminal, testing::ValuesIn(kSeparadores), NombreSeparador);

} // namespace
} // namespace corvane
