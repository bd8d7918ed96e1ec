#pragma once

#include "calculator/clsUniversal.h"

namespace corvane {

// The constants a user starts with. Without "pi" in the store, «pi» reads as the formula PI (phosphorus and
// iodine, 157.874), which nobody who types pi means.
//
// Call right after almacen.LoadFromFile(settings file). When that file has no CONSTANTS section at all (a
// first start, or no file yet), "pi" is added with the value the settings file holds for it, 3.14159265358979
// in standard number text. With `guardar` it is also written to the CONSTANTS section, as the editor writes
// a constant the user adds: later starts then read it from there, and a user who deletes it (an empty
// section remains) does not get it back. Without `guardar` (corvane-calc, which never writes the settings)
// it lives in this store only. A file whose CONSTANTS section exists, even empty, adds nothing; neither
// does a user function already named "pi". Returns true when "pi" was added; errNumber is left as it was.
bool SembrarConstantesIniciales(clsUniversal& almacen, bool guardar);

} // namespace corvane
