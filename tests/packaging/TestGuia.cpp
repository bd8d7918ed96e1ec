#include "analysis/modAyuda.h"
#include "calculator/clsUniversal.h"
#include "support/Soporte.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

namespace corvane {
namespace {

const char* const kIdiomas[] = {"es", "en"};

// What a guide is made of, as the checks need it.
struct Guia {
    QString error;          // a parse error: the file must be well-formed
    QString idioma;         // the lang of <html>
    QSet<QString> ids;      // every id
    QStringList enlaces;    // every href
    QStringList prohibidos; // elements and attributes that run code or fetch something
    QStringList funciones;  // the names in the first column of the table of built-in functions
};

Guia Leer(const QString& idioma) {
    Guia g;
    QFile archivo(QStringLiteral(CORVANE_DATOS "/") + CarpetaGuia + idioma + QStringLiteral(".html"));
    if (!archivo.open(QIODevice::ReadOnly)) {
        g.error = QStringLiteral("cannot open ") + archivo.fileName();
        return g;
    }
    QXmlStreamReader xml(&archivo);
    bool enTablaFunciones = false, primeraCelda = false, enCeldaNombre = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString nombre = xml.name().toString();
            const QXmlStreamAttributes atributos = xml.attributes();
            if (nombre == QLatin1String("html")) g.idioma = atributos.value(QLatin1String("lang")).toString();
            for (const QXmlStreamAttribute& a : atributos) {
                const QString clave = a.name().toString();
                if (clave == QLatin1String("id")) g.ids << a.value().toString();
                if (clave == QLatin1String("href")) g.enlaces << a.value().toString();
                if (clave == QLatin1String("src") || clave.startsWith(QLatin1String("on")))
                    g.prohibidos << nombre + QLatin1Char('@') + clave;
            }
            for (const char* p : {"script", "iframe", "object", "embed", "img", "base", "form"})
                if (nombre == QLatin1String(p)) g.prohibidos << nombre;
            if (enTablaFunciones) {
                if (nombre == QLatin1String("tr")) primeraCelda = true;
                if (nombre == QLatin1String("td")) {
                    enCeldaNombre = primeraCelda;
                    primeraCelda = false;
                }
                if (nombre == QLatin1String("code") && enCeldaNombre)
                    g.funciones << xml.readElementText().section(QLatin1Char('('), 0, 0).trimmed();
            } else if (nombre == QLatin1String("table") &&
                       atributos.value(QLatin1String("id")) == QLatin1String("tabla-funciones")) {
                enTablaFunciones = true;
            }
        } else if (xml.isEndElement() && enTablaFunciones) {
            if (xml.name() == QLatin1String("td")) enCeldaNombre = false;
            if (xml.name() == QLatin1String("table")) enTablaFunciones = false;
        }
    }
    if (xml.hasError())
        g.error = QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    return g;
}

// A plain page that opens offline in any browser: nothing that runs or loads from elsewhere; every link leads
// to a section or to a file of the guide's folder.
TEST(Guia, EsUnaPaginaSencillaConEnlacesQueLlevanASuSitio) {
    for (const char* idioma : kIdiomas) {
        SCOPED_TRACE(idioma);
        const Guia g = Leer(QString::fromLatin1(idioma));
        ASSERT_EQ(g.error, QString());
        EXPECT_EQ(g.idioma, idioma);
        EXPECT_EQ(g.prohibidos, QStringList());
        ASSERT_TRUE(g.ids.contains(QStringLiteral("indice")));
        for (const QString& enlace : g.enlaces) {
            if (enlace.startsWith(QLatin1Char('#')))
                EXPECT_TRUE(g.ids.contains(enlace.mid(1))) << "no such section: " << enlace.toStdString();
            else
                EXPECT_TRUE(!enlace.contains(QLatin1Char('/')) && !enlace.contains(QLatin1Char(':')) &&
                            QFile::exists(QStringLiteral(CORVANE_DATOS "/") + CarpetaGuia + enlace))
                    << "leads out of the guide's folder: " << enlace.toStdString();
        }
    }
}

// Both guides have the same sections, so a link into one has its counterpart in the other.
TEST(Guia, LasDosTienenLasMismasSecciones) {
    const Guia es = Leer(QStringLiteral("es")), en = Leer(QStringLiteral("en"));
    EXPECT_EQ(es.ids - en.ids, QSet<QString>()) << "only in Spanish";
    EXPECT_EQ(en.ids - es.ids, QSet<QString>()) << "only in English";
}

// The table of built-in functions names exactly the calculator's.
TEST(Guia, LasFuncionesSonLasDeLaCalculadora) {
    clsUniversal almacen;
    for (const char* idioma : kIdiomas) {
        SCOPED_TRACE(idioma);
        const QStringList funciones = Leer(QString::fromLatin1(idioma)).funciones;
        for (const QString& f : funciones)
            EXPECT_TRUE(almacen.IsBuiltinFunction(f)) << f.toStdString();
        EXPECT_EQ(QSet<QString>(funciones.begin(), funciones.end()).size(), 19);
    }
}

} // namespace
} // namespace corvane
