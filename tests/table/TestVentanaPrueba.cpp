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

} // namespace
} // namespace corvane
