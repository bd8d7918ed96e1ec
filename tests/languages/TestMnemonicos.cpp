/*
 * Tests the menu access letters. PonerMnemonicos gives each caption in a list a distinct letter
 * marked with "&". SinMnemonico turns a marked caption back into the text shown.
 */
#include "languages/modMnemonicos.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Mnemonicos, CadaMenuRecibeLetrasDistintas) {
    struct Caso {
        const char* que;
        QStringList titulos;
        QStringList esperados;
    };
    // In the last case, "ab" takes a and "ba" takes b. That leaves "a" no free letter, so it stays
    // unmarked.
    const Caso casos[] = {
        {"Spanish menu bar: a taken initial moves on within the word",
         {"Herramientas", "Imprimir", "Idiomas", "Recursos en Internet", "Ayuda"},
         {"&Herramientas", "&Imprimir", "I&diomas", "&Recursos en Internet", "&Ayuda"}},
        {"English menu bar",
         {"Tools", "Print", "Languages", "Internet resources", "Help"},
         {"&Tools", "&Print", "&Languages", "&Internet resources", "&Help"}},
        {"a later word's initial comes before letters inside the first word",
         {"Ayuda", "Acerca de Corvane"},
         {"&Ayuda", "Acerca &de Corvane"}},
        {"a caption with its own \"&\" keeps it and takes its letter",
         {"Tools", "&Table"},
         {"T&ools", "&Table"}},
        {"\"&&\" is a shown \"&\": kept as written, no letter taken",
         {"Tom && Jerry", "Tea"},
         {"Tom && Jerry", "&Tea"}},
        {"blank and letterless captions stay as they are", {"", "  ", "...", "Ok"}, {"", "  ", "...", "&Ok"}},
        {"no free letter: none", {"ab", "ba", "a"}, {"&ab", "&ba", "a"}},
    };
    // c.que names the failing case.
    for (const Caso& c : casos)
        EXPECT_EQ(PonerMnemonicos(c.titulos), c.esperados) << c.que;
}

TEST(Mnemonicos, SinMnemonicoEsLoQueSeVe) {
    EXPECT_EQ(SinMnemonico("&Herramientas"), "Herramientas");
    EXPECT_EQ(SinMnemonico("I&diomas"), "Idiomas");
    // "&&" collapses to a single shown "&".
    EXPECT_EQ(SinMnemonico("Tom && Jerry"), "Tom & Jerry");
    EXPECT_EQ(SinMnemonico("Acerca de..."), "Acerca de...");
    // A lone "&" marks nothing, so it is kept as written.
    EXPECT_EQ(SinMnemonico("&"), "&");
}

} // namespace
} // namespace corvane
