/*
 * Reads a collection file into named constants: the first line is skipped, and after it every
 * group of three lines gives a constant whose second line is the name and whose third is turned
 * into a number by clsUniversal::CDblUniversal. Reading stops at the first fault, which is
 * recorded with its 1-based line, and the constants read before it are kept.
 */
#include "calculator/modColecciones.h"

#include "calculator/clsUniversal.h"
#include "calculator/modArchivoTexto.h"
#include "languages/TextoPropio.h"

namespace corvane {

std::optional<Coleccion> LeerColeccion(const QString& ruta) {
    const auto lineas = LeerLineasArchivo(ruta);
    if (!lineas) return std::nullopt;
    Coleccion coleccion;
    // i is the 0-based index of a group's unread first line. With 7 lines, the groups start at 1
    // and 4.
    for (qsizetype i = 1; i < lineas->size(); i += 3) {
        const qsizetype quedan = lineas->size() - i;
        // A short group at the end is a fault only if one of its lines has text.
        if (quedan < 3) {
            bool enBlanco = true;
            for (qsizetype j = i; j < lineas->size(); ++j)
                enBlanco = enBlanco && (*lineas)[j].trimmed().isEmpty();
            if (enBlanco) break;
            coleccion.lineaFallo = lineas->size();
            coleccion.fallo = TextoPropio("el archivo acaba sin el valor de la última constante",
                                          "the file ends without the value of its last constant");
            break;
        }
        const QString& valor = (*lineas)[i + 2];
        bool ok = false;
        const double numero = clsUniversal::CDblUniversal(valor, &ok);
        if (!ok) {
            // The value sits at index i + 2, so its 1-based line is i + 3.
            coleccion.lineaFallo = i + 3;
            coleccion.fallo = TextoPropio("«%1» no es un número que la calculadora pueda usar",
                                          "“%1” is not a number the calculator can use")
                                  .arg(valor.trimmed().left(40));
            break;
        }
        coleccion.entradas.append({(*lineas)[i + 1], numero});
    }
    return coleccion;
}

} // namespace corvane
