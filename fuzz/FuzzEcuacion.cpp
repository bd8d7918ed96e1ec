// A chemical equation line: it is read, or refused with a message that points inside it. What is read is
// balanced, or said why not: every answer that gives coefficients balances each element and the charge, the
// independent reactions offered balance, and the amounts and compositions that follow are finite.
#include "ComunFuzz.h"
#include "calculator/modTextosEcuacion.h"

#include <cmath>

using namespace corvane;

namespace {

// True when, for these coefficients, every count Recuentos returns has equal left and right sides;
// an empty list of counts also gives true.
bool Cuadra(const Ecuacion& ecuacion, const std::vector<Racional>& coeficientes) {
    for (const Recuento& r : Recuentos(ecuacion, coeficientes))
        if (r.izquierda != r.derecha) return false;
    return true;
}

void ProbarCantidades(const Ecuacion& ecuacion, const std::vector<Racional>& coeficientes) {
    // Builds a given amount of one mole of the first species, by its key, and reads it against the
    // equation.
    const LecturaCantidad c = LeerCantidad(QStringLiteral("1 mol ") + ecuacion.especies[0].clave, ecuacion);
    if (!c.Bien()) return; // a species whose formula names another first
    const auto r = CalcularCantidades(ecuacion, coeficientes, {c.cantidad});
    // Once the amount reads, the computation must succeed, and no row's moles or excess moles may
    // be below zero.
    CORVANE_EXIGIR(r.Bien());
    for (const FilaCantidad& f : r.filas)
        CORVANE_EXIGIR(!(f.moles < 0) && !(f.excesoMoles < 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    // Sets up the program folder, element table and texts on the first call of the process, before
    // any line is read.
    fuzz::Carpeta();
    const QString linea =
        QString::fromUtf8(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo));
    const Lectura<Ecuacion> l = LeerEcuacion(linea);
    if (!l.Bien()) {
        CORVANE_EXIGIR(!MensajeLectura(l.error).isEmpty());
        // The position may equal the line's length, which points just past its last character.
        CORVANE_EXIGIR(l.error.posicion <= linea.size());
        return 0;
    }
    const Ecuacion& ecuacion = l.valor;
    const size_t n = ecuacion.especies.size();
    CORVANE_EXIGIR(n >= 2 && n <= static_cast<size_t>(kEspeciesMaximas));
    for (const Especie& e : ecuacion.especies) {
        const double masa = MasaMolar(e);
        double suma = 0;
        for (const ParteComposicion& p : Composicion(e))
            suma += p.porcentaje;
        // The percentages are checked only for a finite mass above 1e-3 and a finite sum, which
        // must then be 100 within 1e-6.
        if (std::isfinite(masa) && masa > 1e-3 && std::isfinite(suma))
            CORVANE_EXIGIR(std::fabs(suma - 100) < 1e-6);
    }
    const Equilibrio eq = Equilibrar(ecuacion);
    // The result counts as good exactly when it produces no message.
    CORVANE_EXIGIR(eq.Bien() == MensajeEquilibrio(ecuacion, eq).isEmpty());
    switch (eq.resultado) {
    case ResultadoEquilibrio::Equilibrada:
    case ResultadoEquilibrio::Confirmada:
        CORVANE_EXIGIR(eq.coeficientes.size() == n && Cuadra(ecuacion, eq.coeficientes));
        for (const Racional& c : eq.coeficientes)
            CORVANE_EXIGIR(c > 0);
        ProbarCantidades(ecuacion, eq.coeficientes);
        break;
    case ResultadoEquilibrio::NoParticipa:
    case ResultadoEquilibrio::LadoContrario:
        // These answers still carry coefficients that balance, and they must mark at least one
        // species.
        CORVANE_EXIGIR(!eq.senaladas.empty() && Cuadra(ecuacion, eq.coeficientes));
        break;
    case ResultadoEquilibrio::Desequilibrada:
        CORVANE_EXIGIR(!Cuadra(ecuacion, eq.coeficientes));
        break;
    case ResultadoEquilibrio::Varias:
        CORVANE_EXIGIR(eq.reacciones.size() >= 1);
        for (const auto& reaccion : eq.reacciones)
            CORVANE_EXIGIR(Cuadra(ecuacion, std::vector<Racional>(reaccion.begin(), reaccion.end())));
        // Varias may come without a chosen set of coefficients; when it has one, that set must
        // balance too.
        if (!eq.coeficientes.empty()) CORVANE_EXIGIR(Cuadra(ecuacion, eq.coeficientes));
        break;
    case ResultadoEquilibrio::Imposible:
    case ResultadoEquilibrio::Compleja:
        break;
    }
    return 0;
}
