/*
 * Prints one page on the system printer or, when there is none, saves it as a PDF file the user
 * chooses. Two replaceable hooks, the printer check and the file prompt, live in one
 * ServicioImpresion. EstablecerServicioImpresion substitutes them, while
 * RestablecerServicioImpresion and the "impresion" entry bring back the system ones and forget the
 * last PDF folder. The PDF is rendered into memory first and then written with
 * GuardarArchivoEntero. A failed write is explained by inspecting the folder and disk afterwards.
 */
#include "analysis/modImpresora.h"

#include "core/RestablecerEstado.h"
#include "core/modArchivos.h"
#include "languages/TextoPropio.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStorageInfo>

namespace corvane {

namespace {

// The folder of the last PDF saved. It stays empty until a save succeeds.
QString& UltimaCarpetaPdf() {
    static QString carpeta;
    return carpeta;
}

bool HayImpresoraDelSistema() {
    // A null default printer counts as no printer.
    return !QPrinterInfo::defaultPrinter().isNull();
}

QString PedirArchivoPdf(QWidget* dueno) {
    // The dialog opens in CarpetaPdf with a suggested file name.
    return QFileDialog::getSaveFileName(
        dueno, TextoPropio("Sin impresora: guardar como PDF", "No printer: save as PDF"),
        QDir(CarpetaPdf()).filePath(QStringLiteral("Corvane.pdf")), QStringLiteral("PDF (*.pdf)"));
}

ServicioImpresion& Servicio() {
    static ServicioImpresion servicio{HayImpresoraDelSistema, PedirArchivoPdf};
    return servicio;
}

// Recorded only for the fingerprint, to tell substituted hooks from system ones.
bool servicioSustituido = false;

const PiezaEstado kImpresion(
    "impresion", [] { RestablecerServicioImpresion(); },
    [] {
        return (servicioSustituido ? QStringLiteral("sustituido|") : QStringLiteral("sistema|")) +
               UltimaCarpetaPdf();
    });

void Avisar(QWidget* dueno, const QString& texto) {
    QMessageBox::warning(dueno, QStringLiteral("Corvane"), texto);
}

bool Dibujar(QPrinter& impresora, const DibujoPagina& dibujar) {
    QPainter pintor;
    if (!pintor.begin(&impresora)) return false;
    dibujar(pintor, impresora);
    // Success needs the painter to end cleanly and the printer not to be left in its error state.
    return pintor.end() && impresora.printerState() != QPrinter::Error;
}

bool EscribibleEn(const QString& ruta) {
    const QFileInfo info(ruta);
    // A path counts as writable only when both its own permission and its volume allow writing.
    return info.isWritable() && !QStorageInfo(info.absoluteFilePath()).isReadOnly();
}

// Why `bytes` could not be written to `archivo`, told by what stands in the way now; empty when nothing
// does that the user could mend.
QString MotivoFallo(const QString& archivo, qint64 bytes) {
    const QFileInfo info(archivo);
    const QString carpeta = info.absolutePath();
    // The checks run in order: missing folder, a folder under the file's name, permissions, then
    // free space. The first match is the reason given.
    if (!QFileInfo(carpeta).isDir()) return TextoPropio("la carpeta no existe", "its folder does not exist");
    if (info.isDir())
        return TextoPropio("ya hay una carpeta con ese nombre", "a folder of that name is there");
    if (!EscribibleEn(carpeta) || (info.exists() && !EscribibleEn(archivo)))
        return TextoPropio("no hay permiso para escribir ah\u00ED, o el disco es de solo lectura",
                           "there is no permission to write there, or the disk is read-only");
    if (QStorageInfo(carpeta).bytesAvailable() < bytes)
        return TextoPropio("el disco est\u00E1 lleno", "the disk is full");
    return {};
}

} // namespace

std::optional<QByteArray> PdfDeLaPagina(QPageLayout::Orientation orientacion, const DibujoPagina& dibujar) {
    // Drawn in memory, so that only the user's own file is ever written; laid out as the PDF printer would.
    QPrinter modelo(QPrinter::HighResolution);
    modelo.setOutputFormat(QPrinter::PdfFormat);
    modelo.setPageOrientation(orientacion);
    QByteArray bytes;
    {
        QBuffer memoria(&bytes);
        memoria.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&memoria);
        pdf.setResolution(modelo.resolution());
        pdf.setPageLayout(modelo.pageLayout());
        QPainter pintor;
        if (!pintor.begin(&pdf)) return std::nullopt;
        dibujar(pintor, pdf);
        if (!pintor.end()) return std::nullopt;
    }
    return bytes;
}

