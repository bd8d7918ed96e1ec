#include "PruebaIdiomas.h"
#include "RegistroVentanas.h"
#include "core/modIni.h"
#include "languages/EnlacesInternet.h"
#include "languages/TablaTextos.h"
#include "languages/modTraduccionesInternas.h"

#include <QDir>

namespace corvane {
namespace {

using CambiarIdiomaPrueba = prueba::PruebaIdiomas;

// The splash at 60 (start-up) or 20 (menu and flags, after MarcarBandera); the switch's steps in order.
struct Camino {
    const char* nombre;
    int inicio;
    bool archivo;
    QStringList pasos;
    friend void PrintTo(const Camino& c, std::ostream* os) { *os << c.nombre; }
};

const Camino kCaminos[] = {
    {"arranque_archivo", 60, true, {"65", "textos:Volver atrás", "70"}},
    {"arranque_interno", 60, false, {"65", "textos:Back", "70"}},
    {"menu_archivo", 20, true, {"35", "50", "75", "textos:Volver atrás", "85", "100", "ocultar"}},
    {"menu_interno", 20, false, {"35", "50", "75", "textos:Back", "85", "100", "ocultar"}},
};

class CaminoCambio : public prueba::PruebaIdiomas, public testing::WithParamInterface<Camino> {};

TEST_P(CaminoCambio, PasosYPorcentajesEnOrden) {
    const QString ruta = Instalar(QStringLiteral("a.b.ini"));
    prueba::RegistroVentanas ventanas(GetParam().inicio);
    CambiarIdioma(GetParam().archivo ? ruta : CarpetaIdiomas + QStringLiteral("no-esta.ini"));
    EXPECT_EQ(ventanas.pasos, GetParam().pasos);
    EXPECT_EQ(TituloSugerencias, GetParam().archivo ? "Suxestións" : "Suggestions");
}

INSTANTIATE_TEST_SUITE_P(Caminos, CaminoCambio, testing::ValuesIn(kCaminos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A switch that begins while a file is being read loads nothing and touches no window.
TEST_F(CambiarIdiomaPrueba, MientrasSeLeeUnArchivoNoHaceNada) {
    CargarTextosIngles();
    const QString ruta = Instalar(QStringLiteral("a.b.ini"));
    prueba::RegistroVentanas ventanas(20);
    CargandoIdioma = true;
    CambiarIdioma(ruta);
    CargandoIdioma = false;
    EXPECT_TRUE(ventanas.pasos.isEmpty()) << ventanas.pasos.join(' ').toStdString();
    EXPECT_EQ(IdiomaActual, "English");
    EXPECT_EQ(Texto(26), "Back");
}

// Spanish for the Spanish, Basque, Galician and Catalan locales; English for every other and for none.
struct Localizacion {
    const char* nombre;
    const char* codigo;
    const char* idioma;
};

const Localizacion kLocalizaciones[] = {
    {"es_ES", "ES", "Español"}, {"es_MX", "ES", "Español"}, {"eu_ES", "EU", "Español"},
    {"gl_ES", "GL", "Español"}, {"ca_ES", "CA", "Español"}, {"en_US", "EN", "English"},
    {"fr_FR", "FR", "English"}, {"pt_BR", "PT", "English"}, {"C", "C", "English"},
    {"", "", "English"},
};

TEST_F(CambiarIdiomaPrueba, LaLocalizacionEligeElIdiomaInterno) {
    for (const Localizacion& l : kLocalizaciones) {
        SustituirIdiomaSistema(QString::fromLatin1(l.nombre));
        EXPECT_EQ(CodigoIdiomaSistema(), l.codigo) << l.nombre;
        CambiarIdioma(CarpetaIdiomas); // what an empty start-up setting gives
        EXPECT_EQ(IdiomaActual, QString::fromUtf8(l.idioma)) << l.nombre;
    }
}

// The start-up setting names a file of the language folder; anything else gives the built-in language.
TEST_F(CambiarIdiomaPrueba, RutaInicialSoloDentroDeLaCarpeta) {
    Instalar(QStringLiteral("a.b.ini"));
    QDir(CarpetaIdiomas).mkdir(QStringLiteral("sub.ini"));
    prueba::EscribirArchivo(programa.Carpeta() + "fuera.ini", "[STRINGS]\n26=Fuera\n");
    const struct {
        const char* valor;
        QString ruta;
    } casos[] = {
        {"a.b.ini", CarpetaIdiomas + "a.b.ini"},
        {"", CarpetaIdiomas},
        {"no-esta.ini", CarpetaIdiomas},
        {"../fuera.ini", CarpetaIdiomas},
        {"..\\fuera.ini", CarpetaIdiomas},
        {"sub.ini", CarpetaIdiomas},
        {"..", CarpetaIdiomas},
        {"Español", CarpetaIdiomas},
    };
    for (const auto& c : casos) {
        EscribirIni(ArchivoOpciones, "GENERAL", "Idioma", QString::fromUtf8(c.valor));
        EXPECT_EQ(RutaIdiomaInicial(), c.ruta) << c.valor;
    }
    EscribirIni(ArchivoOpciones, "GENERAL", "Idioma", programa.Carpeta() + "fuera.ini");
    EXPECT_EQ(RutaIdiomaInicial(), CarpetaIdiomas) << "an absolute path";
    CambiarIdioma(RutaIdiomaInicial());
    EXPECT_EQ(IdiomaActual, "English");
    EXPECT_EQ(NombreBanderaActual(), "Eng");
}

// Switching to a file stores its name while "Cargar al inicio" is ticked; the two choices store at once.
TEST_F(CambiarIdiomaPrueba, CargarAlInicioGuardaElIdioma) {
    const QString ruta = Instalar(QStringLiteral("a.b.ini"));
    CambiarIdioma(ruta);
    EXPECT_EQ(IdiomaGuardado(), "a.b.ini");
    EXPECT_EQ(NombreBanderaActual(), "a.b");

    ElegirNoCargarAlInicio();
    EXPECT_FALSE(CargarAlInicioActivo());
    EXPECT_EQ(IdiomaGuardado(), "") << "the key stays, empty";
    CambiarIdioma(ruta);
    EXPECT_EQ(IdiomaGuardado(), "");

    CambiarIdioma(QString()); // the "..." entry: a built-in language, which stores nothing by itself
    ElegirCargarAlInicio();
    EXPECT_TRUE(CargarAlInicioActivo());
    EXPECT_EQ(IdiomaGuardado(), "English");
    CambiarIdioma(ruta);
    EXPECT_EQ(IdiomaGuardado(), "a.b.ini");
}

// A built-in language chosen by its name switches as a file does (the splash's steps of a menu switch) and,
// while "Cargar al inicio" is ticked, is stored by its name: the next start loads it whatever the system's
// language.
TEST_F(CambiarIdiomaPrueba, ElIdiomaInternoElegidoVuelveAlArrancar) {
    {
        prueba::RegistroVentanas ventanas(20);
        CambiarIdiomaInterno(IdiomaEspanol);
        EXPECT_EQ(ventanas.pasos, (QStringList{"35", "50", "75", "textos:Volver", "85", "100", "ocultar"}));
    }
    EXPECT_EQ(IdiomaActual, QString::fromUtf8("Español"));
    EXPECT_EQ(IdiomaGuardado(), QString::fromUtf8("Español"));

    CargarTextosIngles();
    IdiomaActual.clear();
    CargarIdiomaInicial();
    EXPECT_EQ(IdiomaActual, QString::fromUtf8("Español")) << "the system speaks English";
    EXPECT_EQ(Texto(26), "Volver");

    CambiarIdioma(Instalar(QStringLiteral("a.b.ini")));
    IdiomaActual.clear();
    CargarIdiomaInicial();
    EXPECT_EQ(IdiomaActual, "a.b.ini");

    ElegirNoCargarAlInicio();
    CambiarIdiomaInterno(IdiomaIngles);
    EXPECT_EQ(IdiomaGuardado(), "");
    IdiomaActual.clear();
    CargarIdiomaInicial();
    EXPECT_EQ(IdiomaActual, "English");
}

TEST_F(CambiarIdiomaPrueba, ElCreditoDelAutorNoSeMuestra) {
    CabeceraIdioma[2] = QStringLiteral("Traducido por Quillmara");
    EXPECT_EQ(CreditoTraductor(), "");
    CabeceraIdioma[2] = QStringLiteral("Traducido por Alguén");
    EXPECT_EQ(CreditoTraductor(), QStringLiteral("Traducido por Alguén"));
}

} // namespace
} // namespace corvane
