/*
 * Checks when the calculator seeds the constant pi into a settings store, and whether it also
 * writes pi to the settings file. A parameterised test crosses each settings layout with each
 * decimal separator. For each pair it loads the file, calls SembrarConstantesIniciales and
 * compares the file's bytes before and after. Two more tests follow pi across three stores loaded
 * one after another from the same file, and run the terminal calculator against a file it must
 * leave byte for byte as it was.
 */
#include "PruebaCalculo.h"
#include "calculator/clsAnalizador.h"
#include "calculator/modCalculadoraTerminal.h"
#include "calculator/modConstantesIniciales.h"
#include "core/ArchivoPerfil.h"

#include <QFile>

namespace corvane {
namespace {

using namespace prueba;

// Expected stored text, built with the separator in use, so with a comma it reads
// 3,14159265358979.
QString Pi() {
    return "3" + SeparadorDecimal + "14159265358979";
}

// ajustes is the text written before loading, guardar is passed to the seeding call, and agregada
// is both the expected return and whether pi exists afterwards.
struct Caso {
    const char* nombre;
    const char* ajustes; // nullptr: no settings file yet
    bool guardar;
    bool agregada;
};

// Per these cases pi is seeded only when the file has no constants section, in any letter case or
// padding of its name, and no function named pi; with guardar false it is added in memory and
// never written.
const Caso kCasos[] = {
    {"sin_archivo", nullptr, true, true},
    {"sin_seccion", "[GENERAL]\r\nIdioma=\r\n[CALCULADORA]\r\nGrados=rad\r\n", true, true},
    {"seccion_vacia_en_minusculas", "[constants]\r\n[FUNCTIONS]\r\n", true, false},
    {"seccion_con_otra_constante", "[ CONSTANTS ]\r\nx=2\r\n", true, false},
    {"funcion_llamada_pi", "[FUNCTIONS]\r\npi=2*(x)\r\n", true, false},
    {"solo_en_memoria", "[GENERAL]\r\nIdioma=\r\n", false, true},
    {"solo_en_memoria_sin_archivo", nullptr, false, true},
};

class ConstantesIniciales : public testing::TestWithParam<std::tuple<Caso, const char*>> {};

TEST_P(ConstantesIniciales, PiSoloSinSeccionDeConstantes) {
    const auto& [caso, separador] = GetParam();
    EntornoCalculo entorno(separador);
    const QString opciones = entorno.programa.Opciones();
    QFile::remove(opciones);
    if (caso.ajustes) EscribirArchivo(opciones, caso.ajustes);
    const QByteArray antes = LeerArchivo(opciones);

    clsUniversal& u = entorno.almacen;
    u.LoadFromFile(opciones);
    u.errNumber = 7; // a failure not yet reported stays for its caller
    EXPECT_EQ(SembrarConstantesIniciales(u, caso.guardar), caso.agregada);
    EXPECT_EQ(u.errNumber, 7);
    EXPECT_EQ(u.ConstExists("pi"), caso.agregada);

    const auto escrito = ArchivoPerfil::Leer(opciones, "CONSTANTS", "pi");
    if (caso.agregada && caso.guardar) {
        EXPECT_EQ(escrito, Pi());
        if (caso.ajustes) {
            // The old bytes must stay as the file's prefix, so the new key is appended after them.
            EXPECT_TRUE(LeerArchivo(opciones).startsWith(antes)) << "the rest of the file is kept";
        }
    } else {
        EXPECT_EQ(LeerArchivo(opciones), antes) << "nothing written";
        // Without a write, a missing file must stay missing rather than be created.
        EXPECT_EQ(QFile::exists(opciones), caso.ajustes != nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ConstantesIniciales,
                         testing::Combine(testing::ValuesIn(kCasos), testing::ValuesIn(kSeparadores)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nombre) +
                                    (*std::get<1>(info.param) == '.' ? "_punto" : "_coma");
                         });

// What the user sees over several starts: pi means pi from the first, keeps the same value when read back,
// and once deleted stays deleted, so «pi» is the formula PI again.
TEST(ConstantesIniciales, DeUnArranqueAOtro) {
    EntornoCalculo entorno;
    const QString opciones = entorno.programa.Opciones();
    QFile::remove(opciones);

    clsUniversal primero;
    primero.LoadFromFile(opciones);
    ASSERT_TRUE(SembrarConstantesIniciales(primero, true));
    clsAnalizador a(primero);
    // Upper-case PI resolves to the seeded constant and is shown under its stored name; the value
    // is exactly twice the 14-decimal text.
    const double pi = a.ParseExpression("2*PI");
    EXPECT_EQ(a.strVisualizacionFinal, "2*pi");
    EXPECT_EQ(pi, 2 * 3.14159265358979);

    clsUniversal segundo;
    segundo.LoadFromFile(opciones);
    // The file now holds the saved constant, so this start does not seed again and reads that
    // value back.
    EXPECT_FALSE(SembrarConstantesIniciales(segundo, true));
    EXPECT_EQ(segundo.ValorConstante("pi"), primero.ValorConstante("pi"));
    ASSERT_TRUE(segundo.DeleteFromFile("CONSTANTS", "pi"));

    clsUniversal tercero;
    tercero.LoadFromFile(opciones);
    EXPECT_FALSE(SembrarConstantesIniciales(tercero, true));
    clsAnalizador b(tercero);
    // Nothing reseeds after the deletion: 30.974 + 126.9 is about 157.87, checked within 0.01.
    EXPECT_NEAR(b.ParseExpression("pi"), 30.974 + 126.9, 0.01);
    EXPECT_EQ(b.strVisualizacionFinal, "PI");
}

// corvane-calc never writes the settings, yet pi means pi there too.
TEST(ConstantesIniciales, CalculadoraDeTerminal) {
    ProgramaTemporal programa;
    EscribirArchivo(programa.Opciones(), "[CALCULADORA]\r\nGrados=rad\r\n");
    const QByteArray antes = LeerArchivo(programa.Opciones());
    clsUniversal almacen;
    QString entrada, salida, errores;
    QTextStream in(&entrada), out(&salida), err(&errores);
    terminal::Opciones o = terminal::LeerArgumentos({"--lang", "en", "pi/2"});
    EXPECT_EQ(terminal::Ejecutar(o, in, out, err, false, almacen), 0);
    // The store starts empty and the file has no constants section, yet pi/2 gives 1.5707963267949
    // and the file bytes stay identical.
    EXPECT_EQ(salida, "pi/2\n= 1.5707963267949\n");
    EXPECT_EQ(LeerArchivo(programa.Opciones()), antes);
}

} // namespace
} // namespace corvane
