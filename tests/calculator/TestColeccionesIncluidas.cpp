/*
 * Checks the constant collections shipped with the program. Cargar copies a collection from the
 * source data folder into the temporary program's collections folder, names it in the settings,
 * and has the store load those settings; it then pairs the store's parallel name and value lists
 * into a hash. The tests check three things: every file loads whole under both decimal separators,
 * the physical constants obey the relations that tie them together, and the molar masses agree
 * with the calculator's own formulas under both element tables.
 */
#include "PruebaCalculo.h"
#include "calculator/clsAnalizador.h"
#include "core/modIni.h"
#include "core/modTablas.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <cmath>
#include <numbers>

namespace corvane {
namespace {

using namespace prueba;

// Used by the whole-file test; the two CODATA files also feed the relation test.
const char* const kColecciones[] = {"CODATA2018.kxc", "CODATA2022.kxc", "Conversions.kxc", "MolarMasses.kxc"};

QString Origen(const QString& nombre) {
    return RutaFixture(QStringLiteral("../../data/Collections.Colecciones/") + nombre);
}

// A shipped collection, loaded as the next start loads the one the user chose: by its name in the settings,
// from the program's collections folder.
QHash<QString, double> Cargar(EntornoCalculo& entorno, const QString& nombre) {
    const QString carpeta = entorno.programa.Carpeta() + "Collections.Colecciones/";
    // QFile::copy does not overwrite an existing file, so a collection copied earlier into the
    // same folder stays as it was.
    QDir().mkpath(carpeta);
    QFile::copy(Origen(nombre), carpeta + nombre);
    EscribirIni(entorno.programa.Opciones(), "CALCULADORA", "aColeccion", nombre);
    entorno.almacen.LoadFromFile(entorno.programa.Opciones());
    // A repeated name keeps only one value in the hash, so comparing the hash size with the list
    // size detects duplicates.
    QHash<QString, double> valores;
    for (qsizetype i = 0; i < entorno.almacen.univNameConstantsFromFile.size(); ++i)
        valores.insert(entorno.almacen.univNameConstantsFromFile[i],
                       entorno.almacen.univConstantsFromFile[i]);
    return valores;
}

// Parameter: the file name and the decimal separator.
class ColeccionIncluida : public testing::TestWithParam<std::tuple<const char*, const char*>> {};

// Every group is read (none cut off by a value the loader refuses), under either decimal separator, and
// every name is distinct, so the editor's list names each value once.
TEST_P(ColeccionIncluida, SeLeeEntera) {
    const auto& [archivo, separador] = GetParam();
    EntornoCalculo entorno(separador);
    const QString nombre = QString::fromLatin1(archivo);
    // Traced: a header and two groups make seven CRLF-terminated lines. split adds an eighth,
    // empty element after the final CRLF, so (8 - 2) / 3 = 2 values are expected.
    const QStringList lineas = QString::fromLatin1(LeerArchivo(Origen(nombre))).split("\r\n");
    ASSERT_EQ(lineas.back(), "") << "every line ends in CR LF";
    ASSERT_EQ((lineas.size() - 2) % 3, 0) << "a header, then groups of three lines";

    const QHash<QString, double> valores = Cargar(entorno, nombre);
    EXPECT_EQ(entorno.almacen.univNameConstantsFromFile.size(), (lineas.size() - 2) / 3);
    EXPECT_EQ(valores.size(), entorno.almacen.univNameConstantsFromFile.size()) << "a name repeated";
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        EXPECT_FALSE(it.key().trimmed().isEmpty());
        EXPECT_GT(it.value(), 0) << it.key().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Archivos, ColeccionIncluida,
                         testing::Combine(testing::ValuesIn(kColecciones), testing::ValuesIn(kSeparadores)),
                         [](const auto& info) {
                             // The test name is the file name up to its dot plus the separator,
                             // for example "CODATA2018_punto".
                             QString nombre = QString::fromLatin1(std::get<0>(info.param)).section('.', 0, 0);
                             return nombre.toStdString() +
                                    (*std::get<1>(info.param) == '.' ? "_punto" : "_coma");
                         });

class CodataIncluida : public testing::TestWithParam<const char*> {};

// The values obey the relations that tie them together, which a mistyped digit breaks, and the header says
// which release they are.
TEST_P(CodataIncluida, ConstantesCoherentes) {
    EntornoCalculo entorno;
    const QString archivo = QString::fromLatin1(GetParam());
    const QString cabecera = QString::fromLatin1(LeerArchivo(Origen(archivo))).section("\r\n", 0, 0);
    // mid(6, 4) takes the four characters after "CODATA" in the file name, so "CODATA2018.kxc"
    // needs "CODATA 2018" in its header.
    EXPECT_TRUE(cabecera.contains("CODATA " + archivo.mid(6, 4))) << cabecera.toStdString();
    const QHash<QString, double> v = Cargar(entorno, archivo);
    // Looks a value up by its full name and fails the test if the name is missing; value then
    // returns 0.
    const auto c = [&](const char* nombre) {
        EXPECT_TRUE(v.contains(nombre)) << nombre;
        return v.value(nombre);
    };
    const double pi = std::numbers::pi;
    const double h = c("Planck constant, h (J s)"), e = c("Elementary charge, e (C)");
    const double k = c("Boltzmann constant, k (J/K)"), na = c("Avogadro constant, NA (1/mol)");
    const double luz = c("Speed of light in vacuum, c (m/s)"), me = c("Electron mass, me (kg)");
    const double alfa = c("Fine-structure constant, alpha"), hbar = c("Reduced Planck constant, hbar (J s)");
    const double eps0 = c("Vacuum permittivity, eps0 (F/m)");
    const struct {
        const char* nombre;
        double valor, esperado;
    } relaciones[] = {
        {"hbar = h/2pi", hbar, h / (2 * pi)},
        {"F = e NA", c("Faraday constant, F (C/mol)"), e * na},
        {"R = k NA", c("Molar gas constant, R (J/(mol K))"), k * na},
        {"eV = e", c("Electron volt, eV (J)"), e},
        {"sigma", c("Stefan-Boltzmann constant (W/(m^2 K^4))"),
         2 * std::pow(pi, 5) * std::pow(k, 4) / (15 * h * h * h * luz * luz)},
        {"eps0 = 1/(mu0 c^2)", eps0, 1 / (c("Vacuum permeability, mu0 (N/A^2)") * luz * luz)},
        {"alpha", alfa, e * e / (2 * eps0 * h * luz)},
        {"a0", c("Bohr radius, a0 (m)"), hbar / (alfa * me * luz)},
        {"Rinf", c("Rydberg constant, Rinf (1/m)"), alfa * alfa * me * luz / (2 * h)},
        {"Eh", c("Hartree energy, Eh (J)"), alfa * alfa * me * luz * luz},
        {"re", c("Classical electron radius, re (m)"), alfa * hbar / (me * luz)},
        {"lambdaC", c("Compton wavelength, lambdaC (m)"), h / (me * luz)},
        {"muB", c("Bohr magneton, muB (J/T)"), e * hbar / (2 * me)},
        {"muN", c("Nuclear magneton, muN (J/T)"), e * hbar / (2 * c("Proton mass, mp (kg)"))},
        {"mp/me", c("Proton-electron mass ratio, mp/me"), c("Proton mass, mp (kg)") / me},
        {"me in u", c("Electron mass, me (u)"), me / c("Atomic mass constant, mu (kg)")},
        {"mec2", c("Electron rest energy (MeV)"), me * luz * luz / e / 1e6},
        {"mpc2", c("Proton rest energy (MeV)"), c("Proton mass, mp (kg)") * luz * luz / e / 1e6},
        {"mnc2", c("Neutron rest energy (MeV)"), c("Neutron mass, mn (kg)") * luz * luz / e / 1e6},
        {"muc2", c("Atomic mass constant energy (MeV)"),
         c("Atomic mass constant, mu (kg)") * luz * luz / e / 1e6},
        {"KJ", c("Josephson constant, KJ (Hz/V)"), 2 * e / h},
        {"RK", c("Von Klitzing constant, RK (ohm)"), h / (e * e)},
        {"Phi0", c("Magnetic flux quantum, Phi0 (Wb)"), h / (2 * e)},
        {"G0", c("Conductance quantum, G0 (S)"), 2 * e * e / h},
        {"c1", c("First radiation constant, c1 (W m^2)"), 2 * pi * h * luz * luz},
        {"c2", c("Second radiation constant, c2 (m K)"), h * luz / k},
        {"Vm", c("Molar volume, 273.15 K, 101.325 kPa (m^3/mol)"), k * na * 273.15 / 101325},
        {"Vm 100 kPa", c("Molar volume, 273.15 K, 100 kPa (m^3/mol)"), k * na * 273.15 / 100000},
        {"n0", c("Loschmidt constant, 273.15 K, 101.325 kPa (1/m^3)"), 101325 / (k * 273.15)},
    };
    // Each check compares the ratio to 1 within 1e-10, so the size of the quantity does not matter
    // and a single wrong digit in a ten-figure value shows up.
    for (const auto& r : relaciones)
        EXPECT_NEAR(r.valor / r.esperado, 1, 1e-10) << r.nombre;

    // Conversions.kxc is loaded into the same environment, but the lambda c still reads the
    // earlier hash v.
    const QHash<QString, double> f = Cargar(entorno, "Conversions.kxc");
    EXPECT_NEAR(f.value("1 atm in Pa") / f.value("1 Torr in Pa"), 760, 1e-9);
    EXPECT_NEAR(f.value("1 eV in J") * f.value("1 J in eV"), 1, 1e-9);
    EXPECT_NEAR(f.value("1 eV per particle in kJ/mol"), e * na / 1000, 1e-6);
    EXPECT_NEAR(f.value("1 hartree in eV"), c("Hartree energy, Eh (J)") / e, 1e-9);
    EXPECT_NEAR(f.value("1 cm^-1 in J"), h * luz * 100, 1e-31);
    EXPECT_NEAR(f.value("1 atm in psi") * f.value("1 psi in Pa"), 101325, 1e-6);
}

// Each instance is named by the first ten characters of its file, for example "CODATA2018".
INSTANTIATE_TEST_SUITE_P(Archivos, CodataIncluida, testing::Values("CODATA2018.kxc", "CODATA2022.kxc"),
                         [](const auto& info) { return std::string(info.param).substr(0, 10); });

// Each molar mass agrees with what the calculator makes of the formula in its name (hydrates written
// "CuSO4.5H2O"): with the classic table to within the difference of the two sets of atomic weights, with
// the current one ten times closer, as far as the collection's five-figure weights allow.
TEST(ColeccionesIncluidas, MasasMolaresComoLasFormulas) {
    EntornoCalculo entorno;
    const QHash<QString, double> masas = Cargar(entorno, "MolarMasses.kxc");
    ASSERT_FALSE(masas.isEmpty());
    clsAnalizador analizador(entorno.almacen);
    const auto calcular = [&](const QString& nombre) {
        // The formula in a name such as "..., CuSO4.5H2O (g/mol)" is the text after the last ", "
        // up to " (g/mol)". A dot-separated part that starts with a count becomes count*formula,
        // so "CuSO4.5H2O" is parsed as "CuSO4+5*H2O".
        const QString formula = nombre.section(", ", -1).section(" (g/mol)", 0, 0);
        QStringList sumandos;
        for (const QString& parte : formula.split('.')) {
            qsizetype digitos = 0;
            while (digitos < parte.size() && parte[digitos].isDigit())
                ++digitos;
            sumandos << (digitos ? parte.left(digitos) + "*" + parte.mid(digitos) : parte);
        }
        const double calculada = analizador.ParseExpression(sumandos.join('+'));
        // Any parse error number other than 0 fails this formula's check.
        EXPECT_EQ(analizador.errNumber, 0) << formula.toStdString();
        return calculada;
    };
    for (auto it = masas.cbegin(); it != masas.cend(); ++it)
        EXPECT_NEAR(it.value() / calcular(it.key()), 1, 5e-4) << it.key().toStdString();
    // CambiarTabla is a free function, not tied to this environment, so the table is set back to
    // the classic one at the end for the tests that follow.
    CambiarTabla(Tabla::Actual);
    for (auto it = masas.cbegin(); it != masas.cend(); ++it)
        EXPECT_NEAR(it.value() / calcular(it.key()), 1, 5e-5) << it.key().toStdString();
    CambiarTabla(Tabla::Clasica);
}

} // namespace
} // namespace corvane