QString CarpetaPdf() {
    const QString& ultima = UltimaCarpetaPdf();
    if (!ultima.isEmpty() && QFileInfo(ultima).isDir() && EscribibleEn(ultima)) return ultima;
    return QDir::homePath();
}

ResultadoImpresion ImprimirPagina(QWidget* dueno, QPageLayout::Orientation orientacion,
                                  const DibujoPagina& dibujar) {
    if (Servicio().hayImpresora()) {
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setPageOrientation(orientacion);
        // A printer failure gives a warning and Fallo, with no fallback to a PDF.
        if (Dibujar(impresora, dibujar)) return ResultadoImpresion::Impreso;
        Avisar(dueno, TextoPropio("La impresora no acept\u00F3 el trabajo.", "The printer refused the job."));
        return ResultadoImpresion::Fallo;
    }
    QString archivo = Servicio().pedirArchivoPdf(dueno);
    if (archivo.isEmpty()) return ResultadoImpresion::Cancelado;
    // The extension is added when missing, ignoring case: "informe" becomes "informe.pdf", while
    // "A.PDF" is kept as it is.
    if (!archivo.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) archivo += QLatin1String(".pdf");
    const QString nombre = QDir::toNativeSeparators(archivo);
    const auto pdf = PdfDeLaPagina(orientacion, dibujar);
    if (!pdf) {
        Avisar(dueno,
               TextoPropio("No se pudo preparar la p\u00E1gina de %1.", "The page of %1 could not be made.")
                   .arg(nombre));
        return ResultadoImpresion::Fallo;
    }
    if (GuardarArchivoEntero(archivo, *pdf)) {
        // The folder is remembered only after a successful write, and CarpetaPdf uses it next
        // time.
        UltimaCarpetaPdf() = QFileInfo(archivo).absolutePath();
        return ResultadoImpresion::GuardadoPdf;
    }
    // The reason is looked for against the size of the PDF that failed to write.
    const QString motivo = MotivoFallo(archivo, pdf->size());
    Avisar(dueno, motivo.isEmpty()
                      ? TextoPropio("No se pudo escribir el archivo %1.", "The file %1 could not be written.")
                            .arg(nombre)
                      : TextoPropio("No se pudo escribir el archivo %1: %2.",
                                    "The file %1 could not be written: %2.")
                            .arg(nombre, motivo));
    return ResultadoImpresion::Fallo;
}

void EstablecerServicioImpresion(ServicioImpresion servicio) {
    // A hook left empty falls back to the system one, so a caller can replace just one of the two.
    if (!servicio.hayImpresora) servicio.hayImpresora = HayImpresoraDelSistema;
    if (!servicio.pedirArchivoPdf) servicio.pedirArchivoPdf = PedirArchivoPdf;
    Servicio() = std::move(servicio);
    servicioSustituido = true;
}

void RestablecerServicioImpresion() {
    Servicio() = {HayImpresoraDelSistema, PedirArchivoPdf};
    servicioSustituido = false;
    UltimaCarpetaPdf().clear();
}

void EscalarAMilimetros(QPainter& pintor, const QPaintDevice& dispositivo) {
    // At 25.4 millimetres to an inch, one unit becomes one millimetre on the device.
    pintor.scale(dispositivo.logicalDpiX() / 25.4, dispositivo.logicalDpiY() / 25.4);
}

void EscalarAUnidades(QPainter& pintor, const QPaintDevice& dispositivo) {
    // At 1440 units to an inch, a 1200-dpi device draws each unit as 1200/1440 of a device pixel.
    pintor.scale(dispositivo.logicalDpiX() / 1440.0, dispositivo.logicalDpiY() / 1440.0);
}

} // namespace corvane
