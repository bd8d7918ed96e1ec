/*
 * Runs the calculator without windows: LeerArgumentos turns the command line into Opciones, and
 * Ejecutar evaluates the lines. Before evaluating, Ejecutar sets process-wide state (the element
 * table, the language's texts, and the store's constants, functions and angle unit), each taken
 * from the settings file unless an option overrides it. Equation options hand the whole run over
 * before the store is loaded. Otherwise one analyser evaluates every line in turn against the same
 * store, so each good result is the next line's Ans.
 */
#include "calculator/modCalculadoraTerminal.h"

#include "calculator/TextoResultado.h"
#include "calculator/clsAnalizador.h"
#include "calculator/modCaracteres.h"
#include "calculator/modConstantesIniciales.h"
#include "core/modIni.h"
#include "core/modTablas.h"
#include "core/modValores.h"
#include "languages/modIdiomas.h"
#include "languages/modTraduccionesInternas.h"

#include <QFileInfo>

namespace corvane::terminal {

// Reading stops at the first usage error and leaves later arguments unread. The lines are checked
// against the equation options only when every argument was accepted.
Opciones LeerArgumentos(const QStringList& argumentos) {
    Opciones o;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        // Takes the value from "--name=value", or else consumes the next argument whatever it is.
        // So "--lang --deg" gives the language "--deg", which then fails its check.
        const auto valor = [&](const QString& nombre) -> QString {
            if (a.startsWith(nombre + QLatin1Char('='))) return a.mid(nombre.size() + 1);
            if (i + 1 < argumentos.size()) return argumentos[++i];
            o.error = QStringLiteral("%1 needs a value").arg(nombre);
            return QString();
        };
        if (a == QLatin1String("--")) {
            o.lineas += argumentos.mid(i + 1);
            break;
        }
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            o.ayuda = true;
        } else if (a == QLatin1String("--deg") || a == QLatin1String("--rad") ||
                   a == QLatin1String("--gra")) {
            // mid(2) drops the dashes, storing "deg", "rad" or "gra".
            o.unidad = a.mid(2);
        } else if (a == QLatin1String("--settings") || a.startsWith(QLatin1String("--settings="))) {
            o.ajustes = valor(QStringLiteral("--settings"));
        } else if (a == QLatin1String("--lang") || a.startsWith(QLatin1String("--lang="))) {
            o.idioma = valor(QStringLiteral("--lang")).toLower();
            // Skipped when the value was missing, so the "needs a value" message is the one
            // reported.
            if (o.error.isEmpty() && o.idioma != QLatin1String("es") && o.idioma != QLatin1String("en"))
                o.error = QStringLiteral("--lang takes es or en, not \"%1\"").arg(o.idioma);
        } else if (a == QLatin1String("--data") || a.startsWith(QLatin1String("--data="))) {
            o.datos = valor(QStringLiteral("--data")).toLower();
            if (o.error.isEmpty() && o.datos != QLatin1String("current") &&
                o.datos != QLatin1String("classic"))
                o.error = QStringLiteral("--data takes current or classic, not \"%1\"").arg(o.datos);
        } else if (LeerOpcionEcuaciones(argumentos, i, o.ecuaciones, o.error)) {
            // --balance and its kin, with their values
        } else if (a.startsWith(QLatin1String("--"))) {
            // Only words starting with "--" can be unknown options; "-5+3" falls through to a
            // line.
            o.error = QStringLiteral("unknown option %1 (use -- before a line that begins with --)").arg(a);
        } else {
            o.lineas << a;
        }
        if (!o.error.isEmpty()) break;
    }
    if (o.error.isEmpty()) o.error = ComprobarLineas(o.ecuaciones, o.lineas);
    return o;
}

