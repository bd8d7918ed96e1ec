/*
 * Runs the terminal's chemistry modes. LeerOpcionEcuaciones turns one of four options into
 * OpcionesEcuaciones. ComprobarLineas rejects stray line arguments. EjecutarEcuaciones answers
 * either the option's own text or each line of input. Every answer comes from a mode function that
 * returns a Respuesta with output lines or an error message. Ajustar reads and balances an
 * equation for both balancing and amounts.
 */
#include "calculator/modEcuacionesTerminal.h"

#include "calculator/modTextosEcuacion.h"
#include "core/TablaElementos.h"
#include "languages/TextoPropio.h"

namespace corvane::terminal {

namespace {

struct Opcion {
    const char* nombre;
    ModoEcuaciones modo;
};
// Each option is accepted either as "--balance TEXT" or as "--balance=TEXT".
const Opcion kOpciones[] = {
    {"--balance", ModoEcuaciones::Ajustar},
    {"--amounts", ModoEcuaciones::Cantidades},
    {"--composition", ModoEcuaciones::Composicion},
    {"--empirical", ModoEcuaciones::Empirica},
};

// The lines that answer one equation or formula, or why there are none.
struct Respuesta {
    QStringList lineas;
    QString error;
};

struct Ajuste {
    Ecuacion ecuacion;
    Equilibrio equilibrio;
    QString error;
};

Ajuste Ajustar(const QString& texto) {
    Ajuste a;
    const Lectura<Ecuacion> lectura = LeerEcuacion(texto);
    if (!lectura.Bien()) {
        a.error = MensajeLectura(lectura.error);
        return a;
    }
    a.ecuacion = lectura.valor;
    a.equilibrio = Equilibrar(a.ecuacion);
    // The callers take an empty message as a balanced equation.
    a.error = MensajeEquilibrio(a.ecuacion, a.equilibrio);
    return a;
}

Respuesta Equilibrada(const QString& texto) {
    const Ajuste a = Ajustar(texto);
    if (!a.error.isEmpty()) return {{}, a.error};
    return {{TextoReaccion(a.ecuacion, a.equilibrio.coeficientes)}, {}};
}

// "EQUATION; AMOUNT; AMOUNT", and the amounts given as arguments.
Respuesta DeCantidades(const QString& texto, const QStringList& masCantidades) {
    // "C3H8 + O2 -> CO2 + H2O; 10 g C3H8" splits into the equation and one amount. Further amounts
    // may come as arguments.
    QStringList partes = texto.split(QLatin1Char(';'));
    const Ajuste a = Ajustar(partes.takeFirst());
    if (!a.error.isEmpty()) return {{}, a.error};
    std::vector<Cantidad> dadas;
    // Blank pieces are skipped, so a trailing ";" does no harm. The first amount that cannot be
    // read ends the answer and is quoted in the message.
    for (const QString& escrita : partes + masCantidades) {
        const QString parte = escrita.trimmed();
        if (parte.isEmpty()) continue;
        const LecturaCantidad c = LeerCantidad(parte, a.ecuacion);
        if (!c.Bien()) return {{}, QStringLiteral("«%1»: ").arg(parte) + MensajeCantidad(c.error)};
        dadas.push_back(c.cantidad);
    }
    const Cantidades r = CalcularCantidades(a.ecuacion, a.equilibrio.coeficientes, dadas);
    if (!r.Bien()) return {{}, MensajeCantidad(r.error)};
    Respuesta respuesta;
    for (size_t j = 0; j < r.filas.size(); ++j) {
        const FilaCantidad& f = r.filas[j];
        const QString coeficiente = TextoRacional(a.equilibrio.coeficientes[j]);
        // A coefficient of 1 is left out: "CO2: …" but "3 CO2: …".
        QString linea = (coeficiente == QLatin1String("1") ? QString() : coeficiente + QLatin1Char(' ')) +
                        a.ecuacion.especies[j].formula +
                        QStringLiteral(": %1 mol, %2 g").arg(TextoCifras(f.moles), TextoCifras(f.gramos));
        // A limiting reactant is marked as such. Any other species shows what is left over, and
        // only when that is more than 0.
        if (f.limitante)
            linea += TextoPropio(" (limitante)", " (limiting)");
        else if (f.excesoMoles > 0)
            linea += TextoPropio(" (sobran %1 mol, %2 g)", " (excess %1 mol, %2 g)")
                         .arg(TextoCifras(f.excesoMoles), TextoCifras(f.excesoGramos));
        respuesta.lineas << linea;
    }
    return respuesta;
}

Respuesta DeComposicion(const QString& texto) {
    const Lectura<Especie> lectura = LeerEspecie(texto);
    if (!lectura.Bien()) return {{}, MensajeLectura(lectura.error)};
    Respuesta r;
    for (const ParteComposicion& p : Composicion(lectura.valor))
        r.lineas << TablaElementos[p.numero].Simbolo + QLatin1Char(' ') + TextoDecimales(p.porcentaje, 2) +
                        QStringLiteral(" %");
    // A species with no element, such as the electron, has no composition and answers with an
    // error.
    if (r.lineas.isEmpty())
        r.error = TextoPropio("«%1» no tiene elementos", "«%1» holds no element").arg(texto);
    return r;
}

Respuesta DeEmpirica(const QString& texto) {
    const Empirica e = FormulaEmpirica(texto);
    if (!e.Bien()) return {{}, MensajeEmpirica(e)};
    Respuesta r{{e.formula}, {}};
    for (const ParteEmpirica& p : e.partes) {
        QString linea =
            TablaElementos[p.numero].Simbolo + TextoPropio(": %1 mol, razón %2", ": %1 mol, ratio %2")
                                                   .arg(TextoCifras(p.moles), TextoDecimales(p.razon, 3));
        // The multiplier is shown only when it is above 1, as in "ratio 1.500 × 2 → 3".
        if (e.multiplicador > 1) linea += QStringLiteral(" \u00D7 %1").arg(e.multiplicador);
        r.lineas << linea + QStringLiteral(" \u2192 %1").arg(p.subindice);
    }
    return r;
}

} // namespace

bool LeerOpcionEcuaciones(const QStringList& argumentos, qsizetype& i, OpcionesEcuaciones& o,
                          QString& error) {
    for (const Opcion& opcion : kOpciones) {
        const QString nombre = QLatin1String(opcion.nombre);
        // The function returns true whenever the argument was one of the four options, even when
        // it sets error, so the caller must check error as well. It returns false for any other
        // argument.
        const bool igual = argumentos[i].startsWith(nombre + QLatin1Char('='));
        if (argumentos[i] != nombre && !igual) continue;
        if (o.modo != ModoEcuaciones::Ninguno) {
            error = QStringLiteral("give only one of --balance, --amounts, --composition and --empirical");
            return true;
        }
        o.modo = opcion.modo;
        if (igual) {
            o.texto = argumentos[i].mid(nombre.size() + 1);
            o.conTexto = true;
        } else if (i + 1 < argumentos.size() && !argumentos[i + 1].startsWith(QLatin1String("--"))) {
            // Advancing the caller's i here makes it skip the argument just used as text.
            o.texto = argumentos[++i];
            o.conTexto = true;
        }
        return true;
    }
    return false;
}

QString ComprobarLineas(const OpcionesEcuaciones& o, const QStringList& lineas) {
    // Only amounts mode has a use for extra arguments, which it reads as amounts. In the other
    // modes any leftover one is an error.
    if (o.modo == ModoEcuaciones::Ninguno || o.modo == ModoEcuaciones::Cantidades || lineas.isEmpty())
        return {};
    return QStringLiteral("\"%1\" is not a line here: put an equation or formula in quotes, as one argument")
        .arg(lineas.front());
}

QString AyudaEcuaciones() {
    return QStringLiteral(
        "\n"
        "Chemical equations and formulas (instead of lines):\n"
        "  --balance EQUATION         the balanced equation: \"KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2\"\n"
        "                             gives \"2 KMnO4 + 16 HCl -> 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2\"\n"
        "  --amounts EQUATION -- AMOUNT ...\n"
        "                             moles and grams of each species for the amounts given, such as\n"
        "                             \"10 g C3H8\" (g, mg, kg, mol, mmol); \"EQUATION; AMOUNT\" also works\n"
        "  --composition FORMULA      each element's share of the mass: \"Cu 25.45 %\"\n"
        "  --empirical SHARES         the empirical formula from \"C 40 H 6.71 O 53.29\"\n"
        "Without its EQUATION, FORMULA or SHARES, each reads them from standard input, one per line.\n"
        "Sides are joined by -> (or =, =>, \u2192), species by +; charges as Fe^3+, MnO4^-; the electron "
        "e-.\n"
        "Exit status: 0 when every one was answered, 1 with a message on standard error otherwise.\n");
}

int EjecutarEcuaciones(const OpcionesEcuaciones& o, const QStringList& cantidades, QTextStream& entrada,
                       QTextStream& salida, QTextStream& errores, bool alPaso) {
    const auto responder = [&](const QString& texto) {
        switch (o.modo) {
        case ModoEcuaciones::Cantidades:
            return DeCantidades(texto, cantidades);
        case ModoEcuaciones::Composicion:
            return DeComposicion(texto);
        case ModoEcuaciones::Empirica:
            return DeEmpirica(texto);
        default:
            return Equilibrada(texto);
        }
    };
    // The other modes answer with several lines, so each answer is followed by a blank line.
    // Balancing answers with one line per input line, and a blank input line is echoed, so output
    // line n answers input line n.
    const bool bloques = o.modo != ModoEcuaciones::Ajustar;
    bool fallo = false;
    const auto escribir = [&](const QString& texto, const QString& lugar) {
        const Respuesta r = responder(texto);
        if (!r.error.isEmpty()) {
            fallo = true;
            errores << "corvane-calc: " << lugar << r.error << '\n';
            errores.flush();
        }
        for (const QString& linea : r.lineas)
            salida << linea << '\n';
        return r.error.isEmpty();
    };
    if (o.conTexto) {
        escribir(o.texto, {});
    } else {
        QString linea;
        // numero counts blank input lines too, so a message names the real input line.
        for (int numero = 1; entrada.readLineInto(&linea); ++numero) {
            if (linea.trimmed().isEmpty()) {
                if (!bloques) salida << '\n';
                continue;
            }
            const bool bien = escribir(linea, TextoPropio("línea %1: ", "line %1: ").arg(numero));
            // In balancing mode a failed line still gets an empty output line, which keeps the
            // lines aligned.
            if (bloques || !bien) salida << '\n';
            // With alPaso each answer is flushed as soon as it is written rather than at the end.
            if (alPaso) salida.flush();
        }
    }
    salida.flush();
    // The exit status is 1 if any answer failed, even when others succeeded.
    return fallo ? 1 : 0;
}

} // namespace corvane::terminal
