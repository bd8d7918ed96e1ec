#pragma once

#include <QString>

namespace corvane {

// How a language switch shows its own way to the user: the splash's bar, which the switch moves step by step,
// and the message when a file is refused. The windows take the new texts from Estado().IdiomaCambiado; this
// is only what the switch itself shows. The window side implements it once and registers it with
// EstablecerProgresoIdioma; without one, a switch shows nothing of itself (as the tests and a program without
// windows need).
class ProgresoIdioma {
public:
    virtual ~ProgresoIdioma() = default;

    // The splash: the last percentage given to its bar, and a new one (which lets pending events run).
    virtual int UltimoPorcentaje() const = 0;
    virtual void RefreshBar(int porcentaje) = 0;
    // The end of a menu switch: let pending window events run, then hide the splash.
    virtual void OcultarSplash() = 0;

    // A language file was refused (it holds no text of the language format): the user is told, naming the
    // file; at start-up, where the built-in language has been loaded instead, once the first window is up.
    virtual void IdiomaRechazado(const QString& ruta, bool alArrancar) = 0;
};

// The registered window side, or none (nullptr). The caller keeps ownership.
void EstablecerProgresoIdioma(ProgresoIdioma* progreso);
ProgresoIdioma* ProgresoDeIdioma();

} // namespace corvane
