#pragma once

#include <functional>

namespace corvane {

// Ending the program. QApplication::quit() does nothing until the event loop runs, so a close that arrives
// while start-up still lets events run (the splash's bar, the first language, the first paint) would hide
// the last window and leave the process running with nothing on screen. TerminarPrograma ends the event loop
// when it runs, and otherwise marks the end so that start-up stops at its next step and the event loop is
// never entered.
void TerminarPrograma();

// Whether TerminarPrograma has been called.
bool ProgramaTerminado();

// Tests replace what TerminarPrograma does; an empty function restores the real end.
void EstablecerTerminarPrograma(std::function<void()> terminar);

} // namespace corvane
