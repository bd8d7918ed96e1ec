// Closing the main window ends the program at once, wherever the close finds it: while start-up still runs,
// right after the first paint, or while the program waits for the user. Each run is a fresh process on the
// offscreen platform, closed through the window system as its close box would be.
#include "support/Soporte.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <chrono>

namespace corvane {
namespace {

constexpr int kCierres = 50;
constexpr qint64 kPlazoNs = 500'000'000; // half a second from the close to the end of the process

qint64 RelojNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TEST(Cierre, CadaCierreTerminaElProgramaEnMedioSegundo) {
    const char* const momentos[] = {"cerrar-arranque", "cerrar-pintado", "cerrar-espera"};
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    for (int i = 0; i < kCierres; ++i) {
        const char* momento = momentos[i % 3];
        SCOPED_TRACE(testing::Message() << "close " << i + 1 << ", " << momento);
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("QT_QPA_PLATFORM", "offscreen");
        entorno.insert("CORVANE_CARPETA", carpeta.path() + '/');
        entorno.insert("CORVANE_OPCIONES", carpeta.filePath("Opciones.ini"));
        entorno.insert("CORVANE_MEDIR", momento);
        QProcess programa;
        programa.setProcessEnvironment(entorno);
        programa.setProcessChannelMode(QProcess::SeparateChannels);
        programa.start(QStringLiteral(CORVANE_PROGRAMA), {});
        ASSERT_TRUE(programa.waitForStarted(10000));

        QByteArray salida;
        while (!salida.contains('\n') && programa.waitForReadyRead(30000))
            salida += programa.readAllStandardOutput();
        salida += programa.readAllStandardOutput();
        const qsizetype inicio = salida.indexOf("cerrado_ns=");
        if (inicio < 0) programa.kill();
        ASSERT_GE(inicio, 0) << "never closed; output: " << salida.toStdString();
        const qint64 cerrado = salida.mid(inicio + 11).trimmed().toLongLong();

        const bool termino = programa.waitForFinished(5000);
        const qint64 fin = RelojNs();
        if (!termino) {
            programa.kill();
            programa.waitForFinished();
        }
        ASSERT_TRUE(termino) << "still running 5 s after the close";
        EXPECT_LT(fin - cerrado, kPlazoNs)
            << "ended " << (fin - cerrado) / 1'000'000 << " ms after the close";
        EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programa.exitCode(), 0) << programa.readAllStandardError().toStdString();
    }
}

} // namespace
} // namespace corvane
