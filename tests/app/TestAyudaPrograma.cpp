// "corvane --help" prints the usage and ends, without a display; "calculadora" still starts calculator mode.
#include "support/Soporte.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace corvane {
namespace {

// Each case runs the built program as its own process with its arguments and locale. The "C"
// locale expects the English usage line and es_ES.UTF-8 the Spanish one; "calculadora -h" expects
// the usage even with the calculator word present.
TEST(AyudaPrograma, ImprimeElUsoSinPantallaEnElIdiomaDelSistema) {
    const struct {
        QStringList argumentos;
        const char* locale;
        const char* inicio;
    } casos[] = {
        {{"--help"}, "C", "Usage: corvane [calculadora]\n"},
        {{"calculadora", "-h"}, "C", "Usage: corvane [calculadora]\n"},
        {{"--help"}, "es_ES.UTF-8", "Uso: corvane [calculadora]\n"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.argumentos.join(' ').toStdString() + " in " + caso.locale);
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        // Without a display, a program that opened a window would fail here.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            entorno.remove(variable);
        // LC_ALL overrides every other locale variable, so the case's locale is the system
        // language the program sees.
        entorno.insert("LC_ALL", caso.locale);
        QProcess programa;
        programa.setProcessEnvironment(entorno);
        programa.start(QStringLiteral(CORVANE_PROGRAMA), caso.argumentos);
        // A program still running after 30 seconds ends this test here rather than hanging it.
        ASSERT_TRUE(programa.waitForFinished(30000));
        const QString salida = QString::fromUtf8(programa.readAllStandardOutput());
        EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programa.exitCode(), 0) << programa.readAllStandardError().toStdString();
        EXPECT_TRUE(salida.startsWith(QString::fromLatin1(caso.inicio))) << salida.toStdString();
        // The usage text is expected to name the --help option itself.
        EXPECT_TRUE(salida.contains("--help")) << salida.toStdString();
    }
}

} // namespace
} // namespace corvane
