/*
 * Tests ImprimirPagina's route when the system reports no printer. EstablecerServicioImpresion
 * takes one callable that answers whether a printer exists and another that returns the file name
 * the user picks. The results GuardadoPdf, Cancelado and Fallo are checked against the files left
 * on disk. A failed save must add one message naming the file and its cause. CarpetaPdf is checked
 * to start the save dialog in the last saved PDF's folder only while that folder still exists and
 * is writable, and in the home folder otherwise. File permissions of new and replaced PDFs are
 * also checked.
 */
#include "support/VentanaPrueba.h"

#include "support/SistemaPequeno.h"

#include "analysis/modImpresora.h"
#include "languages/modTraduccionesInternas.h"

#include <QDir>
#include <QFile>
#include <QPaintDevice>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>
#include <iostream>

namespace corvane {
namespace {

class Impresora : public prueba::VentanaPrueba {
protected:
    // No printer on the system; the user answers the PDF offer with `respuesta` ("" cancels).
    void SinImpresora(const QString& respuesta) {
        // The first callable reports that no printer exists; the second stands for the save
        // dialog, counting each time it is asked and returning the captured answer.
        EstablecerServicioImpresion({[] { return false; },
                                     [this, respuesta](QWidget*) {
                                         ++preguntas;
                                         return respuesta;
                                     }});
    }

    ResultadoImpresion Imprimir() {
        // The page callback records the orientation from the device's width and height and draws
        // one line of text.
        return ImprimirPagina(nullptr, QPageLayout::Landscape, [this](QPainter& p, QPaintDevice& pagina) {
            apaisada = pagina.width() > pagina.height();
            p.drawText(100, 100, QStringLiteral("Corvane"));
        });
    }

