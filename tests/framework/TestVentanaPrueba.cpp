#include "support/VentanaPrueba.h"

#include <QMessageBox>
#include <QTimer>

namespace corvane {
namespace {

class Fixture : public prueba::VentanaPrueba {};

// The fixture itself: an announced message box is closed and its text kept.
TEST_F(Fixture, CierraLosMensajesAnunciados) {
    EsperarMensajes();
    QMessageBox::information(nullptr, "Corvane", "hola");
    ASSERT_EQ(Mensajes().size(), 1);
    EXPECT_EQ(Mensajes().front(), "hola");
}

// Esperar lets timers run while it waits, and says false when the time runs out first.
TEST_F(Fixture, EsperarDiceSiLaCondicionLlego) {
    bool llegado = false;
    QTimer::singleShot(30, [&] { llegado = true; });
    EXPECT_FALSE(Esperar([&] { return llegado; }, 0));
    EXPECT_TRUE(Esperar([&] { return llegado; }));
    EXPECT_FALSE(Esperar([] { return false; }, 50));
}

} // namespace
} // namespace corvane
