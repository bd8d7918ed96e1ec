/*
 * Checks which elements count as known in a given year: for the built-in table, for single
 * elements from their date text, and when the unknown cells are hidden on top of a filter.
 * Conjunto turns the element set the code returns into a std::set of element numbers, so whole
 * years can be compared with one EXPECT_EQ. Each test works under the fixture's
 * prueba::ProgramaTemporal.
 */
#include "core/TablaElementos.h"
#include "support/Soporte.h"
#include "table/modFiltro.h"
#include "table/modTablaEnAnio.h"

#include <set>

namespace corvane {
namespace {

// Only numbers 1 to NumeroElementos are read, so the set holds element numbers as the tests write
// them and a bit at 0 is never seen.
std::set<int> Conjunto(const ConjuntoElementos& conjunto) {
    std::set<int> s;
    for (int n = 1; n <= NumeroElementos; ++n)
        if (conjunto.test(n)) s.insert(n);
    return s;
}

std::set<int> Todos() {
    return Conjunto(TodosLosElementos());
}

class TablaEnAnio : public testing::Test {
protected:
    prueba::ProgramaTemporal programa;
};

TEST_F(TablaEnAnio, ConocidosSegunElAnio) {
    EXPECT_EQ(UltimoAnioTabla(), 2001);
    const std::set<int> antiguos{6, 16, 26, 29, 33, 47, 50, 51, 79, 80, 82, 83};

    const std::set<int> en1800 = Conjunto(ConocidosEn(1800));
    EXPECT_TRUE(en1800.count(26)) << "iron";
    EXPECT_TRUE(en1800.count(1)) << "hydrogen, 1766";
    for (int n : {43, 2, 10, 18, 36, 54, 86, 113, 115})
        EXPECT_FALSE(en1800.count(n)) << n;

    std::set<int> en1600 = antiguos;
    en1600.insert(30); // zinc, 1526
    // The table's first year gives the ancient elements plus zinc.
    EXPECT_EQ(Conjunto(ConocidosEn(PrimerAnioTabla)), en1600);

    // The undated claims above 100 wait for the last year of the table.
    std::set<int> en2000 = Todos();
    for (int n : {113, 115, 116})
        en2000.erase(n);
    EXPECT_EQ(Conjunto(ConocidosEn(2000)), en2000);
    // From 2001, the year UltimoAnioTabla reports, every element is known, and later years change
    // nothing.
    EXPECT_EQ(Conjunto(ConocidosEn(2001)), Todos());
    EXPECT_EQ(Conjunto(ConocidosEn(2500)), Todos());
}

TEST_F(TablaEnAnio, ReglasDeUnElemento) {
    struct Caso {
        const char* fecha;
        qint16 numero;
        int anio;
        bool conocido;
    };
    // A plain year counts from that year on, and spaces around it do not matter. "--" makes 100
    // known from the start but 101 known only in the last year, passed here as 2001, and an empty
    // date behaves the same. "hacia 1700" is already known in 1600.
    const Caso casos[] = {
        {"1899", 89, 1898, false}, {"1899", 89, 1899, true},      {" 1899 ", 89, 1899, true},
        {"--", 100, 1600, true},   {"--", 101, 2000, false},      {"--", 101, 2001, true},
        {"", 101, 2000, false},    {"hacia 1700", 5, 1600, true},
    };
    for (const Caso& c : casos) {
        Elemento e;
        e.Fecha = QString::fromLatin1(c.fecha);
        e.Numero = c.numero;
        EXPECT_EQ(ConocidoEn(e, c.anio, 2001), c.conocido) << c.fecha << " " << c.numero << " " << c.anio;
    }
    for (int n = 1; n <= NumeroElementos; ++n)
        TablaElementos[n].Fecha = SinDato;
    EXPECT_EQ(UltimoAnioTabla(), PrimerAnioTabla) << "a table without years still offers a range";
}

// The view hides on top of the filter and the dotted lines follow what is left.
TEST_F(TablaEnAnio, OcultarDesconocidosSobreElFiltro) {
    struct Caso {
        int anio;
        bool lantanidos; // Ba 1808, La 1839
        bool actinidos;  // Ra 1898, Ac 1899
    };
    const Caso casos[] = {{1800, false, false}, {1850, true, false}, {1899, true, true}};
    for (const Caso& c : casos) {
        CeldasTabla celdas;
        FiltrarCeldas(celdas, FiltroTodos);
        // Iron is known in every year, yet it stays hidden: OcultarDesconocidos only hides cells
        // and never brings back one the filter hid.
        celdas.celda[26].visible = false; // hidden by a filter
        OcultarDesconocidos(celdas, ConocidosEn(c.anio));
        EXPECT_FALSE(celdas.celda[26].visible) << c.anio;
        // Cell 43 is unknown in all three years, so it is hidden although the filter shows it.
        EXPECT_FALSE(celdas.celda[43].visible) << c.anio;
        EXPECT_TRUE(celdas.celda[29].visible) << c.anio;
        EXPECT_EQ(celdas.lineaLantanidos, c.lantanidos) << c.anio;
        EXPECT_EQ(celdas.lineaActinidos, c.actinidos) << c.anio;
    }
}

} // namespace
} // namespace corvane
