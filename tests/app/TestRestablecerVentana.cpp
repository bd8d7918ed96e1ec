/*
 * The test checks RestablecerEstado against a snapshot from prueba::EstadoAlArrancar, a map from
 * each piece of process-wide state to a text that DescribirEstado also produces. It starts the
 * program, changes every piece, proves each key now differs, resets, and then needs the two maps
 * to be equal.
 */
#include "support/VentanaPrueba.h"

#include "analysis/modComposicion.h"
#include "analysis/modImpresora.h"
#include "app/modArranque.h"
#include "calculator/frmEcuaciones.h"
#include "calculator/modCalculadora.h"
#include "calculator/modDialogosArchivo.h"
#include "core/EstadoPrograma.h"
#include "core/RestablecerEstado.h"
#include "core/modIni.h"
#include "core/modValores.h"
#include "framework/modComandos.h"
#include "framework/modEnlaces.h"
#include "framework/modGanchos.h"
#include "framework/modSalida.h"
#include "framework/modVentanas.h"
#include "languages/ProgresoIdioma.h"
#include "languages/modIdiomas.h"
#include "temperature/modTemperatura.h"

#include <QPointer>

namespace corvane {
namespace {

// After a whole start-up, some work in the windows and every service a test may replace replaced, the reset
// leaves each piece of process-wide state as this test program had it before anything ran, and lets go of
// whatever followed the state object.
TEST(Restablecer, DejaElProcesoComoAlArrancar) {
    const QMap<QString, QString>& fresco = prueba::EstadoAlArrancar();
    // With an empty snapshot, the per-key loop below would check nothing.
    ASSERT_FALSE(fresco.isEmpty());
    prueba::ProgramaTemporal programa;
    prueba::EscribirArchivo(programa.Carpeta() + "Languages.Idiomas/KXPrueba.ini", "[STRINGS]\n26=Back\n");
    ASSERT_TRUE(EscribirIni(ArchivoOpciones, "GENERAL", "Idioma", "KXPrueba.ini"));
    ASSERT_TRUE(EscribirIni(ArchivoOpciones, "CALCULADORA", "Grados", "deg"));
    SustituirIdiomaSistema(QStringLiteral("en_US"));
    Arrancar(QString());
    // QPointer becomes null once its window is destroyed, so the deletes at the end skip any
    // window already gone.
    QList<QPointer<QWidget>> ventanas;
    for (QWidget* ventana : Ventanas().Todas())
        ventanas << ventana;

    // Each of these calls changes one piece that DescribirEstado reports, so that every key
    // differs from the snapshot before the reset.
    CambiarUnidad(UnidadKelvin);
    Estado().FijarTabla(Tabla::Actual);
    VerDatosAvanzados(26);
    EjecutarBoton(ComandoGraficas);
    EjecutarBoton(ComandoCalculadora);
    MostrarSobreCalculadora(Ventanas().frmLeyenda);
    ElegirNoCargarAlInicio();
    ProgresoDeIdioma()->IdiomaRechazado(CarpetaIdiomas + "malo.ini", true);
    EstablecerTerminarPrograma([] {});
    EstablecerServicioDialogos({});
    EstablecerServicioImpresion({});
    EstablecerServicioPortapapeles([](const QImage&) { return true; });
    EstablecerTextoPortapapeles([](const QString&) { return true; });
    EstablecerManejadorEnlaces([](const QUrl&) {});
    prueba::ProcesarEventos();

    const QMap<QString, QString> cambiado = DescribirEstado();
    // A piece this test leaves untouched fails here, so a piece added to DescribirEstado also
    // needs a change above.
    for (auto it = fresco.begin(); it != fresco.end(); ++it)
        EXPECT_NE(cambiado.value(it.key()), it.value())
            << it.key().toStdString() << ": this test changes every piece";
    int avisos = 0;
    QObject seguidor;
    // The connection is made before the reset, so it only stays silent later if the reset severs
    // the state object's connections.
    QObject::connect(&Estado(), &EstadoPrograma::TemperaturaCambiada, &seguidor, [&] { ++avisos; });

    RestablecerEstado();

    EXPECT_EQ(DescribirEstado(), fresco);
    Estado().FijarTemperatura(QStringLiteral("5"));
    EXPECT_EQ(avisos, 0) << "what followed the state object follows it no more";
    // The windows built by start-up are deleted here so they do not outlive this test.
    for (const QPointer<QWidget>& ventana : ventanas)
        delete ventana;
}

} // namespace
} // namespace corvane
