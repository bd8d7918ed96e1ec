/*
 * Makes the logo box, which fades from a grey, lightened copy of the logo to its colour while the
 * pointer is on it, and the image arithmetic for both pictures. Each free function finds the box
 * again by its object name among the window's direct children, so all of them act on the box
 * MostrarLogo put there. A pointer move over the box calls AnimarLogo; a timer then calls Paso at
 * each pause, raising the level while the pointer is on the box and lowering it otherwise, until
 * the level falls below zero. A left click inside the box shows the registered about window.
 */
#include "credits/modQuillmara.h"

#include "framework/modNombresAccesibles.h"
#include "framework/modRecursos.h"
#include "framework/modUnidades.h"
#include "framework/modVentanas.h"
#include "languages/DatosAutor.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>

namespace corvane {

namespace {

const QString kNombreCaja = QStringLiteral("picQuillmara");
constexpr int kBlancura = 76; // 30 % of 255, remainder dropped

// The box keeps the colour and grey pictures; the fade is stepped by a timer, so the window stays responsive
// and a close in the middle cannot leave a loop running on a deleted box.
class CajaLogo : public QLabel {
public:
    explicit CajaLogo(QWidget* ventana) : QLabel(ventana) {
        setObjectName(kNombreCaja);
        setCursor(CursorMano());
        setMouseTracking(true);
        NombrarLogo(this);
        color_ = Recurso(QStringLiteral("LOGOQUILLMARA")).toImage().convertToFormat(QImage::Format_RGB32);
        gris_ = LogoGris(color_);
        setPixmap(QPixmap::fromImage(gris_));
        reloj_.setSingleShot(false);
        connect(&reloj_, &QTimer::timeout, this, [this] { Paso(); });
    }

    void Animar(int paso, double pausa) {
        // A fade in progress (level 0..100) is left as it is, so repeated pointer moves do not
        // restart it.
        if (nivel_ >= 0) return;
        nivel_ = 0;
        paso_ = paso;
        // The pause is in seconds: 0.1 gives a 100 ms interval.
        reloj_.setInterval(static_cast<int>(std::lround(pausa * 1000)));
        // The first step runs at once; the timer starts only if that step did not end the fade, as
        // when the pointer has already left (0 - 25 < 0).
        Paso();
        if (nivel_ >= 0) reloj_.start();
    }

    int Nivel() const { return nivel_; }

protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        // Every move over the box asks for a fade; Animar ignores it while one runs.
        AnimarLogo(parentWidget(), 25, 0.1);
        QLabel::mouseMoveEvent(e);
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        QLabel::mouseReleaseEvent(e);
        if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint())) return;
        if (QWidget* acerca = Ventanas().frmAcercaDe) {
            acerca->show();
            acerca->raise();
            acerca->activateWindow();
        }
    }

private:
    void Paso() {
        // widgetAt takes the topmost widget under the pointer, so a window covering the box counts
        // as the pointer being off it.
        const bool encima = QApplication::widgetAt(QCursor::pos()) == this;
        nivel_ += encima ? paso_ : -paso_;
        if (nivel_ < 0) {
            nivel_ = -1;
            reloj_.stop();
            return;
        }
        // At 100 the level holds and the picture is not redrawn; the timer keeps running so the
        // level can fall once the pointer leaves.
        if (nivel_ > 100) {
            nivel_ = 100;
            return;
        }
        setPixmap(QPixmap::fromImage(LogoMezcla(color_, gris_, nivel_)));
    }

    QImage color_;
    QImage gris_;
    QTimer reloj_;
    int nivel_ = -1;
    int paso_ = 25;
};

// Only direct children named "picQuillmara", and only a CajaLogo: a plain QLabel of that name
// gives null.
CajaLogo* Caja(QWidget* ventana) {
    return ventana
               ? dynamic_cast<CajaLogo*>(ventana->findChild<QLabel*>(kNombreCaja, Qt::FindDirectChildrenOnly))
               : nullptr;
}

int Redondear(double v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

QImage LogoGris(const QImage& color) {
    QImage gris = color.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < gris.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(gris.scanLine(y));
        for (int x = 0; x < gris.width(); ++x) {
            // Red 200, green 100, blue 0 give g = 100 and v = 155 / 255 * 76 + 100 = 146.2, which
            // rounds to 146.
            const int g = (qBlue(fila[x]) + qGreen(fila[x]) + qRed(fila[x])) / 3;
            const int v = Redondear((255.0 - g) / 255.0 * kBlancura + g);
            fila[x] = qRgb(v, v, v);
        }
    }
    return gris;
}

QImage LogoMezcla(const QImage& color, const QImage& gris, int nivel) {
    QImage mezcla = gris.convertToFormat(QImage::Format_RGB32);
    const QImage c = color.convertToFormat(QImage::Format_RGB32);
    // Level 25, colour 200 and grey 100 give 25 * 100 / 100 + 100 = 125; level 0 keeps the grey,
    // 100 gives the colour.
    const auto canal = [nivel](int de, int a) {
        const float v =
            static_cast<float>(nivel) * static_cast<float>(de - a) / 100.0f + static_cast<float>(a);
        return static_cast<int>(std::nearbyint(v));
    };
    // Only the area both pictures cover is mixed; pixels outside it keep the grey.
    for (int y = 0; y < mezcla.height() && y < c.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(mezcla.scanLine(y));
        const auto* origen = reinterpret_cast<const QRgb*>(c.constScanLine(y));
        for (int x = 0; x < mezcla.width() && x < c.width(); ++x)
            fila[x] = qRgb(canal(qRed(origen[x]), qRed(fila[x])), canal(qGreen(origen[x]), qGreen(fila[x])),
                           canal(qBlue(origen[x]), qBlue(fila[x])));
    }
    return mezcla;
}

QLabel* MostrarLogo(QWidget* ventana, int izquierda, int arriba) {
    if (!ventana) return nullptr;
    // One box per window: a second call returns the existing box and ignores the new position.
    if (CajaLogo* anterior = Caja(ventana)) return anterior;
    auto* caja = new CajaLogo(ventana);
    caja->setGeometry(PxRect(izquierda, arriba, 1905, 780));
    caja->show();
    return caja;
}

void NombrarLogo(QWidget* logo) {
    NombrarPropio(logo, "Logotipo de %1", "%1 logo", NombreFabricante);
}

void AnimarLogo(QWidget* ventana, int paso, double pausa) {
    if (CajaLogo* caja = Caja(ventana)) caja->Animar(paso, pausa);
}

void QuitarLogo(QWidget* ventana) {
    // With no box Caja gives null, and deleting null does nothing.
    delete Caja(ventana);
}

int NivelColor(QWidget* ventana) {
    const CajaLogo* caja = Caja(ventana);
    return caja ? caja->Nivel() : -1;
}

} // namespace corvane