    int preguntas = 0;
    bool apaisada = false;
};

TEST_F(Impresora, SinImpresoraLaPaginaVaAUnPdf) {
    // The name is given without extension; the test expects ".pdf" to be appended.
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

// A file that cannot be written gets a message naming it and saying why.
TEST_F(Impresora, UnArchivoQueNoSePuedeEscribirDiceElMotivo) {
    CargarTextosEspanol();
    // Two small file systems of 256 KiB, one to make read-only and one to fill.
    prueba::SistemaPequeno soloLectura(256 * 1024), lleno(256 * 1024);
    QTemporaryDir sinPermiso;
    const struct {
        const char* nombre;
        std::function<QString()> preparar; // the file the user names; empty when this system cannot
        const char* motivo;
    } casos[] = {
        {"carpeta_inexistente", [&] { return Programa().Carpeta() + "no-existe/tabla.pdf"; },
         "la carpeta no existe"},
        {"nombre_de_una_carpeta",
         [&] {
             QDir().mkpath(Programa().Carpeta() + "tabla.pdf");
             return Programa().Carpeta() + "tabla.pdf";
         },
         "ya hay una carpeta con ese nombre"},
        // Root writes in any folder whatever its mode; only a read-only mount stops it.
        {"solo_lectura",
         [&] {
             if (::geteuid() != 0) {
                 // Without root, a folder whose owner may read and enter but not write is enough
                 // to refuse the file.
                 QFile::setPermissions(sinPermiso.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                 return sinPermiso.filePath("tabla.pdf");
             }
             // An empty name makes the loop skip this case when the read-only mount cannot be
             // made.
             return soloLectura.SoloLectura() ? soloLectura.Carpeta() + "/tabla.pdf" : QString();
         },
         "no hay permiso para escribir ahí"},
        {"disco_lleno",
         [&] {
             if (!lleno.Montado()) return QString();
             lleno.Llenar();
             return lleno.Carpeta() + "/tabla.pdf";
         },
         "el disco está lleno"},
    };
    for (const auto& c : casos) {
        const QString archivo = c.preparar();
        if (archivo.isEmpty()) {
            std::cout << c.nombre << ": needs root and a tmpfs of its own, skipped\n";
            continue;
        }
        SinImpresora(archivo);
        // The count before printing lets the check demand exactly one new message.
        const qsizetype antes = Mensajes().size();
        EsperarMensajes();
        EXPECT_EQ(Imprimir(), ResultadoImpresion::Fallo) << c.nombre;
        ASSERT_EQ(Mensajes().size(), antes + 1) << c.nombre;
        EXPECT_TRUE(Mensajes().last().contains(archivo)) << Mensajes().last().toStdString();
        EXPECT_TRUE(Mensajes().last().contains(QString::fromUtf8(c.motivo)))
            << Mensajes().last().toStdString();
        EXPECT_EQ(CarpetaPdf(), QDir::homePath()) << "a failed save is not a folder to start in";
    }
    // Write permission is given back so the temporary folder can be removed when it goes out of
    // scope.
    QFile::setPermissions(sinPermiso.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The dialog starts in the folder of the last PDF saved while that folder can still be written, else in
// the home folder.
TEST_F(Impresora, ElDialogoEmpiezaDondeSePuedeEscribir) {
    EXPECT_EQ(CarpetaPdf(), QDir::homePath());
    const QString carpeta = Programa().Carpeta() + "pdfs";
    QDir().mkpath(carpeta);
    SinImpresora(carpeta + "/tabla.pdf");
    ASSERT_EQ(Imprimir(), ResultadoImpresion::GuardadoPdf);
    // A successful save makes its folder the next starting point.
    EXPECT_EQ(CarpetaPdf(), carpeta);
    SinImpresora(QString());
    EXPECT_EQ(Imprimir(), ResultadoImpresion::Cancelado);
    EXPECT_EQ(CarpetaPdf(), carpeta) << "cancelling forgets nothing";

    QDir(carpeta).removeRecursively();
    EXPECT_EQ(CarpetaPdf(), QDir::homePath()) << "gone";

    prueba::SistemaPequeno disco(256 * 1024);
    if (!disco.Montado()) GTEST_SKIP() << "a read-only folder needs root and a tmpfs of its own";
    SinImpresora(disco.Carpeta() + "/tabla.pdf");
    ASSERT_EQ(Imprimir(), ResultadoImpresion::GuardadoPdf);
    EXPECT_EQ(CarpetaPdf(), disco.Carpeta());
    // Once the same disk is made read-only, the last used folder is no longer offered.
    ASSERT_TRUE(disco.SoloLectura());
    EXPECT_EQ(CarpetaPdf(), QDir::homePath()) << "read-only";
}

TEST_F(Impresora, UnPdfExistenteSeReemplazaEntero) {
    const QString archivo = Programa().Carpeta() + "tabla.pdf";
    prueba::EscribirArchivo(archivo, "viejo");
    SinImpresora(archivo);
    EXPECT_EQ(Imprimir(), ResultadoImpresion::GuardadoPdf);
    EXPECT_TRUE(prueba::LeerArchivo(archivo).startsWith("%PDF"));
    // No hidden ".corvane-*" file may remain in the folder after the replacement.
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
    // A new PDF has the same permissions as a plain file the test wrote in the same folder.
    EXPECT_EQ(QFile::permissions(nuevo), QFile::permissions(comun));

    const QString propio = Programa().Carpeta() + "propio.pdf";
    prueba::EscribirArchivo(propio, "viejo");
    const auto permisos = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(propio, permisos));
    SinImpresora(propio);
    ASSERT_EQ(Imprimir(), ResultadoImpresion::GuardadoPdf);
    EXPECT_TRUE(prueba::LeerArchivo(propio).startsWith("%PDF"));
    // The User flags describe the current user's access rather than the file's mode, so they are
    // masked out and only the owner, group and other bits are compared with those set.
    EXPECT_EQ(QFile::permissions(propio) &
                  ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              permisos);
}

} // namespace
} // namespace corvane
