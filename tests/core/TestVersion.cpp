/*
 * Expects TextoVersion to write the major number, a dot, then the minor and revision digits: (1,
 * 2, 3) gives "1.23".
 */
#include "core/modVersion.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Version, MayorPuntoMenorYRevision) {
    EXPECT_EQ(TextoVersion(6, 0, 0), "6.00");
    EXPECT_EQ(TextoVersion(1, 2, 3), "1.23");
}

} // namespace
} // namespace corvane
