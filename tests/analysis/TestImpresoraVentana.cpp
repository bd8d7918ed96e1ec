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

// The PDF is the user's file like any other: a new one gets the permissions every new file of the user gets
// (not those of a private scratch file), a replaced one keeps its own.
TEST_F(Impresora, ElPdfTieneLosPermisosDeUnArchivoCualquiera) {
    const QString comun = Programa().Carpeta() + "comun.txt";
    prueba::EscribirArchivo(comun, "x");
    const QString nuevo = Programa().Carpeta() + "nuevo.pdf";
    SinImpresora(nuevo);
    ASSERT_EQ(Imprimir(), ResultadoImpresion::GuardadoPdf);
    EXPECT_EQ(QFile::permissions(nuevo), QFile::permissions(comun));

    const QString propio = Programa().Carpeta() + "propio.pdf";
    prueba::EscribirArchivo(propio, "viejo");
    const auto permisos = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(propio, permisos));
    SinImpresora(propio);
    ASSERT_EQ(Imprimir(), ResultadoImpresion::GuardadoPdf);
    EXPECT_TRUE(prueba::LeerArchivo(propio).startsWith("%PDF"));
    EXPECT_EQ(QFile::permissions(propio) &
                  ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              permisos);
}

} // namespace
} // namespace corvane
