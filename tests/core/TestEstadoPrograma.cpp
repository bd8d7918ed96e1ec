#include "core/EstadoPrograma.h"
#include "core/modValores.h"
#include "support/GrabadorEstado.h"
#include "support/Soporte.h"

namespace corvane {
namespace {

class EstadoPruebas : public testing::Test {
protected:
    prueba::ProgramaTemporal programa;
    prueba::GrabadorEstado grabador;
};

// Each value is written where the program keeps it and announced with the new value, also when it does not
// change: the same value again still has work to do for those who follow it.
struct Valor {
    const char* senal;
    void (*fijar)(const QString&);
    QString (*leer)();
    const char* nuevo;
};
const Valor kValores[] = {
    {"temperatura", [](const QString& v) { Estado().FijarTemperatura(v); }, [] { return TemperaturaActual; },
     "100"},
    {"idioma", [](const QString& v) { Estado().FijarIdioma(v); }, [] { return Estado().Idioma(); },
     "KXPrueba.ini"},
    {"angulo", [](const QString& v) { Estado().FijarUnidadAngular(v); },
     [] { return Estado().UnidadAngular(); }, "gra"},
    {"coloreado", [](const QString& v) { Estado().FijarColoreado(v); }, [] { return Estado().Coloreado(); },
     "densidad"},
    {"anio", [](const QString& v) { Estado().FijarAnioTabla(v.toInt()); },
     [] { return QString::number(Estado().AnioTabla()); }, "1800"},
    {"tabla", [](const QString& v) { Estado().FijarTabla(TablaDeTexto(v)); },
     [] { return TextoDeTabla(TablaEnUso()); }, "actual"},
};

TEST_F(EstadoPruebas, CadaValorSeEscribeYSeAnuncia) {
    for (const Valor& v : kValores) {
        SCOPED_TRACE(v.senal);
        grabador.senales.clear();
        v.fijar(v.nuevo);
        EXPECT_EQ(v.leer(), v.nuevo);
        v.fijar(v.nuevo);
        const QString senal = QLatin1String(v.senal) + ':' + v.nuevo;
        EXPECT_EQ(grabador.senales, QStringList({senal, senal}));
    }
    EXPECT_EQ(Estado().Temperatura(), TemperaturaActual);
}

// A unit switch changes the unit and the temperature together: whoever follows the unit already finds the
// temperature in it.
TEST_F(EstadoPruebas, LaUnidadLlegaConSuTemperatura) {
    QString temperaturaAlLlegar;
    QObject contexto;
    QObject::connect(&Estado(), &EstadoPrograma::UnidadCambiada, &contexto,
                     [&] { temperaturaAlLlegar = TemperaturaActual; });
    Estado().FijarUnidad(UnidadKelvin, "302");
    EXPECT_EQ(UnidadActual, UnidadKelvin);
    EXPECT_EQ(Estado().Unidad(), UnidadKelvin);
    EXPECT_EQ(TemperaturaActual, "302");
    EXPECT_EQ(temperaturaAlLlegar, "302");
    EXPECT_EQ(grabador.senales, QStringList({"unidad:" + UnidadKelvin, "temperatura:302"}));
}

} // namespace
} // namespace corvane
