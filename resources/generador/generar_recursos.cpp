// Draws the button pictures, the hand cursor, the maker's logo, the splash pictures and the program icon,
// and, given a second folder, the program icon in the sizes of the desktop's icon theme with a scalable copy.
// Every picture is drawn from shapes, so the same run always gives the same files.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

QString carpeta;

bool Guardar(const QImage& imagen, const QString& nombre) {
    const QString ruta = QDir(carpeta).filePath(nombre);
    if (imagen.save(ruta)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(ruta));
    return false;
}

QImage Lienzo(int ancho, int alto) {
    QImage imagen(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    return imagen;
}

struct EstiloBoton {
    QColor arriba, abajo, borde, brillo;
};

// A rounded button face: a soft vertical gradient, a light line under the top edge and a one-pixel border.
QImage Boton(const EstiloBoton& e) {
    QImage imagen = Lienzo(116, 28);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF caja(0.5, 0.5, 115, 27);
    QLinearGradient degradado(0, 0, 0, 28);
    degradado.setColorAt(0, e.arriba);
    degradado.setColorAt(1, e.abajo);
    p.setPen(QPen(e.borde, 1));
    p.setBrush(degradado);
    p.drawRoundedRect(caja, 6, 6);
    p.setPen(QPen(e.brillo, 1));
    p.drawLine(QPointF(6, 1.5), QPointF(110, 1.5));
    return imagen;
}

// A pointing hand, white with a dark outline; the tip of the index finger is at (7, 1).
QImage Mano() {
    QImage imagen = Lienzo(32, 32);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath mano;
    mano.addRoundedRect(QRectF(4.5, 0.5, 5, 17), 2.5, 2.5);    // index finger
    mano.addRoundedRect(QRectF(9.5, 8.5, 5, 10), 2.5, 2.5);    // middle finger
    mano.addRoundedRect(QRectF(14.5, 9.5, 5, 10), 2.5, 2.5);   // ring finger
    mano.addRoundedRect(QRectF(19.5, 11.5, 4.5, 9), 2.2, 2.2); // little finger
    mano.addRoundedRect(QRectF(4.5, 13.5, 19.5, 14), 4, 4);    // palm
    QPainterPath pulgar;
    pulgar.moveTo(5, 23);
    pulgar.lineTo(1.5, 17.5);
    pulgar.quadTo(0.5, 14.5, 3.5, 15);
    pulgar.lineTo(7, 18);
    mano = mano.united(pulgar).simplified();
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(Qt::white);
    p.drawPath(mano);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (double x : {9.5, 14.5, 19.5})
        p.drawLine(QPointF(x, 14), QPointF(x, 18));
    return imagen;
}

// The table's character colours, used by the pictures that show a periodic table.
const QColor kVerde(65, 254, 65), kAmarillo(254, 225, 68), kRojo(255, 102, 102), kAzul(117, 175, 255);

QColor ColorTipo(char tipo) {
    return tipo == 'S' ? kAmarillo : tipo == 'N' ? kRojo : tipo == 'G' ? kAzul : kVerde;
}

struct Celda {
    QRectF caja;
    QColor color;
};

// A table drawn on a grid: one string per row, a letter per column (M metal, S semimetal, N non-metal, G
// noble gas, "." empty), then `filasF` rows of `anchoF` cells starting half a column in from `columnaF`.
struct Rejilla {
    std::vector<const char*> filas;
    int filasF, anchoF;
    double columnaF;
};

// The long-form table with its 18 groups and the lanthanide and actinide rows.
const Rejilla kTablaCompleta{{"N................G", "MM..........SNNNNG", "MM..........MSNNNG",
                              "MMMMMMMMMMMMMSSNNG", "MMMMMMMMMMMMMMSSNG", "MMMMMMMMMMMMMMMSSG",
                              "MMMMMMMMMMMMMMMM.."},
                             2,
                             15,
                             2};

// The same shape with the transition metals and the p block narrowed, for icons of a few pixels.
const Rejilla kTablaReducida{{"N.....G", "MM..SNG", "MM..MSG", "MMMMMSG", "MMMMMMG", "MMMMMM."}, 1, 4, 2};

// Cells of `rejilla` centred in `area`, each coloured by its character as the main window colours it.
// Whole-pixel cells keep small pictures crisp; cells get a gap only where there is room for one.
std::vector<Celda> CeldasTabla(const QRectF& area, const Rejilla& rejilla) {
    const int columnas = static_cast<int>(std::strlen(rejilla.filas.front()));
    const double alto = rejilla.filas.size() + 0.5 + rejilla.filasF;
    const int paso = std::max(1, static_cast<int>(std::min(area.width() / columnas, area.height() / alto)));
    const int hueco = paso >= 4 ? std::max(1, paso / 8) : 0;
    const double izquierda = std::floor(area.center().x() - columnas / 2.0 * paso);
    const double arriba = std::floor(area.center().y() - alto / 2.0 * paso);
    std::vector<Celda> celdas;
    auto celda = [&](double col, double fila, const QColor& color) {
        celdas.push_back({QRectF(izquierda + std::floor(col * paso), arriba + std::floor(fila * paso),
                                 paso - hueco, paso - hueco),
                          color});
    };
    for (std::size_t fila = 0; fila < rejilla.filas.size(); ++fila)
        for (int col = 0; col < columnas; ++col) {
            const char tipo = rejilla.filas[fila][col];
            if (tipo != '.') celda(col, static_cast<double>(fila), ColorTipo(tipo));
        }
    for (int fila = 0; fila < rejilla.filasF; ++fila)
        for (int col = 0; col < rejilla.anchoF; ++col)
            celda(rejilla.columnaF + col + 0.5, rejilla.filas.size() + 0.5 + fila, kVerde.darker(112));
    return celdas;
}

// A small long-form periodic table; the two rows below are the lanthanides and actinides.
void DibujarTabla(QPainter& p, const QRectF& area, const Rejilla& rejilla = kTablaCompleta) {
    for (const Celda& c : CeldasTabla(area, rejilla))
        p.fillRect(c.caja, c.color);
}

QImage ImagenTabla(int lado) {
    QImage imagen = Lienzo(lado, lado);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    const double margen = lado / 16.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(QRectF(0.5, lado * 0.14, lado - 1, lado * 0.72), lado / 10.0, lado / 10.0);
    DibujarTabla(p, QRectF(margen, lado * 0.18, lado - 2 * margen, lado * 0.64));
    return imagen;
}

QImage ImagenCalculadora(int lado) {
    QImage imagen = Lienzo(lado, lado);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cuerpo(lado * 0.18, lado * 0.04, lado * 0.64, lado * 0.92);
    QLinearGradient degradado(cuerpo.topLeft(), cuerpo.bottomRight());
    degradado.setColorAt(0, QColor(92, 104, 120));
    degradado.setColorAt(1, QColor(52, 60, 72));
    p.setPen(QPen(QColor(40, 44, 52), 1));
    p.setBrush(degradado);
    p.drawRoundedRect(cuerpo, lado / 12.0, lado / 12.0);
    const QRectF pantalla(cuerpo.left() + lado * 0.07, cuerpo.top() + lado * 0.07,
                          cuerpo.width() - lado * 0.14, lado * 0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 230, 200));
    p.drawRoundedRect(pantalla, 2, 2);
    const double tecla = (cuerpo.width() - lado * 0.14) / 4.0;
    for (int fila = 0; fila < 4; ++fila)
        for (int col = 0; col < 4; ++col) {
            const QColor color = col == 3 ? QColor(255, 131, 6) : QColor(236, 238, 242);
            p.setBrush(color);
            p.drawRoundedRect(QRectF(pantalla.left() + col * tecla + 1,
                                     pantalla.bottom() + lado * 0.06 + fila * tecla * 0.95, tecla - 2,
                                     tecla * 0.95 - 2),
                              1.5, 1.5);
        }
    return imagen;
}

