/*
 * Loads a language into the text, element-name, header and unit tables, either from an INI-style
 * language file or from the built-in Spanish and English data, and tracks which language is
 * current. CambiarIdioma and CambiarIdiomaInterno are the entry points. Each fills the tables,
 * writes the choice to the options file when cargarAlInicio is set, then LlevarAVentanas announces
 * the language through Estado() while stepping the splash bar. A file is first checked by
 * EsArchivoIdioma, so one with no recognised key cannot blank the texts. CargandoIdioma blocks
 * nested reads, and primerIdioma marks the start-up call.
 */
#include "languages/modIdiomas.h"

#include "core/ArchivoPerfil.h"
#include "core/DatosActuales.h"
#include "core/EstadoPrograma.h"
#include "core/RestablecerEstado.h"
#include "core/TablaElementos.h"
#include "core/modIni.h"
#include "core/modTablas.h"
#include "core/modValores.h"
#include "languages/DatosAutor.h"
#include "languages/EnlacesInternet.h"
#include "languages/ProgresoIdioma.h"
#include "languages/TablaTextos.h"
#include "languages/TextoPropio.h"
#include "languages/modTraduccionesInternas.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <functional>

namespace corvane {

QString IdiomaActual;
bool CargandoIdioma = false;

namespace {

// When set, replaces the system locale name in CodigoIdiomaSistema; SustituirIdiomaSistema sets or
// clears it.
std::optional<QString> idiomaSustituto;
// Whether each switch also writes the language to the options file; ElegirNoCargarAlInicio clears
// it and ElegirCargarAlInicio sets it.
bool cargarAlInicio = true;
bool primerIdioma = false; // while CargarIdiomaInicial runs

// Reset returns every variable above to its starting value. The fingerprint joins them with '|'
// and writes "-" when no substitute locale is set.
const PiezaEstado kIdiomas(
    "idiomas",
    [] {
        IdiomaActual.clear();
        CargandoIdioma = false;
        idiomaSustituto.reset();
        cargarAlInicio = true;
        primerIdioma = false;
    },
    [] {
        return QStringList{IdiomaActual, QString::number(CargandoIdioma), idiomaSustituto.value_or("-"),
                           QString::number(cargarAlInicio), QString::number(primerIdioma)}
            .join(QLatin1Char('|'));
    });

const QString kGeneral = QStringLiteral("GENERAL");
const QString kClaveIdioma = QStringLiteral("Idioma");

// One section of a language file, read once. Looking each key up in the file again would walk a huge
// section once per key; this keeps a 10 MB file to one pass. Same rules as LeerIni: keys without regard to
// case, the first occurrence wins, a missing or empty value gives the default, a value keeps at most
// `longitud` - 1 characters.
class SeccionIdioma {
public:
    SeccionIdioma(const QString& ruta, const QString& seccion) {
        const auto entradas = ArchivoPerfil::LeerSeccion(ruta, seccion);
        valores_.reserve(entradas.size());
        for (const auto& e : entradas) {
            const QString clave = ArchivoPerfil::ClaveNormalizada(e.clave);
            if (!valores_.contains(clave)) valores_.insert(clave, e.valor);
        }
    }

