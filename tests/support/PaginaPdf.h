#pragma once

#include "analysis/modPaginaTabla.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPointF>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstdlib>

namespace corvane::prueba {

// Reads a printed table back: the picture of page 1 at 10 pixels per millimetre (pdftoppm -r 254), its text
// (pdftotext) and fonts (pdffonts), from poppler-utils, which the set-up script installs. Positions are the
// table page's millimetres, as it stands centred on the paper.
class PaginaPdf {
public:
    static bool HayPoppler() {
        return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
               !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
               !QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty();
    }

    explicit PaginaPdf(const QString& pdf) : pdf_(pdf) {
        const QString base = pdf + QStringLiteral(".pagina");
        if (Ejecutar("pdftoppm", {"-r", "254", "-png", "-singlefile", pdf, base}))
            imagen_.load(base + QStringLiteral(".png"));
        // The printable area's corner on the page, as the PDF job lays its page out, and the table's shift
        // from there.
        QPrinter pdfImpresora(QPrinter::HighResolution);
        pdfImpresora.setOutputFormat(QPrinter::PdfFormat);
        pdfImpresora.setPageOrientation(QPageLayout::Landscape);
        const QPageLayout hoja = pdfImpresora.pageLayout();
        const QPointF esquina = hoja.paintRect(QPageLayout::Millimeter).topLeft();
        origen_ = esquina + DesplazamientoPaginaTabla(hoja.fullRect(QPageLayout::Millimeter).size(), esquina);
    }

    bool Leida() const { return !imagen_.isNull(); }
    const QImage& Imagen() const { return imagen_; }

    QColor Pixel(double x, double y) const { return imagen_.pixelColor(Punto(x, y)); }

    // Whether any pixel of the area is darker than paper.
    bool HayTinta(const QRectF& mm) const {
        return Cuenta(mm, [](QColor c) { return Oscuro(c); }) > 0;
    }

    // Pixels of the area within 8 of `color` in each channel.
    int PixelesDe(const QRectF& mm, QColor color) const {
        return Cuenta(mm, [color](QColor c) { return Parecido(c, color); });
    }

    QString Texto() const { return Salida("pdftotext", {pdf_, "-"}); }
    QString Fuentes() const { return Salida("pdffonts", {pdf_}); }

    static bool Parecido(QColor a, QColor b, int tolerancia = 8) {
        return std::abs(a.red() - b.red()) <= tolerancia && std::abs(a.green() - b.green()) <= tolerancia &&
               std::abs(a.blue() - b.blue()) <= tolerancia;
    }

private:
    static bool Oscuro(QColor c) { return c.red() < 245 || c.green() < 245 || c.blue() < 245; }

    QPoint Punto(double x, double y) const {
        return QPoint(int((origen_.x() + x) * 10), int((origen_.y() + y) * 10));
    }

    template <typename Condicion> int Cuenta(const QRectF& mm, Condicion condicion) const {
        const QPoint a = Punto(mm.left(), mm.top());
        const QPoint b = Punto(mm.right(), mm.bottom());
        int n = 0;
        for (int y = a.y(); y <= b.y(); ++y)
            for (int x = a.x(); x <= b.x(); ++x)
                if (imagen_.valid(x, y) && condicion(imagen_.pixelColor(x, y))) ++n;
        return n;
    }

    static bool Ejecutar(const char* programa, const QStringList& argumentos) {
        QProcess p;
        p.start(QString::fromLatin1(programa), argumentos);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    static QString Salida(const char* programa, const QStringList& argumentos) {
        QProcess p;
        p.start(QString::fromLatin1(programa), argumentos);
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QString pdf_;
    QImage imagen_;
    QPointF origen_;
};

} // namespace corvane::prueba
