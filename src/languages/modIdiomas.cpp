#include "languages/modIdiomas.h"

#include "core/ArchivoPerfil.h"
#include "core/TablaElementos.h"
#include "core/modIni.h"
#include "core/modValores.h"
#include "languages/DatosAutor.h"
#include "languages/EnlacesInternet.h"
#include "languages/TablaTextos.h"
#include "languages/VentanasIdioma.h"
#include "languages/modTraduccionesInternas.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

namespace corvane {

QString IdiomaActual;
bool CargandoIdioma = false;

namespace {

std::optional<QString> idiomaSustituto;
bool cargarAlInicio = true;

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
        return valor.isEmpty() ? porDefecto : valor.left(longitud - 1);
    }
    QString Leer(int clave, int longitud) const { return Leer(QString::number(clave), longitud); }

private:
    QHash<QString, QString> valores_;
};

// The text before the first "#", and the text after it (empty without a "#").
std::pair<QString, QString> PartirEnlace(const QString& valor) {
    const qsizetype almohadilla = valor.indexOf(QLatin1Char('#'));
    if (almohadilla < 0) return {valor, QString()};
    return {valor.left(almohadilla), valor.mid(almohadilla + 1)};
}

QString BuscarBandera(const QDir& carpeta, const QStringList& gifs, const QString& nombre) {
    const QString buscado = nombre + QStringLiteral(".gif");
    for (const QString& gif : gifs)
        if (gif.compare(buscado, Qt::CaseInsensitive) == 0) return carpeta.filePath(gif);
    return {};
}

} // namespace

void LeerArchivoIdioma(const QString& ruta) {
    const SeccionIdioma elementos(ruta, QStringLiteral("ELEMENTS"));
    for (int i = 1; i <= NumeroElementos; ++i)
        TablaElementos[i].Nombre = elementos.Leer(i, LongitudValor);

    const SeccionIdioma textos(ruta, QStringLiteral("STRINGS"));
    for (int i = 1; i <= NumeroTextos; ++i)
        TablaTextos[i] = textos.Leer(i, LongitudValor);

    const SeccionIdioma cabecera(ruta, QStringLiteral("LANGUAGE"));
    for (int i = 1; i < static_cast<int>(CabeceraIdioma.size()); ++i)
        CabeceraIdioma[i] = cabecera.Leer(i, LongitudCabecera);

    const SeccionIdioma unidades(ruta, QStringLiteral("UNITS"));
    SufijoPeso = QLatin1Char(' ') + unidades.Leer(1, LongitudValor);
    SufijoElectronegatividad = QLatin1Char(' ') + unidades.Leer(2, LongitudValor);
}

void CargarEnlacesInternet(const QString& ruta) {
    BorrarEnlacesInternet();
    AgregarEnlaceInternet(0, QStringLiteral("..."), QString());
    const SeccionIdioma internet(ruta, QStringLiteral("INTERNET"));
    for (int i = 1; i <= MaximoEnlaces; ++i) {
        const QString valor =
            internet.Leer(QStringLiteral("item") + QString::number(i), LongitudValor, FinEnlaces);
        if (valor == FinEnlaces) break;
        const auto [titulo, direccion] = PartirEnlace(valor);
        AgregarEnlaceInternet(i - 1, titulo, direccion);
    }
    const QString porDefecto = NombreFabricante + QLatin1Char('#') + CorreoFabricante;
    PonerSugerencias(PartirEnlace(internet.Leer(QStringLiteral("item@"), LongitudValor, porDefecto)).first);
}

bool ExisteArchivo(const QString& ruta) {
    return !ruta.isEmpty() && !ruta.endsWith(QLatin1Char('/')) && QFileInfo::exists(ruta);
}

QString QuitarExtension(const QString& nombre) {
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    return punto < 0 ? QString() : nombre.left(punto);
}

