// Runs a fuzz target over every file of the folders (or the files) it is given, as a plain program: each
// corpus is replayed by the test suite, so that an input that once failed stays fixed.
#include "ComunFuzz.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo);

int main(int argc, char* argv[]) {
    int entradas = 0;
    for (int i = 1; i < argc; ++i) {
        const QString ruta = QString::fromLocal8Bit(argv[i]);
        QStringList archivos;
        if (QFileInfo(ruta).isDir()) {
            QDirIterator it(ruta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                archivos << it.next();
            archivos.sort();
        } else {
            archivos << ruta;
        }
        for (const QString& archivo : archivos) {
            QFile f(archivo);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(archivo));
                return 1;
            }
            const QByteArray datos = f.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(datos.constData()),
                                   static_cast<size_t>(datos.size()));
            ++entradas;
        }
    }
    QDir(corvane::fuzz::Carpeta()).removeRecursively();
    std::printf("%d inputs replayed\n", entradas);
    return entradas > 0 ? 0 : 1;
}
