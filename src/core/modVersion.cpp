/*
 * Builds version texts as major, a dot, then minor and revision side by side, so 6, 0 and 0 give
 * "6.00".
 */
#include "core/modVersion.h"

namespace corvane {

QString TextoVersion(int mayor, int menor, int revision) {
    return QStringLiteral("%1.%2%3").arg(mayor).arg(menor).arg(revision);
}

QString VersionPrograma() {
    return TextoVersion(CORVANE_VERSION_MAYOR, CORVANE_VERSION_MENOR, CORVANE_VERSION_REVISION);
}

} // namespace corvane
