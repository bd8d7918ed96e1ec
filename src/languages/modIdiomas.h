#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace corvane {

// File name, with extension, of the current language file; "Español" or "English" for a built-in language;
// empty until the first language is loaded.
extern QString IdiomaActual;

// The built-in languages, by their own names: what IdiomaActual holds and GENERAL "Idioma" stores for them.
inline const QString IdiomaEspanol = QStringLiteral("Espa\u00F1ol");
inline const QString IdiomaIngles = QStringLiteral("English");

// Set only while the sections of a language file are read; a switch that starts meanwhile loads nothing.
extern bool CargandoIdioma;

// Buffer lengths of a language file's values: a value keeps at most the length less one character.
inline constexpr int LongitudCabecera = 1000; // LANGUAGE
inline constexpr int LongitudValor = 255;     // every other section
// The value that ends the Internet list (also what a missing key yields).
inline const QString FinEnlaces = QStringLiteral("Acabose");
// The section of the current table's names of elements 103 and 112 to 118, keys "103", "112" ... "118".
inline const QString SeccionNombresActuales = QStringLiteral("ELEMENTS-CURRENT");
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
    // What the user reads for it (menu entry, flag's tool tip, translators list): the language's own name,
    // LANGUAGE "1", or the display name when the file gives none; followed by the file's name in brackets
    // when a built-in language or another file has the same name ("English (KXEnglish.ini)").
    QString titulo;
    QString LineaTraductores() const { return titulo + QStringLiteral(" - ") + credito; }
};

// The "*.ini" files of CarpetaIdiomas, sorted by name, with their flags, titles and credits.
QList<ArchivoIdioma> ListarIdiomas();

// Loads the language file at `ruta`, or the built-in language of the system's language when no such file
// exists, and announces it (Estado().FijarIdioma), which carries it into the windows, between the splash's
// steps: 35 and 50 when a menu switch brought the bar to 20, then 75, 85, 100 and hidden; 65 and 70 from any
// other point (start-up, at 60).
// A file in which no text of the language format can be found (EsArchivoIdioma) is refused: the user is told
// (ProgresoIdioma::IdiomaRechazado) and the current language stays; when no language has been loaded
// yet (start-up), the built-in language of the system's language is loaded instead.
void CambiarIdioma(const QString& ruta);

// Loads a built-in language by its name (IdiomaEspanol, IdiomaIngles) as a switch to a file does, and stores
// that name while "Cargar al inicio" is ticked, so the next start loads it again.
void CambiarIdiomaInterno(const QString& nombre);

// Start-up: the language GENERAL "Idioma" names, a built-in one by its name or a file by RutaIdiomaInicial.
void CargarIdiomaInicial();

// True when the file holds at least one value the program reads from a language file (LANGUAGE 1-5,
// ELEMENTS 1-116, ELEMENTS-CURRENT 103 and 112-118, STRINGS 1-175, UNITS 1-2, the INTERNET items). Junk, an
// empty file or text in an encoding the reader does not know holds none.
bool EsArchivoIdioma(const QString& ruta);

// The message for a refused file, in the current language: the file and what happens instead.
QString AvisoIdiomaRechazado(const QString& ruta, bool alArrancar);

// The sections LANGUAGE, ELEMENTS, STRINGS and UNITS of a file; every missing key empties its text. The
// current table's names come from ELEMENTS-CURRENT, each missing or unusable one from the built-in names.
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
