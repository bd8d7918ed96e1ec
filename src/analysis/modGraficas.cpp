/*
 * Builds the graph model from the element table, in this order: ReunirDatosGrafica fills
 * PuntosGrafica and the extremes, and OrdenarPuntos sorts the points by X. Then CalcularEjes sets
 * the plotting size and axis texts, and CalcularPosiciones turns values into layout positions
 * stored as text. PrepararGrafica runs these steps in sequence. The results live in globals that
 * the drawing and pointer readouts read. The "grafica" entry clears them and fingerprints them
 * through Huella. Readouts search the stored positions from the last point down.
 */
#include "analysis/modGraficas.h"

#include "analysis/OrdenSeleccion.h"
#include "core/LeerNumero.h"
#include "core/RestablecerEstado.h"
#include "core/modValores.h"
#include "table/modColores.h"

#include <cmath>
#include <functional>

namespace corvane {

// Index i here pairs with kPropiedadesEjes[i], so the two arrays must keep the same order.
const std::array<EntradaEje, 11> EntradasEjes = {{
    {"Número atómico", 4, false},
    {"Grupo", 5, false},
    {"Ebullición", 12, true},
    {"Fusión", 13, true},
    {"Peso atómico", 10, true},
    {"Densidad", 11, true},
    {"Fecha", 8, false},
    {"Electronegatividad", 18, false},
    {"Radio covalente", 19, true},
    {"Radio atómico", 20, true},
    {"Radio iónico", 21, true},
}};

std::array<PuntoGrafica, MaximoElementos + 1> PuntosGrafica;
float MinimoX = 0, MaximoX = 0, MinimoY = 0, MaximoY = 0;
QString UnidadX, UnidadY;
qint16 AnchoGrafica = 0, AltoGrafica = 0;

namespace {

const PiezaEstado kGrafica(
    "grafica",
    [] {
        // The reset empties every point, extreme, unit and size.
        PuntosGrafica = {};
        MinimoX = MaximoX = MinimoY = MaximoY = 0;
        UnidadX.clear();
        UnidadY.clear();
        AnchoGrafica = AltoGrafica = 0;
    },
    [] {
        QStringList textos{UnidadX, UnidadY};
        for (const double v : {double(MinimoX), double(MaximoX), double(MinimoY), double(MaximoY),
                               double(AnchoGrafica), double(AltoGrafica)})
            textos << QString::number(v);
        // The fingerprint covers the whole array, including the unused slot 0.
        for (const PuntoGrafica& p : PuntosGrafica)
            textos << p.X << p.Y << p.PosX << p.PosY << p.Nombre << QString::number(p.Numero);
        return Huella(textos);
    });

constexpr Propiedad kPropiedadesEjes[] = {
    Propiedad::Numero,    Propiedad::Grupo,    Propiedad::Ebullicion, Propiedad::Fusion,
    Propiedad::Peso,      Propiedad::Densidad, Propiedad::Fecha,      Propiedad::Electronegatividad,
    Propiedad::Covalente, Propiedad::Atomico,  Propiedad::Ionico,
};

bool PosicionValida(int posicion) {
    return posicion >= 0 && posicion < int(EntradasEjes.size());
}

qint64 Redondear(double v) {
    return static_cast<qint64>(std::nearbyint(v));
}

// A single-precision value as text: up to seven significant digits, the user's separator, "1.5E+07" beyond.
QString TextoSencillo(float valor) {
    // Seven significant digits in 'g' form: 15000000 becomes "1.5e+07" and then "1.5E+07".
    QString texto = QString::number(static_cast<double>(valor), 'g', 7);
    texto.replace(QLatin1Char('e'), QLatin1Char('E'));
    texto.replace(QLatin1Char('.'), SeparadorDecimal);
    return texto;
}

// At most two decimals, none shown when they round away.
QString TextoDosDecimales(double valor) {
    // Trailing zeros and a bare point are dropped: 2.50 gives "2.5", 3.00 gives "3", and −0.001
    // gives "-0.00", which is trimmed to "-0" and then to "0".
    QString texto = QString::number(valor, 'f', 2);
    while (texto.endsWith(QLatin1Char('0')))
        texto.chop(1);
    if (texto.endsWith(QLatin1Char('.'))) texto.chop(1);
    if (texto == QLatin1String("-0")) texto = QStringLiteral("0");
    return texto.replace(QLatin1Char('.'), SeparadorDecimal);
}

void Ampliar(const QString& valor, float& minimo, float& maximo) {
    // Missing or unreadable values are skipped, so the extremes cover only the values present.
    if (valor == SinDato) return;
    const auto v = LeerSencillo(valor);
    if (!v) return;
    if (*v < minimo) minimo = *v;
    if (*v > maximo) maximo = *v;
}

QString EtiquetaY(int i, bool enteros) {
    // Level i of five equal steps: with MinimoY 0 and MaximoY 100, i = 2 gives 40.
    const float t = (MaximoY - MinimoY) / 5.0f * static_cast<float>(i) + MinimoY;
    QString texto = TextoSencillo(t);
    // Whole-number axes are rounded. Otherwise a fractional value is cut to two decimals, so
    // 33.33333 shows as "33.33".
    if (enteros) {
        texto = QString::number(Redondear(t));
    } else if (const auto leido = LeerDoble(texto); leido && *leido != std::nearbyint(*leido)) {
        texto = TextoDosDecimales(*leido);
    }
    return texto + UnidadY;
}

// Where a value lies between the extremes, 0 to 1; the middle when they are equal.
std::optional<double> Proporcion(const QString& valor, float minimo, float maximo) {
    if (valor == SinDato) return std::nullopt;
    const auto v = LeerDoble(valor);
    if (!v) return std::nullopt;
    // Equal extremes would divide by zero, so every value goes to the middle.
    if (maximo == minimo) return 0.5;
    return (*v - static_cast<double>(minimo)) / (static_cast<double>(maximo) - static_cast<double>(minimo));
}

Lectura Buscar(const std::function<bool(float posX, float posY)>& acierta) {
    // The search goes from the highest index down and returns the first hit.
    for (int i = NumeroElementos; i >= 1; --i) {
        const PuntoGrafica& p = PuntosGrafica[i];
        if (!TienePosicion(p)) continue;
        const auto posX = LeerSencillo(p.PosX);
        const auto posY = LeerSencillo(p.PosY);
        if (!posX || !posY || !acierta(*posX, *posY)) continue;
        return {p.X + UnidadX + QStringLiteral(" : ") + p.Nombre + QStringLiteral(" : ") + p.Y + UnidadY,
                p.Numero};
    }
    // The text shown when no point is hit.
    return {QStringLiteral(" : : "), 0};
}

} // namespace

bool EjeConEnteros(int posicion) {
    // Positions 0, 1 and 6: atomic number, group and date in EntradasEjes.
    return posicion == 0 || posicion == 1 || posicion == 6;
}

QString ValorEje(int n, int posicion) {
    if (!PosicionValida(posicion) || n < 1 || n > NumeroElementos) return SinDato;
    // Position 0 needs no table lookup: the element number is the value.
    if (posicion == 0) return QString::number(n);
    return ValorDe(TablaElementos[n], kPropiedadesEjes[posicion]);
}

QString UnidadEje(int posicion) {
    if (!PosicionValida(posicion) || !EntradasEjes[posicion].conUnidad) return {};
    return SufijoDe(kPropiedadesEjes[posicion]);
}

void ReunirDatosGrafica(int posicionX, int posicionY) {
    // Extremes start at ±1000000 so the first value present replaces them. If an axis has no
    // values, they stay crossed, with the minimum above the maximum.
    MaximoX = MaximoY = -1000000;
    MinimoX = MinimoY = 1000000;
    UnidadX = UnidadEje(posicionX);
    UnidadY = UnidadEje(posicionY);
    for (int i = 1; i <= NumeroElementos; ++i) {
        PuntoGrafica& p = PuntosGrafica[i];
        // Clears the positions left from the previous drawing. Element i sits at slot i until the
        // sort.
        p = PuntoGrafica{};
        p.Nombre = TablaElementos[i].Nombre;
        p.Numero = static_cast<qint16>(i);
        p.X = ValorEje(i, posicionX);
        p.Y = ValorEje(i, posicionY);
        Ampliar(p.X, MinimoX, MaximoX);
        Ampliar(p.Y, MinimoY, MaximoY);
    }
    OrdenarPuntos();
}

void OrdenarPuntos() {
    OrdenarPorSeleccion(PuntosGrafica, &PuntoGrafica::X, CentinelaNumero, MayorNumero);
}

EjesGrafica CalcularEjes(bool enteros, double anchoInterior, double altoInterior) {
    // For the graph window's 8580 this gives 8580 − 1370 − 300 = 6910. CalcularPosiciones needs
    // this width, so it must run afterwards.
    AnchoGrafica = static_cast<qint16>(Redondear(anchoInterior - kIzquierdaPuntos - 300));
    AltoGrafica = 3900;
    EjesGrafica ejes;
    for (int i = 0; i < 6; ++i) {
        ejes.etiquetasY[i] = EtiquetaY(i, enteros);
        // i = 0 gives 350 + 5 × 780 = 4250 at the bottom, and i = 5 gives 350 at the top.
        ejes.alturasY[i] = kArribaGrafica + (5 - i) * 780;
    }
    ejes.etiquetaMinimoX = TextoSencillo(MinimoX) + UnidadX;
    ejes.etiquetaMaximoX = TextoSencillo(MaximoX) + UnidadX;
    // For H 4665: 4665 − (4665 − 350 − 3900) / 3 = 4665 − 138.33 ≈ 4526.67.
    ejes.alturaEtiquetasX = altoInterior - (altoInterior - kArribaGrafica - AltoGrafica) / 3;
    if (MinimoY < 0 && MaximoY != MinimoY)
        ejes.ceroY = AltoGrafica + kArribaGrafica - Redondear(-MinimoY / (MaximoY - MinimoY) * AltoGrafica);
    // The X zero line counts from the Y axis (1300), not from where points start (1370).
    if (MinimoX < 0 && MaximoX != MinimoX)
        ejes.ceroX = Redondear(-MinimoX / (MaximoX - MinimoX) * AnchoGrafica) + kEjeY;
    return ejes;
}

void CalcularPosiciones() {
    for (int i = 1; i <= NumeroElementos; ++i) {
        PuntoGrafica& p = PuntosGrafica[i];
        const auto px = Proporcion(p.X, MinimoX, MaximoX);
        const auto py = Proporcion(p.Y, MinimoY, MaximoY);
        // A proportion of 0.5 with width 6910 gives 3455 + 1370 = 4825.
        p.PosX = px ? QString::number(Redondear(*px * AnchoGrafica + kIzquierdaPuntos)) : SinDato;
        // Y is flipped: proportion 0 gives 4250 at the bottom and 1 gives 350 at the top.
        p.PosY =
            py ? QString::number(Redondear((AltoGrafica + kArribaGrafica) - *py * AltoGrafica)) : SinDato;
    }
}

EjesGrafica PrepararGrafica(int posicionX, int posicionY, double anchoInterior, double altoInterior) {
    // The order matters: the axes need the extremes gathered here, and the positions need the
    // width CalcularEjes sets.
    ReunirDatosGrafica(posicionX, posicionY);
    EjesGrafica ejes = CalcularEjes(EjeConEnteros(posicionY), anchoInterior, altoInterior);
    CalcularPosiciones();
    return ejes;
}

bool TienePosicion(const PuntoGrafica& punto) {
    return punto.PosX != SinDato && punto.PosY != SinDato;
}

std::optional<ColorBola> BolaDeFondo(ColorRGB fondo) {
    if (fondo == ColorMetal) return ColorBola::Verde;
    if (fondo == ColorSemimetal) return ColorBola::Amarilla;
    if (fondo == ColorNoMetal) return ColorBola::Roja;
    if (fondo == ColorGasNoble) return ColorBola::Azul;
    return std::nullopt;
}

Lectura InfoPuntos(float x, float y, float b, float c) {
    // A box b to each side and c above and below the point.
    return Buscar(
        [=](float px, float py) { return px - b <= x && x <= px + b && py - c <= y && y <= py + c; });
}

Lectura InfoHistograma(float x, float d) {
    return Buscar([=](float px, float) { return px - d <= x && x <= px + d; });
}

Lectura InfoBarras(float x, float y, float d) {
    // Screen y grows downwards, so a hit lies between the bar's top py and the axis at 4250.
    return Buscar(
        [=](float px, float py) { return px - d <= x && x <= px + d && py <= y && y <= kAbajoGrafica; });
}

} // namespace corvane