    QString Leer(const QString& clave, int longitud, const QString& porDefecto = {}) const {
        const QString valor = valores_.value(ArchivoPerfil::ClaveNormalizada(clave));
        // A present but empty value counts as missing. left(longitud - 1) caps the length, so
        // longitud 5 keeps at most the first 4 characters.
        return valor.isEmpty() ? porDefecto : valor.left(longitud - 1);
    }
    // A numeric key is looked up as its decimal text, with an empty default.
    QString Leer(int clave, int longitud) const { return Leer(QString::number(clave), longitud); }

private:
    QHash<QString, QString> valores_;
};

// The text before the first "#", and the text after it (empty without a "#").
std::pair<QString, QString> PartirEnlace(const QString& valor) {
    const qsizetype almohadilla = valor.indexOf(QLatin1Char('#'));
    // Only the first '#' splits: "A#B#C" gives "A" and "B#C".
    if (almohadilla < 0) return {valor, QString()};
    return {valor.left(almohadilla), valor.mid(almohadilla + 1)};
}

// A key of a section the program reads: the number's own text, from 1 to `maximo`.
bool EsClaveNumerica(const QString& clave, int maximo) {
    bool ok = false;
    const int n = clave.toInt(&ok);
    // The round-trip check rejects keys that toInt accepts but that are not written plainly: "07"
    // and "+7" parse as 7 but differ from "7".
    return ok && n >= 1 && n <= maximo && clave == QString::number(n);
}

bool TieneValor(const QString& ruta, const QString& seccion,
                const std::function<bool(const QString&)>& esClave) {
    // Reads the section again and stops at the first entry whose value is non-empty and whose
    // normalised key passes esClave.
    const auto entradas = ArchivoPerfil::LeerSeccion(ruta, seccion);
    return std::any_of(entradas.begin(), entradas.end(), [&](const ArchivoPerfil::Entrada& e) {
        return !e.valor.isEmpty() && esClave(ArchivoPerfil::ClaveNormalizada(e.clave));
    });
}

// Several files may name the same language, or one the program carries: those carry their file's name too.
void PonerTitulos(QList<ArchivoIdioma>& idiomas) {
    // The two built-in names start at 1, so a file titled like either, ignoring case, gets its
    // file name added even when it is the only such file.
    QHash<QString, int> usos{{IdiomaEspanol.toLower(), 1}, {IdiomaIngles.toLower(), 1}};
    for (const ArchivoIdioma& idioma : idiomas)
        ++usos[idioma.titulo.toLower()];
    // Matching titles get the last path component: two files titled "Italiano" become "Italiano
    // (a.ini)" and "Italiano (b.ini)".
    for (ArchivoIdioma& idioma : idiomas)
        if (usos.value(idioma.titulo.toLower()) > 1)
            idioma.titulo +=
                QStringLiteral(" (") + idioma.ruta.section(QLatin1Char('/'), -1) + QLatin1Char(')');
}

QString BuscarBandera(const QDir& carpeta, const QStringList& gifs, const QString& nombre) {
    // Compares name + ".gif" ignoring case and returns the first match in entryList order; no
    // match gives an empty path.
    const QString buscado = nombre + QStringLiteral(".gif");
    for (const QString& gif : gifs)
        if (gif.compare(buscado, Qt::CaseInsensitive) == 0) return carpeta.filePath(gif);
    return {};
}

// A name a current-names entry may give: some letter, and no control character.
bool EsNombreElemento(const QString& nombre) {
    // A name of digits or punctuation only, or one holding a control character, is rejected, and
    // the built-in name is used instead.
    return std::any_of(nombre.begin(), nombre.end(), [](QChar c) { return c.isLetter(); }) &&
           std::none_of(nombre.begin(), nombre.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

void LeerArchivoIdioma(const QString& ruta) {
    const SeccionIdioma elementos(ruta, QStringLiteral("ELEMENTS"));
    NombresElementos clasicos;
    // Slots 1..ElementosClasicos are filled; absent keys give empty names.
    for (int i = 1; i <= ElementosClasicos; ++i)
        clasicos[i] = elementos.Leer(i, LongitudValor);

    const SeccionIdioma textos(ruta, QStringLiteral("STRINGS"));
    for (int i = 1; i <= NumeroTextos; ++i)
        TablaTextos[i] = textos.Leer(i, LongitudValor);

    // Files written before the current table have no such section; each name missing there, or not a
    // name, is the program's own in the file's language when that is Spanish, in English otherwise.
    const SeccionIdioma seccionActuales(ruta, SeccionNombresActuales);
    // This reads text 166 from TablaTextos, so it must come after the STRINGS section is loaded
    // above.
    const bool espanol = TextosNumeradosEnEspanol();
    // Starts from the classic names, so every element outside ElementosRenombrados keeps its
    // classic name in both sets.
    NombresElementos actuales = clasicos;
    for (int n : ElementosRenombrados) {
        const QString nombre = seccionActuales.Leer(n, LongitudValor).trimmed();
        actuales[n] = EsNombreElemento(nombre) ? nombre : NombreActualInterno(n, espanol);
    }
    PonerNombresElementos(clasicos, actuales);

    const SeccionIdioma cabecera(ruta, QStringLiteral("LANGUAGE"));
    // Slots 1..5 of CabeceraIdioma are read; slot 0 is never written here.
    for (int i = 1; i < static_cast<int>(CabeceraIdioma.size()); ++i)
        CabeceraIdioma[i] = cabecera.Leer(i, LongitudCabecera);

    const SeccionIdioma unidades(ruta, QStringLiteral("UNITS"));
    // Each suffix gets a leading space even when the unit is absent, which leaves just " ".
    SufijoPeso = QLatin1Char(' ') + unidades.Leer(1, LongitudValor);
    SufijoElectronegatividad = QLatin1Char(' ') + unidades.Leer(2, LongitudValor);
}

void CargarEnlacesInternet(const QString& ruta) {
    // The menu is cleared and rebuilt, starting with a "..." entry that has no address.
    BorrarEnlacesInternet();
    AgregarEnlaceInternet(0, QStringLiteral("..."), QString());
    const SeccionIdioma internet(ruta, QStringLiteral("INTERNET"));
    // Items are read as item1, item2, and so on, up to MaximoEnlaces.
    for (int i = 1; i <= MaximoEnlaces; ++i) {
        const QString valor =
            internet.Leer(QStringLiteral("item") + QString::number(i), LongitudValor, FinEnlaces);
        // FinEnlaces comes back when the key is absent or empty, and also when a value equals it,
        // and each of these ends the list.
        if (valor == FinEnlaces) break;
        const auto [titulo, direccion] = PartirEnlace(valor);
        AgregarEnlaceInternet(i - 1, titulo, direccion);
    }
    // When "item@" is absent, the maker's name and mail are joined by '#'; only the part before
    // the '#' is passed on.
    const QString porDefecto = NombreFabricante + QLatin1Char('#') + CorreoFabricante;
    PonerSugerencias(PartirEnlace(internet.Leer(QStringLiteral("item@"), LongitudValor, porDefecto)).first);
}

bool ExisteArchivo(const QString& ruta) {
    // A path ending in '/' names a folder and counts as no file, as does an empty path.
    return !ruta.isEmpty() && !ruta.endsWith(QLatin1Char('/')) && QFileInfo::exists(ruta);
}

QString QuitarExtension(const QString& nombre) {
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    // No dot gives an empty name, not the whole name: "es.ini" gives "es", and "a.b.ini" gives
    // "a.b".
    return punto < 0 ? QString() : nombre.left(punto);
}

QList<ArchivoIdioma> ListarIdiomas() {
    QList<ArchivoIdioma> idiomas;
    // With no language folder configured, the list is empty.
    if (CarpetaIdiomas.isEmpty()) return idiomas;
    const QDir carpeta(CarpetaIdiomas);
    // Name filters match without regard to case, as they do where most language files are written.
    const QStringList gifs = carpeta.entryList({QStringLiteral("*.gif")}, QDir::Files);
    const QFileInfoList archivos =
        carpeta.entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    int banderas = 0;
    for (const QFileInfo& archivo : archivos) {
        ArchivoIdioma idioma;
        // numero is the position in the sorted list. posicionBandera counts only files that have a
        // flag, so the fifth file may be the third flag.
        idioma.numero = static_cast<int>(idiomas.size());
        idioma.nombre = QuitarExtension(archivo.fileName());
        idioma.ruta = CarpetaIdiomas + archivo.fileName();
        idioma.bandera = BuscarBandera(carpeta, gifs, idioma.nombre);
        if (!idioma.bandera.isEmpty()) idioma.posicionBandera = banderas++;
        // Each call reads the file through LeerIni; only keys "1" and "2" are read here, so no
        // SeccionIdioma is built.
        const auto cabecera = [&idioma](const char* clave) {
            return LeerIni(idioma.ruta, QStringLiteral("LANGUAGE"), QLatin1String(clave), QString(),
                           static_cast<qint16>(LongitudValor));
        };
        idioma.credito = cabecera("2");
        // simplified() trims the title and collapses its inner whitespace; a blank title falls
        // back to the file name without its extension.
        idioma.titulo = cabecera("1").simplified();
        if (idioma.titulo.isEmpty()) idioma.titulo = idioma.nombre;
        idiomas.append(idioma);
    }
    // Duplicate titles are disambiguated after the whole folder is listed, since a count needs
    // every file.
    PonerTitulos(idiomas);
    return idiomas;
}

bool EsArchivoIdioma(const QString& ruta) {
    const auto numerica = [](int maximo) {
        return [maximo](const QString& c) { return EsClaveNumerica(c, maximo); };
    };
    // The sections are tried in this order, and the first one holding any non-empty value under a
    // key the loader reads makes the file acceptable; later sections are then not read.
    return TieneValor(ruta, QStringLiteral("STRINGS"), numerica(NumeroTextos)) ||
           TieneValor(ruta, QStringLiteral("ELEMENTS"), numerica(ElementosClasicos)) ||
           TieneValor(ruta, SeccionNombresActuales,
                      [](const QString& c) {
                          // Only numbers listed in ElementosRenombrados count as current-name
                          // keys.
                          return EsClaveNumerica(c, MaximoElementos) && EsRenombrado(c.toInt());
                      }) ||
           TieneValor(ruta, QStringLiteral("LANGUAGE"),
                      numerica(static_cast<int>(CabeceraIdioma.size()) - 1)) ||
           TieneValor(ruta, QStringLiteral("UNITS"), numerica(2)) ||
           TieneValor(ruta, QStringLiteral("INTERNET"), [](const QString& c) {
               // Only item1 and item@ are recognised here; a file whose links start at item2 needs
               // another section to pass.
               return c == QLatin1String("item1") || c == QLatin1String("item@");
           });
}

QString AvisoIdiomaRechazado(const QString& ruta, bool alArrancar) {
    const QString archivo = QDir::toNativeSeparators(ruta);
    const QString rechazo =
        TextoPropio("«%1» no es un archivo de idioma: no se encuentra en él ningún texto de idioma.",
                    "“%1” is not a language file: no language text can be found in it.")
            .arg(archivo);
    const QString despues =
        alArrancar
            ? TextoPropio("Corvane usa sus propios textos en español.", "Corvane uses its own English texts.")
            : TextoPropio("El idioma no ha cambiado.", "The language has not changed.");
    // The refusal and its consequence are joined by one space; alArrancar chooses between
    // "built-in texts used" and "language unchanged".
    return rechazo + QLatin1Char(' ') + despues;
}

QString CodigoIdiomaSistema() {
    const QString nombre = idiomaSustituto ? *idiomaSustituto : QLocale::system().name();
    QString codigo;
    // Takes up to two leading letters and upper-cases them: "es_ES" gives "ES", "C" gives "C", and
    // a name that starts with a non-letter gives "".
    for (qsizetype i = 0; i < 2 && i < nombre.size() && nombre[i].isLetter(); ++i)
        codigo += nombre[i].toUpper();
    return codigo;
}

void SustituirIdiomaSistema(std::optional<QString> nombreLocale) {
    idiomaSustituto = std::move(nombreLocale);
}

bool EligeEspanol(const QString& codigo) {
    // These four codes choose Spanish; every other code, including "", chooses English.
    return codigo == QLatin1String("EU") || codigo == QLatin1String("GL") || codigo == QLatin1String("CA") ||
           codigo == QLatin1String("ES");
}

namespace {

// The switch's splash steps, given by the bar's last percentage.
struct Splash {
    // Taken once, at construction. With none registered, En is always false and Poner does
    // nothing.
    ProgresoIdioma* progreso = ProgresoDeIdioma();
    bool En(int porcentaje) const { return progreso && progreso->UltimoPorcentaje() == porcentaje; }
    void Poner(int porcentaje) const {
        if (progreso) progreso->RefreshBar(porcentaje);
    }
};

void CargarInterno(const QString& nombre, const Splash& splash) {
    // Any name other than IdiomaEspanol loads English.
    if (nombre == IdiomaEspanol)
        CargarTextosEspanol();
    else
        CargarTextosIngles();
    // Both checks run in turn, so a bar at 20 goes to 35 and then straight to 50; a bar at any
    // other value is not moved.
    if (splash.En(20)) splash.Poner(35);
    if (splash.En(35)) splash.Poner(50);
}

QString InternoDelSistema() {
    return EligeEspanol(CodigoIdiomaSistema()) ? IdiomaEspanol : IdiomaIngles;
}

// After the tables are filled: the language announced, which carries the texts and the credits into every
// window, between the splash's steps (the next step lets the windows repaint).
void LlevarAVentanas(const Splash& splash) {
    // From 50 the steps are 75, 85 and 100, and the splash hides; from any other value they are 65
    // and then 70, and the splash stays.
    splash.Poner(splash.En(50) ? 75 : 65);
    // The announcement must follow the table filling, since it carries the texts into the windows.
    Estado().FijarIdioma(IdiomaActual);
    splash.Poner(splash.En(75) ? 85 : 70);
    if (splash.En(85)) {
        splash.Poner(100);
        // En(85) is true only with a registered progreso, so the pointer is not null here.
        splash.progreso->OcultarSplash();
    }
}

} // namespace

void CambiarIdioma(const QString& ruta) {
    const Splash splash;
    const bool existe = ExisteArchivo(ruta);
    // A missing file, or a call made while another read is running, never reaches the refusal
    // check.
    if (existe && !CargandoIdioma && !EsArchivoIdioma(ruta)) {
        // Reading it would blank every text: the language the user had stays.
        const bool alArrancar = primerIdioma || IdiomaActual.isEmpty();
        if (alArrancar) {
            CargarInterno(InternoDelSistema(), splash);
            LlevarAVentanas(splash);
        }
        if (splash.progreso) splash.progreso->IdiomaRechazado(ruta, alArrancar);
        return;
    }
    if (existe && !CargandoIdioma) {
        // While set, a nested CambiarIdioma reads no file and returns before announcing.
        CargandoIdioma = true;
        LeerArchivoIdioma(ruta);
        CargandoIdioma = false;
        // Only the file name is kept: a path ending in "/Deutsch.ini" gives "Deutsch.ini".
        IdiomaActual = ruta.mid(ruta.lastIndexOf(QLatin1Char('/')) + 1);
        // The choice is stored only while loading at start-up is enabled.
        if (cargarAlInicio) EscribirIni(ArchivoOpciones, kGeneral, kClaveIdioma, IdiomaActual);
        if (splash.En(20)) splash.Poner(35);
        CargarEnlacesInternet(ruta);
        if (splash.En(35)) splash.Poner(50);
    } else if (!existe) {
        // A path that names no file loads the built-in language that matches the system locale.
        CargarInterno(InternoDelSistema(), splash);
    }
    // True only in a nested call made during another read, which leaves the announcing to the
    // outer call.
    if (CargandoIdioma) return;
    LlevarAVentanas(splash);
}

void CambiarIdiomaInterno(const QString& nombre) {
    const Splash splash;
    CargarInterno(nombre, splash);
    // Writes whatever IdiomaActual holds after CargarInterno.
    if (cargarAlInicio) EscribirIni(ArchivoOpciones, kGeneral, kClaveIdioma, IdiomaActual);
    if (CargandoIdioma) return;
    LlevarAVentanas(splash);
}

void CargarIdiomaInicial() {
    const QString valor = LeerIni(ArchivoOpciones, kGeneral, kClaveIdioma, QString(), 255);
    // Set around the call, so a refused file is handled as a start-up one even if a language is
    // already loaded.
    primerIdioma = true;
    // A stored built-in name is loaded directly; anything else is looked up as a file in the
    // language folder.
    if (valor == IdiomaEspanol || valor == IdiomaIngles)
        CambiarIdiomaInterno(valor);
    else
        CambiarIdioma(RutaIdiomaInicial());
    primerIdioma = false;
}

QString RutaIdiomaInicial() {
    const QString valor = LeerIni(ArchivoOpciones, kGeneral, kClaveIdioma, QString(), 255);
    // Only a plain file name is accepted. Any slash or backslash, "." or ".." skips the lookup, so
    // the stored value is looked up only inside CarpetaIdiomas.
    const bool nombreSimple = !valor.isEmpty() && !valor.contains(QLatin1Char('/')) &&
                              !valor.contains(QLatin1Char('\\')) && valor != QLatin1String(".") &&
                              valor != QLatin1String("..");
    if (nombreSimple && QFileInfo(CarpetaIdiomas + valor).isFile()) return CarpetaIdiomas + valor;
    // When no file matches, the folder path itself is returned rather than a file.
    return CarpetaIdiomas;
}

QString NombreBanderaActual() {
    // Drops the last four characters, the ".ini" of a name such as "Deutsch.ini"; names shorter
    // than four characters give an empty string.
    return IdiomaActual.size() < 4 ? QString() : IdiomaActual.chopped(4);
}

bool CargarAlInicioActivo() {
    return cargarAlInicio;
}

void ElegirCargarAlInicio() {
    cargarAlInicio = true;
    // Stores the current language at once, not only at the next switch.
    EscribirIni(ArchivoOpciones, kGeneral, kClaveIdioma, IdiomaActual);
}

void ElegirNoCargarAlInicio() {
    cargarAlInicio = false;
    // An empty value is stored, so the next start finds no language to load.
    EscribirIni(ArchivoOpciones, kGeneral, kClaveIdioma, QString());
}

QString CreditoTraductor() {
    // Empty when the file's translator credit equals the author's own credit.
    return CabeceraIdioma[2] == CreditoAutor ? QString() : CabeceraIdioma[2];
}

} // namespace corvane
