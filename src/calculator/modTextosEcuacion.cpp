/*
 * Turns the calculator's results and faults into text in the language in use. It writes formulas
 * with coefficients and formats numbers for display. It also builds messages for faults in reading
 * an equation, an amount or an empirical formula, and for each balancing outcome. Descripcion
 * names a reading fault and MensajeLectura adds its place; MensajeCantidad and MensajeEmpirica
 * prefix a 1-based character number the same way. Mayuscula capitalises each message only after
 * the place is joined.
 */
#include "calculator/modTextosEcuacion.h"

#include "core/TablaElementos.h"
#include "core/TextoNumero.h"
#include "core/modValores.h"
#include "languages/TextoPropio.h"

namespace corvane {

namespace {

QString Texto(const Entero& x) {
    return QString::fromStdString(x.str());
}

// What a fault is, without its place.
QString Descripcion(const ErrorLectura& e) {
    switch (e.tipo) {
    case FalloLectura::Ninguno:
        return {};
    case FalloLectura::Vacia:
        return TextoPropio("no hay ninguna ecuación", "there is no equation");
    case FalloLectura::LineaLarga:
        // %1 is the line's length as the reader stored it in texto, and %2 is the limit.
        return TextoPropio("la línea tiene %1 caracteres, más de los %2 admitidos",
                           "the line has %1 characters, more than the %2 allowed")
            .arg(e.texto)
            .arg(kLargoMaximoEcuacion);
    case FalloLectura::DemasiadasEspecies:
        return TextoPropio("más de %1 especies", "more than %1 species").arg(kEspeciesMaximas);
    case FalloLectura::SinFlecha:
        return TextoPropio("falta la flecha entre los dos lados (->, →, => o =)",
                           "no arrow between the two sides (->, →, => or =)");
    case FalloLectura::VariasFlechas:
        return TextoPropio("una segunda flecha «%1»", "a second arrow «%1»").arg(e.texto);
    case FalloLectura::SinReactivos:
        return TextoPropio("no hay nada antes de la flecha", "nothing before the arrow");
    case FalloLectura::SinProductos:
        return TextoPropio("no hay nada tras la flecha", "nothing after the arrow");
    case FalloLectura::EspecieVacia:
        return TextoPropio("falta una especie", "a species is missing");
    case FalloLectura::SimboloDesconocido:
        return TextoPropio("«%1» no es símbolo de ningún elemento", "«%1» is no element's symbol")
            .arg(e.texto);
    case FalloLectura::CorcheteSinCerrar:
        return TextoPropio("«%1» no se cierra", "«%1» is never closed").arg(e.texto);
    case FalloLectura::CorcheteSinAbrir:
        return TextoPropio("«%1» no cierra nada", "«%1» closes nothing").arg(e.texto);
    case FalloLectura::CorcheteDistinto:
        return TextoPropio("«%1» no es el cierre del paréntesis abierto",
                           "«%1» does not close the bracket opened")
            .arg(e.texto);
    case FalloLectura::GrupoVacio:
        return TextoPropio("paréntesis vacíos", "empty brackets");
    case FalloLectura::CargaNoValida:
        return TextoPropio("«%1» no es una carga: lleva su signo, como ^3+ o ^-",
                           "«%1» is no charge: it takes its sign, as in ^3+ or ^-")
            .arg(e.texto);
    case FalloLectura::CargaSinCircunflejo:
        return TextoPropio("«%1»: una carga va tras ^, como en Na^+ o Cl^-",
                           "«%1»: a charge goes after ^, as in Na^+ or Cl^-")
            .arg(e.texto);
    case FalloLectura::NadaTrasPunto:
        return TextoPropio("falta la fórmula tras «%1»", "no formula after «%1»").arg(e.texto);
    case FalloLectura::Caracter:
        return TextoPropio("no se esperaba «%1»", "«%1» was not expected").arg(e.texto);
    case FalloLectura::Coeficiente:
        return TextoPropio("el coeficiente «%1» no es mayor que 0",
                           "the coefficient «%1» is not greater than 0")
            .arg(e.texto);
    }
    return {};
}

QString Mayuscula(QString texto) {
    // Only the first character is raised. Because this runs after the place prefix is joined,
    // either the prefix or the description begins with a capital.
    if (!texto.isEmpty()) texto[0] = texto[0].toUpper();
    return texto;
}

// Lists the flagged species whose coefficient passes cual, each through the message pattern,
// joined by "; ". An empty coeficientes lists every flagged species. Otherwise coeficientes is
// indexed by species number and must cover every index in especies.
QString Lista(const Ecuacion& ecuacion, const std::vector<int>& especies, bool (*cual)(const Racional&),
              const std::vector<Racional>& coeficientes, const char* espanol, const char* ingles) {
    QStringList partes;
    for (int j : especies)
        if (coeficientes.empty() || cual(coeficientes[j]))
            partes << TextoPropio(espanol, ingles).arg(ecuacion.especies[j].formula);
    return partes.join(QStringLiteral("; "));
}

} // namespace

QString NombreFila(qint16 numero) {
    // Row 0 of a balance count is the charge; any other row is the element with that number.
    return numero == 0 ? TextoPropio("carga", "charge") : TablaElementos[numero].Simbolo;
}

QString TextoCifras(double valor, int cifras) {
    // Rounded to the significant digits first, then read back as a number for TextoNumero;
    // 0.0123456 with 3 digits becomes 0.0123.
    return TextoNumero(QString::number(valor, 'g', cifras).toDouble());
}

QString TextoDecimales(double valor, int decimales) {
    // QString::number writes "." for the decimal point, and it is swapped for the separator in
    // use; 2.5 with 2 decimals shows as "2,50" where the separator is a comma.
    return QString::number(valor, 'f', decimales).replace(QLatin1Char('.'), SeparadorDecimal);
}

QString TextoRacional(const Racional& valor) {
    const Entero d = boost::multiprecision::denominator(valor);
    const QString n = Texto(boost::multiprecision::numerator(valor));
    // Example: 3/2 gives "3/2" and 4/1 gives "4".
    return d == 1 ? n : n + QLatin1Char('/') + Texto(d);
}

QString TextoReaccion(const Ecuacion& ecuacion, const std::vector<Racional>& coeficientes) {
    QStringList lados[2];
    for (size_t j = 0; j < ecuacion.especies.size(); ++j) {
        // Every species is indexed here, so coeficientes must be at least as long as the species
        // list. Sides follow the same rule as the equations window, but the arrow is " -> ".
        const Racional& c = coeficientes[j];
        if (c == 0) continue;
        const Especie& e = ecuacion.especies[j];
        const QString valor = TextoRacional(abs(c));
        lados[e.producto == (c > 0) ? 1 : 0]
            << (valor == QLatin1String("1") ? e.formula : valor + QLatin1Char(' ') + e.formula);
    }
    return lados[0].join(QStringLiteral(" + ")) + QStringLiteral(" -> ") +
           lados[1].join(QStringLiteral(" + "));
}

QString TextoReaccion(const Ecuacion& ecuacion, const std::vector<Entero>& coeficientes) {
    std::vector<Racional> r;
    for (const Entero& x : coeficientes)
        r.emplace_back(x);
    return TextoReaccion(ecuacion, r);
}

QString MensajeLectura(const ErrorLectura& error) {
    QString lugar;
    // Species and character when the fault lies in a species, the character alone otherwise, and
    // nothing when posicion is -1. Characters are counted from 1.
    if (error.especie > 0 && error.posicion >= 0)
        lugar = TextoPropio("especie %1, carácter %2: ", "species %1, character %2: ")
                    .arg(error.especie)
                    .arg(error.posicion + 1);
    else if (error.posicion >= 0)
        lugar = TextoPropio("carácter %1: ", "character %1: ").arg(error.posicion + 1);
    return Mayuscula(lugar + Descripcion(error));
}

QString MensajeCantidad(const ErrorCantidad& error) {
    QString texto;
    switch (error.tipo) {
    case FalloCantidad::Ninguno:
        return {};
    case FalloCantidad::Formula:
        // A formula fault already carries its own place, so no character prefix is added.
        return MensajeLectura(error.lectura);
    case FalloCantidad::Numero:
        texto = TextoPropio("una cantidad empieza por un número mayor que 0",
                            "an amount begins with a number greater than 0");
        break;
    case FalloCantidad::Unidad:
        texto = TextoPropio("«%1» no es una unidad: g, mg, kg, mol o mmol, y un espacio",
                            "«%1» is no unit: g, mg, kg, mol or mmol, and a space")
                    .arg(error.texto);
        break;
    case FalloCantidad::Ausente:
        texto = TextoPropio("%1 no está en la ecuación", "%1 is not in the equation").arg(error.texto);
        break;
    case FalloCantidad::Ninguna:
        texto =
            TextoPropio("falta alguna cantidad, como «10 g C3H8»", "no amount given, such as «10 g C3H8»");
        break;
    case FalloCantidad::Repetida:
        texto = TextoPropio("%1 tiene dos cantidades", "%1 is given twice").arg(error.texto);
        break;
    case FalloCantidad::Mezcla:
        texto = TextoPropio("dé cantidades de reactivos o de productos, no de ambos",
                            "give amounts of reactants or of products, not of both");
        break;
    case FalloCantidad::SinEquilibrar:
        texto = TextoPropio("la ecuación no está ajustada", "the equation is not balanced");
        break;
    }
    if (error.posicion >= 0)
        texto = TextoPropio("carácter %1: ", "character %1: ").arg(error.posicion + 1) + texto;
    return Mayuscula(texto);
}

QString MensajeEmpirica(const Empirica& empirica) {
    const ErrorEmpirica& error = empirica.error;
    QString texto;
    switch (error.tipo) {
    case FalloEmpirica::Ninguno:
        return {};
    case FalloEmpirica::Vacia:
        texto = TextoPropio("escriba cada símbolo con su porcentaje, como «C 40 H 6.71 O 53.29»",
                            "write each symbol with its percentage, as in «C 40 H 6.71 O 53.29»");
        break;
    case FalloEmpirica::LineaLarga:
        texto = TextoPropio("la línea tiene %1 caracteres, más de los %2 admitidos",
                            "the line has %1 characters, more than the %2 allowed")
                    .arg(error.texto)
                    .arg(kLargoMaximoEcuacion);
        break;
    case FalloEmpirica::Simbolo:
        texto = TextoPropio("«%1» no es el símbolo de un elemento", "«%1» is not one element's symbol")
                    .arg(error.texto);
        break;
    case FalloEmpirica::Numero:
        texto = TextoPropio("falta el porcentaje de %1", "%1 has no percentage").arg(error.texto);
        break;
    case FalloEmpirica::Repetido:
        texto = TextoPropio("%1 aparece dos veces", "%1 is given twice").arg(error.texto);
        break;
    case FalloEmpirica::NoPositivo:
        texto = TextoPropio("«%1» no es mayor que 0", "«%1» is not greater than 0").arg(error.texto);
        break;
    case FalloEmpirica::SinRazon: {
        QStringList razones;
        for (const ParteEmpirica& p : empirica.partes)
            razones << TablaElementos[p.numero].Simbolo + QLatin1Char(' ') + TextoDecimales(p.razon, 3);
        texto = TextoPropio("ningún múltiplo hasta %1 acerca a números enteros las razones %2",
                            "no multiple up to %1 brings the ratios %2 near whole numbers")
                    .arg(kMultiplicadorMaximo)
                    .arg(razones.join(QStringLiteral(", ")));
        break;
    }
    }
    if (error.posicion >= 0)
        texto = TextoPropio("carácter %1: ", "character %1: ").arg(error.posicion + 1) + texto;
    return Mayuscula(texto);
}

QString MensajeEquilibrio(const Ecuacion& ecuacion, const Equilibrio& eq) {
    const auto cero = [](const Racional& c) { return c == 0; };
    const auto negativo = [](const Racional& c) { return c < 0; };
    switch (eq.resultado) {
    case ResultadoEquilibrio::Equilibrada:
    case ResultadoEquilibrio::Confirmada:
        return {};
    case ResultadoEquilibrio::Desequilibrada: {
        QStringList cuentas;
        for (const Recuento& r : eq.recuentos)
            cuentas << QStringLiteral("%1 %2 %3 %4")
                           .arg(NombreFila(r.numero), TextoRacional(r.izquierda),
                                r.izquierda == r.derecha ? QStringLiteral("=") : QStringLiteral("\u2260"),
                                TextoRacional(r.derecha));
        return TextoPropio("No está ajustada así: %1", "Not balanced as written: %1")
            .arg(cuentas.join(QStringLiteral(", ")));
    }
    case ResultadoEquilibrio::Imposible: {
        QString texto = TextoPropio("No se puede ajustar", "Cannot be balanced");
        // elemento 0 is the charge; a negative elemento adds no detail.
        if (eq.elemento == 0)
            texto += TextoPropio(": la carga no cuadra", ": the charge does not balance");
        else if (eq.elemento > 0)
            texto += TextoPropio(": %1 no cuadra", ": %1 does not balance").arg(NombreFila(eq.elemento));
        return texto;
    }
    case ResultadoEquilibrio::NoParticipa:
    case ResultadoEquilibrio::LadoContrario: {
        QStringList partes;
        partes << Lista(ecuacion, eq.senaladas, cero, eq.coeficientes,
                        "%1 no toma parte (su coeficiente es 0)", "%1 takes no part (its coefficient is 0)")
               << Lista(ecuacion, eq.senaladas, negativo, eq.coeficientes,
                        "%1 está al otro lado de la flecha", "%1 stands on the wrong side of the arrow");
        // A list with no species comes back empty and is removed, so no stray "; " appears.
        partes.removeAll(QString());
        return partes.join(QStringLiteral("; "));
    }
    case ResultadoEquilibrio::Varias: {
        QStringList reacciones;
        for (const auto& r : eq.reacciones)
            reacciones << TextoReaccion(ecuacion, r);
        QString texto =
            TextoPropio("Hay más de una solución independiente: %1", "More than one independent solution: %1")
                .arg(reacciones.join(QStringLiteral("; ")));
        // A non-empty coeficientes is shown as the proposal; propuestaMinima chooses the wording,
        // least sum or least sum found.
        if (!eq.coeficientes.empty()) {
            texto += (eq.propuestaMinima
                          ? TextoPropio(". Con todos los coeficientes positivos y la menor suma: %1",
                                        ". With every coefficient positive and the least sum: %1")
                          : TextoPropio(". Con todos los coeficientes positivos (la menor suma hallada): %1",
                                        ". With every coefficient positive (the least sum found): %1"))
                         .arg(TextoReaccion(ecuacion, eq.coeficientes));
            texto +=
                TextoPropio(" (escriba un coeficiente para elegir otra)", " (write a coefficient to choose)");
        } else {
            texto += TextoPropio(". Ninguna tiene todos los coeficientes positivos",
                                 ". None has every coefficient positive");
            const QString nada =
                Lista(ecuacion, eq.senaladas, cero, {}, "%1 no toma parte", "%1 takes no part");
            if (!nada.isEmpty()) texto += QStringLiteral(": ") + nada;
        }
        return texto;
    }
    case ResultadoEquilibrio::Compleja:
        return TextoPropio("Demasiado grande para ajustarla en menos de un segundo",
                           "Too large to balance within a second");
    }
    return {};
}

} // namespace corvane