QString Ayuda() {
    const QString ayuda = QStringLiteral(
        "Usage: corvane-calc [options] [line ...]\n"
        "\n"
        "Evaluates each line given as an argument, or else each line of standard input, with the\n"
        "calculator of Corvane: numbers with \".\" or \",\" as decimal separator, + - * / ^ and\n"
        "parentheses, chemical formulas worth their molar mass (2*h2o, Ca(OH)2), the built-in functions\n"
        "(sqr sin cos tan asin acos atan log ln inv factorial abs int hex oct celsius2fahrenheit\n"
        "fahrenheit2celsius) and the user's constants and functions. \"Ans\" is the last result.\n"
        "For each line it prints the line as the calculator shows it, then \"= \" and the result, or\n"
        "the message of the failure.\n"
        "\n"
        "Options:\n"
        "  --settings FILE      read constants, functions and angle unit from FILE (never written)\n"
        "                       instead of the program's Opciones.ini\n"
        "  --lang es|en         messages in Spanish or English (default: the system's language)\n"
        "  --deg, --rad, --gra  angle unit of the trigonometric functions (default: the setting)\n"
        "  --data current|classic\n"
        "                       element table of the formulas: the current one (118 elements, IUPAC\n"
        "                       conventional atomic weights) or the classic one (default: the setting,\n"
        "                       else classic)\n"
        "  -h, --help           this text\n"
        "  --                   every argument after it is a line, even one that begins with --\n"
        "\n"
        "Exit status: 0 when every line was evaluated, 1 when some line failed, 2 for a usage error.\n");
    return ayuda + AyudaEcuaciones();
}

QString ErrorDeUso(const QString& error) {
    return QStringLiteral("corvane-calc: %1; try corvane-calc --help\n").arg(error);
}

namespace {

void CargarIdioma(const QString& idioma) {
    // Without --lang, the system's language code decides. With it, only "es" picks Spanish and any
    // other value picks English.
    const bool espanol =
        idioma.isEmpty() ? EligeEspanol(CodigoIdiomaSistema()) : idioma == QLatin1String("es");
    if (espanol)
        CargarTextosEspanol();
    else
        CargarTextosIngles();
}

} // namespace

int Ejecutar(const Opciones& opciones, QTextStream& entrada, QTextStream& salida, QTextStream& errores,
             bool alPaso, clsUniversal& almacen) {
    // An explicit settings file must be a regular file. This is checked before any state changes,
    // and a failure gives status 2.
    const QString ajustes = opciones.ajustes.isEmpty() ? ArchivoOpciones : opciones.ajustes;
    if (!opciones.ajustes.isEmpty() && !QFileInfo(ajustes).isFile()) {
        errores << "corvane-calc: cannot read the settings file " << ajustes << "\n";
        return 2;
    }
    // Without --data, the table comes from the settings file; any value other than "current"
    // selects the classic table.
    CambiarTabla(opciones.datos.isEmpty()                     ? LeerTablaOpciones(ajustes)
                 : opciones.datos == QLatin1String("current") ? Tabla::Actual
                                                              : Tabla::Clasica);
    CargarIdioma(opciones.idioma);
    // Equation options take the run after the table and language are set, but before the store is
    // loaded.
    if (opciones.ecuaciones.modo != ModoEcuaciones::Ninguno)
        return EjecutarEcuaciones(opciones.ecuaciones, opciones.lineas, entrada, salida, errores, alPaso);
    almacen.LoadFromFile(ajustes);
    SembrarConstantesIniciales(almacen, false);
    QString unidad = opciones.unidad.isEmpty() ? LeerIni(ajustes, QStringLiteral("CALCULADORA"),
                                                         QStringLiteral("Grados"), QStringLiteral("rad"))
                                               : opciones.unidad;
    unidad = unidad.toLower();
    // After lowercasing, anything but "deg" or "gra" becomes "rad"; a setting of "DEG" becomes
    // "deg".
    almacen.strDegreeUnit =
        unidad == QLatin1String("deg") || unidad == QLatin1String("gra") ? unidad : QStringLiteral("rad");

    clsAnalizador analizador(almacen);
    bool fallo = false;
    const auto evaluar = [&](const QString& linea) {
        // Blank lines print nothing and leave Ans and the exit status unchanged.
        if (RecortarBlancos(linea).isEmpty()) return;
        const double valor = analizador.ParseExpression(linea);
        // A failed line is echoed as typed, not as the analyser shows it, and Ans keeps the last
        // good result.
        if (analizador.errNumber != 0) {
            fallo = true;
            salida << linea << '\n' << analizador.errDescription << '\n';
        } else {
            salida << analizador.strVisualizacionFinal << "\n= " << TextoResultado(valor) << '\n';
            almacen.FijarAns(valor);
        }
        if (alPaso) salida.flush();
    };
    // When any lines were given as arguments, standard input is never read.
    if (!opciones.lineas.isEmpty()) {
        for (const QString& linea : opciones.lineas)
            evaluar(linea);
    } else {
        QString linea;
        while (entrada.readLineInto(&linea))
            evaluar(linea);
    }
    salida.flush();
    // One failed line makes the status 1 even if later lines succeed.
    return fallo ? 1 : 0;
}

} // namespace corvane::terminal
