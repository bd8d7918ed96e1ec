#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace corvane {

// File name, with extension, of the current language file; "Español" or "English" for a built-in language.
extern QString IdiomaActual;

// Set only while the sections of a language file are read; a switch that starts meanwhile loads nothing.
extern bool CargandoIdioma;

// Buffer lengths of a language file's values: a value keeps at most the length less one character.
inline constexpr int LongitudCabecera = 1000; // LANGUAGE
inline constexpr int LongitudValor = 255;     // every other section
// The value that ends the Internet list (also what a missing key yields).
inline const QString FinEnlaces = QStringLiteral("Acabose");
// More entries than this are not read: a file can hold a million keys, no menu can show them.
inline constexpr int MaximoEnlaces = 1000;

// One language file of the language folder, as the windows show it.
struct ArchivoIdioma {
    int numero = 0;           // in discovery order, from 0
    QString nombre;           // display name: the file name before its last "."
    QString ruta;             // full path of the file: the tag of its menu entry and flag
    QString bandera;          // full path of its flag picture (display name + ".gif"), empty without one
    int posicionBandera = -1; // flags shown before this one (its place on the strip), -1 without a flag
    QString credito;          // the translator's credit, LANGUAGE "2"
    QString LineaTraductores() const { return nombre + QStringLiteral(" - ") + credito; }
};

// The "*.ini" files of CarpetaIdiomas, sorted by name, with their flags and credits.
QList<ArchivoIdioma> ListarIdiomas();

// Loads the language file at `ruta`, or a built-in language when no such file exists, and carries it into
// the windows with the splash's steps: 35 and 50 when a menu switch brought the bar to 20, then 75, 85,
// 100 and hidden; 65 and 70 from any other point (start-up, at 60).
void CambiarIdioma(const QString& ruta);

// The sections LANGUAGE, ELEMENTS, STRINGS and UNITS of a file; every missing key empties its text.
void LeerArchivoIdioma(const QString& ruta);
// The INTERNET section: entries item1, item2, ... up to "Acabose" or a missing key, then "item@".
void CargarEnlacesInternet(const QString& ruta);

// True for an existing file or folder whose path does not end in "/".
bool ExisteArchivo(const QString& ruta);
// The text before the last "." ("a.b.ini" gives "a.b"); empty when there is none.
QString QuitarExtension(const QString& nombre);

// The first two letters of the user's language, upper-cased ("ES" for es_ES); empty when unknown.
QString CodigoIdiomaSistema();
// Replaces the system's locale name (such as "eu_ES") for CodigoIdiomaSistema; nothing restores it.
void SustituirIdiomaSistema(std::optional<QString> nombreLocale);
// The codes that choose the built-in Spanish over English.
bool EligeEspanol(const QString& codigo);

// Start-up: the path to switch to from GENERAL "Idioma". Only a plain file name of a file in the language
// folder counts; an empty value, a folder part ("../x.ini", "/x.ini") or a missing file give the folder
// itself, which names no file and so the built-in language.
QString RutaIdiomaInicial();
// The name whose flag start-up marks: IdiomaActual less its last four characters ("Esp", "KXEnglish").
QString NombreBanderaActual();

// The two exclusive "Cargar al inicio" choices of the language menu; every run begins with loading ticked.
bool CargarAlInicioActivo();
void ElegirCargarAlInicio();   // ticks it and stores IdiomaActual at once
void ElegirNoCargarAlInicio(); // ticks the other and stores an empty value

// The translator's line of the main window: CabeceraIdioma 2, empty when it credits the author.
QString CreditoTraductor();

} // namespace corvane
