/*
 * Tests keyboard and typed navigation on the table: LugarDe gives each element's column and row,
 * CeldaVecina moves from a cell to a visible neighbour in a direction, and ElementoEscrito finds
 * the element named by typed text. The fixture's CeldasTabla starts with every cell shown, and
 * Ocultar hides chosen cells before a neighbour is asked for. The last test switches to the
 * current table with elements 117 and 118 through ConTablaActual.
 */
#include "core/TablaElementos.h"
#include "languages/modTraduccionesInternas.h"
#include "support/Soporte.h"
#include "support/TablaActualPrueba.h"
#include "table/modColores.h"
#include "table/modNavegacion.h"

#include <vector>

namespace corvane {
namespace {

class Navegacion : public testing::Test {
protected:
    prueba::ProgramaTemporal programa;
    CeldasTabla celdas; // all shown

    // Hides the given cells, leaving all others as they are.
    void Ocultar(std::initializer_list<int> numeros) {
        for (int n : numeros)
            celdas.celda[n].visible = false;
    }
};

TEST_F(Navegacion, CadaCeldaEnSuColumnaYFila) {
    struct Caso {
        int n, columna, fila;
    };
    // Lanthanides 57 to 70 sit in row 9 and actinides 89 to 102 in row 10, columns 3 to 16, while
    // 71 and 103 go back into the main table under scandium.
    const Caso casos[] = {
        {1, 1, 1},  {2, 18, 1},  {4, 2, 2},     {5, 13, 2},  {21, 3, 4},
        {26, 8, 4}, {56, 2, 6},  {57, 3, 9},    {70, 16, 9}, {71, 3, 6},
        {88, 2, 7}, {89, 3, 10}, {102, 16, 10}, {103, 3, 7}, {116, 16, 7},
    };
    for (const Caso& c : casos) {
        const LugarCelda l = LugarDe(c.n);
        EXPECT_EQ(l.columna, c.columna) << c.n;
        EXPECT_EQ(l.fila, c.fila) << c.n;
    }
}

// One named move per row: across the gaps, at the edges, into and out of the two lower rows.
TEST_F(Navegacion, LasFlechasSaltanHuecosYEntranEnLasFilasDeAbajo) {
    struct Caso {
        const char* que;
        int desde;
        Direccion d;
        int hasta;
    };
    // Up and down go to the nearest column in the next row that has a cell: boron (column 13) up
    // reaches helium (18), radium (column 2) down reaches lanthanum (3), and row 9 counts as the
    // row below row 7.
    const std::vector<Caso> casos = {
        {"beryllium jumps the gap to boron", 4, Direccion::Derecha, 5},
        {"boron back to beryllium", 5, Direccion::Izquierda, 4},
        {"hydrogen across the first row to helium", 1, Direccion::Derecha, 2},
        {"helium at the right edge stays", 2, Direccion::Derecha, 2},
        {"hydrogen at the left edge stays", 1, Direccion::Izquierda, 1},
        {"hydrogen at the top stays", 1, Direccion::Arriba, 1},
        {"helium down to neon", 2, Direccion::Abajo, 10},
        {"iron down its group to ruthenium", 26, Direccion::Abajo, 44},
        {"boron up to the nearer helium", 5, Direccion::Arriba, 2},
        {"scandium up to magnesium, the nearest in the row above", 21, Direccion::Arriba, 12},
        {"radium down into the lanthanides", 88, Direccion::Abajo, 57},
        {"hassium down to samarium", 108, Direccion::Abajo, 62},
        {"samarium down to plutonium", 62, Direccion::Abajo, 94},
        {"plutonium at the bottom stays", 94, Direccion::Abajo, 94},
        {"cerium up out of the lower rows to rutherfordium", 58, Direccion::Arriba, 104},
        {"lanthanum up to lawrencium", 57, Direccion::Arriba, 103},
        {"ytterbium along its row to the end", 70, Direccion::Derecha, 70},
        {"element 116 right: no cell beyond", 116, Direccion::Derecha, 116},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CeldaVecina(celdas, c.desde, c.d), c.hasta) << c.que;
}

TEST_F(Navegacion, LasCeldasOcultasSeSaltan) {
    // Hydrogen down skips hidden lithium and lands on beryllium in the row below rather than going
    // on down column 1.
    Ocultar({3, 11, 19, 5, 6});
    EXPECT_EQ(CeldaVecina(celdas, 1, Direccion::Abajo), 4) << "hydrogen down past hidden lithium";
    EXPECT_EQ(CeldaVecina(celdas, 4, Direccion::Derecha), 7) << "beryllium past hidden boron and carbon";
    // Resets the table, then sets every cell's visibility explicitly.
    celdas = {};
    for (int n = 1; n <= NumeroElementos; ++n)
        celdas.celda[n].visible = n == 26;
    // A move works even from a hidden starting cell.
    EXPECT_EQ(CeldaVecina(celdas, 1, Direccion::Abajo), 26) << "from a hidden cell to the only shown one";
    // With nothing shown above, the move stays on the current cell.
    EXPECT_EQ(CeldaVecina(celdas, 26, Direccion::Arriba), 26) << "nothing shown above";
}

TEST_F(Navegacion, LoEscritoNombraUnElemento) {
    struct Caso {
        const char* que;
        bool espanol;
        const char* escrito;
        int n;
    };
    // Symbols win over name starts, the lowest number wins among several names ("cal" gives
    // calcium over californium), accents and letter case are ignored, and only names in the loaded
    // language count.
    const std::vector<Caso> casos = {
        {"a symbol, any case", true, "fe", 26},
        {"a symbol before a name", false, "He", 2},
        {"a one-letter symbol", false, "o", 8},
        {"the start of a Spanish name", true, "hie", 26},
        {"the start of an English name", false, "oxy", 8},
        {"the lowest number of several names", false, "cal", 20},
        {"accents do not count", true, "hidrogeno", 1},
        {"nor letter case of an accented name", true, "SÓDI", 11},
        {"a three-letter symbol", false, "uub", 112},
        {"the start of a symbol no name starts with", false, "uu", 112},
        {"an atomic number", false, "26", 26},
        {"no such atomic number", false, "117", 0},
        {"nothing", false, "xq", 0},
        {"a name of the other language", false, "hierro", 0},
        {"blank", false, " ", 0},
    };
    for (const Caso& c : casos) {
        c.espanol ? CargarTextosEspanol() : CargarTextosIngles();
        EXPECT_EQ(ElementoEscrito(celdas, QString::fromUtf8(c.escrito)), c.n) << c.que;
    }
    CargarTextosIngles();
    Ocultar({26});
    // Hidden elements are not matched, so "fe" falls through to the first name that starts with
    // it.
    EXPECT_EQ(ElementoEscrito(celdas, "fe"), 100) << "iron hidden: fermium is the name that starts so";
}

// The current table's 117 and 118 stand in period 7 under astatine and radon, where the keys and typed text
// reach them.
TEST_F(Navegacion, LaTablaActualLlegaA118) {
    // The current table stays in use for the rest of this test.
    prueba::ConTablaActual actual;
    CargarTextosEspanol();
    EXPECT_EQ(LugarDe(117).columna, 17);
    EXPECT_EQ(LugarDe(118).columna, 18);
    EXPECT_EQ(LugarDe(118).fila, 7);
    EXPECT_EQ(CeldaVecina(celdas, 116, Direccion::Derecha), 117);
    // Radon (column 18, row 7) down reaches 118 in the same column and row 7, where the old table
    // had no cell.
    EXPECT_EQ(CeldaVecina(celdas, 86, Direccion::Abajo), 118);
    EXPECT_EQ(ElementoEscrito(celdas, "ts"), 117);
    EXPECT_EQ(ElementoEscrito(celdas, "oganes"), 118);
    EXPECT_EQ(ElementoEscrito(celdas, "118"), 118);
    EXPECT_EQ(ElementoEscrito(celdas, "119"), 0);
    // The older symbols and the current ones both find their elements.
    EXPECT_EQ(ElementoEscrito(celdas, "uub"), 112) << "the classic symbols still find their elements";
    EXPECT_EQ(ElementoEscrito(celdas, "lw"), 103);
    EXPECT_EQ(ElementoEscrito(celdas, "cn"), 112);
}

} // namespace
} // namespace corvane
