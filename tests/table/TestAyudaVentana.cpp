#include "PrincipalPrueba.h"
#include "analysis/modAyuda.h"
#include "support/GrabadorEnlaces.h"

#include <QAction>
#include <QDir>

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
    EXPECT_EQ(Abrir(), QStringList()) << "nothing to open";

    QDir().mkpath(carpeta + CarpetaGuia);
    for (const char* codigo : {"es", "en"})
        prueba::EscribirArchivo(carpeta + CarpetaGuia + codigo + ".html", "<html></html>");
    EXPECT_EQ(Abrir(), QStringList{carpeta + CarpetaGuia + "en.html"});
    CambiarAIdiomaDe("es_ES");
    EXPECT_EQ(Abrir(), QStringList{carpeta + CarpetaGuia + "es.html"});

    prueba::EscribirArchivo(carpeta + ArchivoAyudaCompilada, "x");
    EXPECT_EQ(Abrir(), QStringList{carpeta + ArchivoAyudaCompilada});
}

} // namespace
} // namespace corvane
