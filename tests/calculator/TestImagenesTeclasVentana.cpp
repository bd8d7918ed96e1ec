#include "calculator/modImagenesTeclas.h"
#include "framework/modFuentes.h"

#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct Dibujo {
    const char* nombre;
    ImagenTecla imagen;
    QSize tamano; // the icon sizes the layout gives: keypad 35×27, function keys 35×19, editor 20×20
    friend void PrintTo(const Dibujo& d, std::ostream* os) { *os << d.nombre; }
};

const Dibujo kDibujos[] = {
    {"RaizEnTeclaDeFuncion", ImagenTecla::RaizCuadrada, {35, 19}},
    {"CuadradoEnTeclaDeFuncion", ImagenTecla::Cuadrado, {35, 19}},
    {"PotenciaEnTeclaDeFuncion", ImagenTecla::Potencia, {35, 19}},
    {"InversoEnTeclaDeFuncion", ImagenTecla::Inverso, {35, 19}},
    {"InversoEnTeclaDelTeclado", ImagenTecla::Inverso, {35, 27}},
    {"NuevaEnElEditor", ImagenTecla::Nueva, {20, 20}},
    {"GuardarEnElEditor", ImagenTecla::Guardar, {20, 20}},
};

class ImagenesTeclas : public testing::TestWithParam<Dibujo> {};

// Every picture lies whole inside its key, at the screen densities of an ordinary and a high-density screen:
// ink on the outer ring of pixels means a glyph or a shape is cut (the reciprocal's "1" once lost its top).
TEST_P(ImagenesTeclas, NingunDibujoLlegaAlBorde) {
    SustituirFuentes();
    const Dibujo& d = GetParam();
    for (const double densidad : {1.0, 2.0}) {
        const QImage imagen = DibujarImagenTecla(d.imagen, d.tamano)
                                  .pixmap(d.tamano, densidad)
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(imagen.size(), d.tamano * densidad) << "drawn at the screen's density, not scaled up";
        const int borde = static_cast<int>(densidad);
        int tinta = 0;
        int tintaEnElBorde = 0;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x) {
                if (qAlpha(imagen.pixel(x, y)) == 0) continue;
                ++tinta;
                if (x < borde || y < borde || x >= imagen.width() - borde || y >= imagen.height() - borde)
                    ++tintaEnElBorde;
            }
        EXPECT_GT(tinta, 20 * densidad * densidad) << "density " << densidad;
        EXPECT_EQ(tintaEnElBorde, 0) << "density " << densidad;
    }
}

INSTANTIATE_TEST_SUITE_P(, ImagenesTeclas, testing::ValuesIn(kDibujos),
                         [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
} // namespace corvane
