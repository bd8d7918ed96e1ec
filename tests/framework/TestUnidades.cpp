/*
 * Checks Px against cases in which 15 units make one pixel and exact halves go to the even
 * neighbour: 22.5 (1.5) gives 2, 37.5 (2.5) gives 2, 52.5 (3.5) gives 4.
 */
#include "framework/modUnidades.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Unidades, PixelesConLasMitadesAlPar) {
    struct Caso {
        double unidades;
        int pixeles;
    };
    for (const Caso c : {Caso{0, 0}, Caso{15, 1}, Caso{22.4, 1}, Caso{22.5, 2}, Caso{37.5, 2}, Caso{52.5, 4},
                         Caso{1740, 116}, Caso{-22.5, -2}})
        EXPECT_EQ(Px(c.unidades), c.pixeles) << c.unidades;
}

} // namespace
} // namespace corvane