// The maker's logo: a quill whose vane is striped in the table's colours, over a white card.
QImage Logo() {
    QImage imagen(127, 52, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath pluma;
    pluma.moveTo(14, 46);
    pluma.cubicTo(30, 20, 70, 4, 118, 6);
    pluma.cubicTo(96, 16, 70, 34, 36, 40);
    pluma.cubicTo(28, 42, 20, 44, 14, 46);
    QLinearGradient franjas(14, 46, 118, 6);
    const QColor colores[] = {kAzul, kVerde, kAmarillo, QColor(255, 131, 6), kRojo};
    for (int i = 0; i < 5; ++i) {
        franjas.setColorAt(i / 5.0 + 0.001, colores[i]);
        franjas.setColorAt((i + 1) / 5.0 - 0.001, colores[i]);
    }
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(franjas);
    p.drawPath(pluma);
    p.setPen(QPen(QColor(60, 60, 60), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 50), QPointF(110, 8));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    for (int i = 1; i < 8; ++i) {
        const double x = 20 + i * 11;
        p.drawLine(QPointF(x, 46 - (x - 6) * 0.404), QPointF(x + 8, 46 - (x - 6) * 0.404 - 10));
    }
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    p.drawLine(QPointF(2, 51), QPointF(7, 49));
    return imagen;
}

// The program icon: the table on a light-yellow card. Below 48 pixels the full table would blur, so the card
// fills the square and carries the narrowed table.
QRectF CartaIcono(int lado) {
    return lado >= 48 ? QRectF(0.5, 0.5 + lado * 0.12, lado - 1, lado * 0.76 - 1)
                      : QRectF(0.5, 0.5, lado - 1, lado - 1);
}

std::vector<Celda> CeldasIcono(int lado) {
    if (lado >= 48)
        return CeldasTabla(QRectF(lado * 0.08, lado * 0.2, lado * 0.84, lado * 0.6), kTablaCompleta);
    const double margen = lado >= 24 ? lado / 12.0 : 0;
    return CeldasTabla(QRectF(margen, margen, lado - 2 * margen, lado - 2 * margen), kTablaReducida);
}

const QColor kBordeCarta(190, 190, 190), kFondoCarta(255, 255, 165);

QImage Icono(int lado) {
    QImage imagen = Lienzo(lado, lado);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBordeCarta, 1));
    p.setBrush(kFondoCarta);
    p.drawRoundedRect(CartaIcono(lado), lado / 8.0, lado / 8.0);
    for (const Celda& c : CeldasIcono(lado))
        p.fillRect(c.caja, c.color);
    return imagen;
}