QList<ArchivoIdioma> ListarIdiomas() {
    QList<ArchivoIdioma> idiomas;
    if (CarpetaIdiomas.isEmpty()) return idiomas;
    const QDir carpeta(CarpetaIdiomas);
    // Name filters match without regard to case, as they do where most language files are written.
    const QStringList gifs = carpeta.entryList({QStringLiteral("*.gif")}, QDir::Files);
    const QFileInfoList archivos =
        carpeta.entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    int banderas = 0;
    for (const QFileInfo& archivo : archivos) {
        ArchivoIdioma idioma;
        idioma.numero = static_cast<int>(idiomas.size());
        idioma.nombre = QuitarExtension(archivo.fileName());
        idioma.ruta = CarpetaIdiomas + archivo.fileName();
        idioma.bandera = BuscarBandera(carpeta, gifs, idioma.nombre);
        if (!idioma.bandera.isEmpty()) idioma.posicionBandera = banderas++;
        idioma.credito = LeerIni(idioma.ruta, QStringLiteral("LANGUAGE"), QStringLiteral("2"), QString(),
                                 static_cast<qint16>(LongitudValor));
        idiomas.append(idioma);
    }
    return idiomas;
}

QString CodigoIdiomaSistema() {
    const QString nombre = idiomaSustituto ? *idiomaSustituto : QLocale::system().name();
    QString codigo;
    for (qsizetype i = 0; i < 2 && i < nombre.size() && nombre[i].isLetter(); ++i)
        codigo += nombre[i].toUpper();
    return codigo;
}

void SustituirIdiomaSistema(std::optional<QString> nombreLocale) {
    idiomaSustituto = std::move(nombreLocale);
}

bool EligeEspanol(const QString& codigo) {
    return codigo == QLatin1String("EU") || codigo == QLatin1String("GL") || codigo == QLatin1String("CA") ||
           codigo == QLatin1String("ES");
}

void CambiarIdioma(const QString& ruta) {
    VentanasIdioma* ventanas = VentanasDeIdioma();
    const auto enSplash = [ventanas](int porcentaje) {
        return ventanas && ventanas->UltimoPorcentaje() == porcentaje;
    };
    const auto ponerSplash = [ventanas](int porcentaje) {
        if (ventanas) ventanas->RefreshBar(porcentaje);
    };

    const bool existe = ExisteArchivo(ruta);
    if (existe && !CargandoIdioma) {
        CargandoIdioma = true;
        LeerArchivoIdioma(ruta);
        CargandoIdioma = false;
        IdiomaActual = ruta.mid(ruta.lastIndexOf(QLatin1Char('/')) + 1);
        if (cargarAlInicio) EscribirIni(ArchivoOpciones, kGeneral, kClaveIdioma, IdiomaActual);
        if (enSplash(20)) ponerSplash(35);
        CargarEnlacesInternet(ruta);
        if (enSplash(35)) ponerSplash(50);
    } else if (!existe) {
        if (EligeEspanol(CodigoIdiomaSistema()))
            CargarTextosEspanol();
        else
            CargarTextosIngles();
        if (enSplash(20)) ponerSplash(35);
        if (enSplash(35)) ponerSplash(50);
    }
    if (CargandoIdioma) return;

    ponerSplash(enSplash(50) ? 75 : 65);
    if (ventanas) ventanas->AplicarTextos();
    ponerSplash(enSplash(75) ? 85 : 70);
    if (ventanas) ventanas->AplicarCreditos();
    if (enSplash(85)) {
        ponerSplash(100);
        ventanas->OcultarSplash();
    }
}

QString RutaIdiomaInicial() {
    const QString valor = LeerIni(ArchivoOpciones, kGeneral, kClaveIdioma, QString(), 255);
    const bool nombreSimple = !valor.isEmpty() && !valor.contains(QLatin1Char('/')) &&
                              !valor.contains(QLatin1Char('\\')) && valor != QLatin1String(".") &&
                              valor != QLatin1String("..");
    if (nombreSimple && QFileInfo(CarpetaIdiomas + valor).isFile()) return CarpetaIdiomas + valor;
    return CarpetaIdiomas;
}

QString NombreBanderaActual() {
    return IdiomaActual.size() < 4 ? QString() : IdiomaActual.chopped(4);
}

bool CargarAlInicioActivo() {
    return cargarAlInicio;
}

void ElegirCargarAlInicio() {
    cargarAlInicio = true;
    EscribirIni(ArchivoOpciones, kGeneral, kClaveIdioma, IdiomaActual);
}

void ElegirNoCargarAlInicio() {
    cargarAlInicio = false;
    EscribirIni(ArchivoOpciones, kGeneral, kClaveIdioma, QString());
}

QString CreditoTraductor() {
    return CabeceraIdioma[2] == CreditoAutor ? QString() : CabeceraIdioma[2];
}

} // namespace corvane
