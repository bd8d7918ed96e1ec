#include "PrincipalPrueba.h"
#include "analysis/modAyuda.h"
#include "support/GrabadorEnlaces.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>

namespace corvane {
namespace {

class Ayuda : public prueba::PrincipalPrueba {
protected:
    // Chooses "Ayuda" > "Ayuda" and returns the local files handed to the system.
    QStringList Abrir() {
        grabador.abiertas.clear();
        QAction* ayuda = ventana->findChild<QAction*>(QStringLiteral("mnuAyudaAyuda"));
        EXPECT_NE(ayuda, nullptr);
        if (ayuda) ayuda->trigger();
        QStringList archivos;
        for (const QUrl& url : grabador.abiertas)
            archivos << (url.isLocalFile() ? url.toLocalFile() : url.toString());
        return archivos;
    }

    prueba::GrabadorEnlaces grabador;
};

TEST_F(Ayuda, AbreLaGuiaDelIdiomaOLaCompilada) {
    const QString carpeta = Programa().Carpeta();
    EsperarMensajes();
    EXPECT_EQ(Abrir(), QStringList()) << "nothing to open";
    ASSERT_EQ(Mensajes().size(), 1);
    EXPECT_TRUE(Mensajes()[0].contains(carpeta + CarpetaGuia + "en.html")) << Mensajes()[0].toStdString();

    QDir().mkpath(carpeta + CarpetaGuia);
    for (const char* codigo : {"es", "en"})
        prueba::EscribirArchivo(carpeta + CarpetaGuia + codigo + ".html", "<html></html>");
    EXPECT_EQ(Abrir(), QStringList{carpeta + CarpetaGuia + "en.html"});
    CambiarAIdiomaDe("es_ES");
    EXPECT_EQ(Abrir(), QStringList{carpeta + CarpetaGuia + "es.html"});

    prueba::EscribirArchivo(carpeta + ArchivoAyudaCompilada, "x");
    EXPECT_EQ(Abrir(), QStringList{carpeta + ArchivoAyudaCompilada});
}

// A system that cannot open the guide (no browser set up; the offscreen test platform opens nothing) gets a
// message that names the file, so that the user can open it another way.
TEST_F(Ayuda, SinNavegadorUnMensajeNombraLaGuia) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "it would open a browser";
    const QString guia = Programa().Carpeta() + CarpetaGuia + "es.html";
    QDir().mkpath(Programa().Carpeta() + CarpetaGuia);
    prueba::EscribirArchivo(guia, "<html></html>");
    CambiarAIdiomaDe("es_ES");
    const ManejadorEnlaces grabando = EstablecerManejadorEnlaces({});
    EsperarMensajes();
    Abrir();
    EstablecerManejadorEnlaces(grabando);
    ASSERT_EQ(Mensajes().size(), 1);
    EXPECT_TRUE(Mensajes()[0].contains(guia)) << Mensajes()[0].toStdString();
    EXPECT_TRUE(Mensajes()[0].contains("navegador")) << Mensajes()[0].toStdString();
}

} // namespace
} // namespace corvane