// The same icon as shapes: the 256-pixel drawing, which scales cleanly.
QByteArray IconoSvg() {
    const int lado = 256;
    const auto n = [](double v) { return QByteArray::number(v, 'g', 6); };
    const QRectF carta = CartaIcono(lado);
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
        "  <title>Corvane</title>\n";
    svg += "  <rect x=\"" + n(carta.x()) + "\" y=\"" + n(carta.y()) + "\" width=\"" + n(carta.width()) +
           "\" height=\"" + n(carta.height()) + "\" rx=\"" + n(lado / 8.0) + "\" fill=\"" +
           kFondoCarta.name().toLatin1() + "\" stroke=\"" + kBordeCarta.name().toLatin1() + "\"/>\n";
    for (const Celda& c : CeldasIcono(lado))
        svg += "  <rect x=\"" + n(c.caja.x()) + "\" y=\"" + n(c.caja.y()) + "\" width=\"" +
               n(c.caja.width()) + "\" height=\"" + n(c.caja.height()) + "\" fill=\"" +
               c.color.name().toLatin1() + "\"/>\n";
    return svg + "</svg>\n";
}

bool GuardarTexto(const QByteArray& texto, const QString& ruta) {
    QFile archivo(ruta);
    if (archivo.open(QIODevice::WriteOnly) && archivo.write(texto) == texto.size()) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(ruta));
    return false;
}

// The icons of the desktop's icon theme, in the sizes it looks for, and the scalable one.
bool GuardarIconosTema(const QString& destino) {
    bool bien = true;
    for (int lado : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString subcarpeta = QStringLiteral("%1x%1").arg(lado);
        QDir(destino).mkpath(subcarpeta);
        bien &= Icono(lado).save(QDir(destino).filePath(subcarpeta + QStringLiteral("/corvane.png")));
    }
    QDir(destino).mkpath(QStringLiteral("scalable"));
    return bien && GuardarTexto(IconoSvg(), QDir(destino).filePath(QStringLiteral("scalable/corvane.svg")));
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString r = QStringLiteral("recursos/");
    QDir(carpeta).mkpath(QStringLiteral("recursos"));
    bool bien = true;
    bien &= Guardar(
        Boton({QColor(252, 252, 252), QColor(214, 218, 224), QColor(140, 148, 158), QColor(255, 255, 255)}),
        r + "boton_normal_off.png");
    bien &= Guardar(
        Boton({QColor(255, 248, 226), QColor(255, 208, 128), QColor(224, 128, 0), QColor(255, 255, 240)}),
        r + "boton_normal_onn.png");
    bien &= Guardar(
        Boton({QColor(236, 250, 236), QColor(170, 226, 170), QColor(70, 150, 70), QColor(255, 255, 255)}),
        r + "boton_destacado_off.png");
    bien &= Guardar(
        Boton({QColor(246, 255, 236), QColor(120, 220, 100), QColor(40, 140, 30), QColor(255, 255, 240)}),
        r + "boton_destacado_onn.png");
    bien &= Guardar(Mano(), r + "CURMANO.png");
    bien &= Guardar(Logo(), r + "LOGOQUILLMARA.png");
    bien &= Guardar(ImagenTabla(48), r + "SPLASHTABLA.png");
    bien &= Guardar(ImagenCalculadora(48), r + "SPLASHCALCULADORA.png");
    bien &= Guardar(Icono(32), r + "corvane.ico");
    // The windows' icon: window lists and switchers show it at 64 px at most, and every window shown sends
    // each of its pictures to the window system. Menus and launchers take the theme's icons.
    bien &= Guardar(Icono(64), r + "corvane.png");
    if (argc > 2) bien &= GuardarIconosTema(QString::fromLocal8Bit(argv[2]));
    return bien ? 0 : 1;
}
