#include "support/VentanaPrueba.h"

#include "analysis/modImpresora.h"

#include <QDir>
#include <QFile>
#include <QPaintDevice>
#include <QPainter>

namespace corvane {
namespace {

class Impresora : public prueba::VentanaPrueba {
protected:
    void TearDown() override {
        RestablecerServicioImpresion();
        VentanaPrueba::TearDown();
    }

    // No printer on the system; the user answers the PDF offer with `respuesta` ("" cancels).
    void SinImpresora(const QString& respuesta) {
        EstablecerServicioImpresion({[] { return false; },
                                     [this, respuesta](QWidget*) {
                                         ++preguntas;
                                         return respuesta;
                                     }});
    }

    ResultadoImpresion Imprimir() {
        return ImprimirPagina(nullptr, QPageLayout::Landscape, [this](QPainter& p, QPaintDevice& pagina) {
            apaisada = pagina.width() > pagina.height();
            p.drawText(100, 100, QStringLiteral("Corvane"));
        });
    }

    int preguntas = 0;
    bool apaisada = false;
};

TEST_F(Impresora, SinImpresoraLaPaginaVaAUnPdf) {
    const QString archivo = Programa().Carpeta() + "tabla";
    SinImpresora(archivo);
    EXPECT_EQ(Imprimir(), ResultadoImpresion::GuardadoPdf);
    EXPECT_EQ(preguntas, 1);
    EXPECT_TRUE(apaisada);
    EXPECT_TRUE(prueba::LeerArchivo(archivo + ".pdf").startsWith("%PDF")) << "the name gets its .pdf";
}

TEST_F(Impresora, CancelarNoEscribeNada) {
    SinImpresora(QString());
    EXPECT_EQ(Imprimir(), ResultadoImpresion::Cancelado);
    EXPECT_TRUE(QDir(Programa().Carpeta()).entryList({"*.pdf"}).isEmpty());
}

TEST_F(Impresora, UnArchivoQueNoSePuedeEscribirSeAvisa) {
    const QString archivo = Programa().Carpeta() + "no-existe/tabla.pdf";
    SinImpresora(archivo);
    EsperarMensajes();
    EXPECT_EQ(Imprimir(), ResultadoImpresion::Fallo);
    ASSERT_EQ(Mensajes().size(), 1);
    EXPECT_TRUE(Mensajes()[0].contains("tabla.pdf"));
}

TEST_F(Impresora, UnPdfExistenteSeReemplazaEntero) {
    const QString archivo = Programa().Carpeta() + "tabla.pdf";
    prueba::EscribirArchivo(archivo, "viejo");
    SinImpresora(archivo);
    EXPECT_EQ(Imprimir(), ResultadoImpresion::GuardadoPdf);
    EXPECT_TRUE(prueba::LeerArchivo(archivo).startsWith("%PDF"));
    EXPECT_EQ(QDir(Programa().Carpeta()).entryList({".corvane-*"}, QDir::Files | QDir::Hidden).size(), 0)
        << "no temporary left behind";
}

} // namespace
} // namespace corvane
