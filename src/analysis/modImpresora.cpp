#include "analysis/modImpresora.h"

#include "core/modArchivos.h"
#include "languages/TextoPropio.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <limits>

namespace corvane {

namespace {

bool HayImpresoraDelSistema() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

QString PedirArchivoPdf(QWidget* dueno) {
    return QFileDialog::getSaveFileName(
        dueno, TextoPropio("Sin impresora: guardar como PDF", "No printer: save as PDF"),
        QDir::home().filePath(QStringLiteral("Corvane.pdf")), QStringLiteral("PDF (*.pdf)"));
}

ServicioImpresion& Servicio() {
    static ServicioImpresion servicio{HayImpresoraDelSistema, PedirArchivoPdf};
    return servicio;
}

void Avisar(QWidget* dueno, const QString& texto) {
    QMessageBox::warning(dueno, QStringLiteral("Corvane"), texto);
}

bool Dibujar(QPrinter& impresora, const DibujoPagina& dibujar) {
    QPainter pintor;
    if (!pintor.begin(&impresora)) return false;
    dibujar(pintor, impresora);
    return pintor.end() && impresora.printerState() != QPrinter::Error;
}

} // namespace

bool GuardarPaginaPdf(const QString& archivo, QPageLayout::Orientation orientacion,
                      const DibujoPagina& dibujar) {
    // The page is drawn into a private scratch file, then written as any file the program saves: whole or
    // not at all, a new file as readable as the user's other files, an existing one keeping its permissions.
    QTemporaryFile temporal(QDir::temp().filePath(QStringLiteral("corvane-XXXXXX.pdf")));
    if (!temporal.open()) return false;
    temporal.close();
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(temporal.fileName());
    pdf.setPageOrientation(orientacion);
    if (!Dibujar(pdf, dibujar)) return false;
    const auto bytes = LeerArchivoEntero(temporal.fileName(), std::numeric_limits<qint64>::max());
    return bytes && GuardarArchivoEntero(archivo, *bytes);
}

ResultadoImpresion ImprimirPagina(QWidget* dueno, QPageLayout::Orientation orientacion,
                                  const DibujoPagina& dibujar) {
    if (Servicio().hayImpresora()) {
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setPageOrientation(orientacion);
        if (Dibujar(impresora, dibujar)) return ResultadoImpresion::Impreso;
        Avisar(dueno, TextoPropio("La impresora no acept\u00F3 el trabajo.", "The printer refused the job."));
        return ResultadoImpresion::Fallo;
    }
    QString archivo = Servicio().pedirArchivoPdf(dueno);
    if (archivo.isEmpty()) return ResultadoImpresion::Cancelado;
    if (!archivo.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) archivo += QLatin1String(".pdf");
    if (GuardarPaginaPdf(archivo, orientacion, dibujar)) return ResultadoImpresion::GuardadoPdf;
    Avisar(dueno, TextoPropio("No se pudo escribir el archivo %1.", "The file %1 could not be written.")
                      .arg(QDir::toNativeSeparators(archivo)));
    return ResultadoImpresion::Fallo;
}

void EstablecerServicioImpresion(ServicioImpresion servicio) {
    if (!servicio.hayImpresora) servicio.hayImpresora = HayImpresoraDelSistema;
    if (!servicio.pedirArchivoPdf) servicio.pedirArchivoPdf = PedirArchivoPdf;
    Servicio() = std::move(servicio);
}

void RestablecerServicioImpresion() {
    Servicio() = {HayImpresoraDelSistema, PedirArchivoPdf};
}

void EscalarAMilimetros(QPainter& pintor, const QPaintDevice& dispositivo) {
    pintor.scale(dispositivo.logicalDpiX() / 25.4, dispositivo.logicalDpiY() / 25.4);
}

void EscalarAUnidades(QPainter& pintor, const QPaintDevice& dispositivo) {
    pintor.scale(dispositivo.logicalDpiX() / 1440.0, dispositivo.logicalDpiY() / 1440.0);
}

} // namespace corvane
