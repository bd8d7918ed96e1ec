/*
 * Recognises the help flags and builds the usage text in Spanish or English, chosen by the
 * system's language.
 */
#include "app/AyudaPrograma.h"

#include "languages/modIdiomas.h"

#include <cstring>

namespace corvane {

bool PideAyuda(int argc, const char* const argv[]) {
    // Starts at 1 to skip the program's name. A flag at any position counts, and the first match
    // returns at once; without arguments the result is false.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) return true;
    return false;
}

QString TextoAyuda() {
    // Only the system's language code decides; the language chosen inside the program plays no
    // part here. The two texts carry the same content, so a change to one needs the same change in
    // the other.
    if (EligeEspanol(CodigoIdiomaSistema()))
        return QStringLiteral(
            "Uso: corvane [calculadora]\n"
            "\n"
            "Muestra la tabla periódica de los elementos, la clásica de 116 o la actual de 118\n"
            "(Herramientas > Tabla actual), con fichas de datos, gráficas y una calculadora química.\n"
            "Con la palabra \"calculadora\" en cualquier lugar de la línea de órdenes, en mayúsculas\n"
            "o minúsculas, empieza solo con la calculadora.\n"
            "\n"
            "  -h, --help   muestra este texto y termina\n"
            "\n"
            "CORVANE_OPCIONES indica otro archivo de opciones y CORVANE_CARPETA otra carpeta del programa.\n"
            "La calculadora en un terminal: corvane-calc --help. Más en man corvane.\n");
    return QStringLiteral(
        "Usage: corvane [calculadora]\n"
        "\n"
        "Shows the periodic table of the elements, the classic one of 116 or the current one of 118\n"
        "(Tools > Current table), with data sheets, graphs and a chemistry calculator. With the word\n"
        "\"calculadora\" anywhere on the command line, in any letter case, it starts on the calculator\n"
        "alone.\n"
        "\n"
        "  -h, --help   print this text and exit\n"
        "\n"
        "CORVANE_OPCIONES names another settings file and CORVANE_CARPETA another program folder.\n"
        "The calculator in a terminal: corvane-calc --help. More in man corvane.\n");
}

} // namespace corvane
