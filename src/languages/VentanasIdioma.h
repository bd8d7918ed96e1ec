#pragma once

#include <QString>

namespace corvane {

// What a language switch needs from the windows. The window side implements it once and registers it with
// EstablecerVentanasIdioma; without one, a switch only fills the tables (as the tests and a program
// without windows need).
class VentanasIdioma {
public:
    virtual ~VentanasIdioma() = default;

    // The splash: the last percentage given to its bar, and a new one (which lets pending events run).
    virtual int UltimoPorcentaje() const = 0;
    virtual void RefreshBar(int porcentaje) = 0;
    // The end of a menu switch: let pending window events run, then hide the splash.
    virtual void OcultarSplash() = 0;

    // Carry the tables into every window, then refresh the credits (called in this order).
    virtual void AplicarTextos() = 0;
    virtual void AplicarCreditos() = 0;

    // A language file was refused (it holds no text of the language format): the windows go back to
    // showing the current language (its flag and menu entry) and tell the user, naming the file; at
    // start-up, where the built-in language has been loaded instead, once the first window is up.
    virtual void IdiomaRechazado(const QString& ruta, bool alArrancar) = 0;

    // The Internet menu follows EnlacesInternet (EnlacesInternet.h); these mirror each change as it is made.
    virtual void BorrarEnlacesInternet() = 0;
    virtual void AgregarEnlaceInternet(int indice, const QString& titulo, const QString& direccion) = 0;
    virtual void PonerSugerencias(const QString& titulo, const QString& direccion) = 0;
};

// The registered window side, or none (nullptr). The caller keeps ownership.
void EstablecerVentanasIdioma(VentanasIdioma* ventanas);
VentanasIdioma* VentanasDeIdioma();

} // namespace corvane
