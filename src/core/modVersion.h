#pragma once

#include <QString>

namespace corvane {

// The version as captions show it: major, ".", minor and revision with nothing between ("6.00" for 6.0.0).
QString VersionPrograma();

// The same rule for any three numbers.
QString TextoVersion(int mayor, int menor, int revision);

} // namespace corvane
