#pragma once

#include "core/ArchivoPerfil.h"
#include "core/modValores.h"
#include "languages/modIdiomas.h"
#include "support/Soporte.h"

#include <QFile>

namespace corvane::prueba {

// A temporary program folder with an English-speaking system, "Cargar al inicio" ticked and no window side.
class PruebaIdiomas : public testing::Test {
protected:
    void SetUp() override { SustituirIdiomaSistema(QStringLiteral("en_US")); }

    // Copies a fixture into the language folder; returns its full path there.
    static QString Instalar(const QString& fixture) {
        const QString destino = CarpetaIdiomas + fixture;
        QFile::copy(RutaFixture(QStringLiteral("languages/") + fixture), destino);
        return destino;
    }
    static QString Escribir(const QString& nombre, const QByteArray& contenido) {
        EscribirArchivo(CarpetaIdiomas + nombre, contenido);
        return CarpetaIdiomas + nombre;
    }
    // GENERAL "Idioma" of Opciones.ini as stored; nothing when the key is not there.
    static std::optional<QString> IdiomaGuardado() {
        return ArchivoPerfil::Leer(ArchivoOpciones, QStringLiteral("GENERAL"), QStringLiteral("Idioma"));
    }

    ProgramaTemporal programa;
};

} // namespace corvane::prueba
