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
TEST_F(EstadoPruebas, CadaValorSeEscribeYSeAnuncia) {
    Estado().FijarTemperatura("100");
    EXPECT_EQ(TemperaturaActual, "100");
    EXPECT_EQ(Estado().Temperatura(), "100");
    Estado().FijarTemperatura("100");
    EXPECT_EQ(grabador.senales, QStringList({"temperatura:100", "temperatura:100"}));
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
