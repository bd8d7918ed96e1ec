#include "calculator/frmFunciones.h"

#include "calculator/clsUniversal.h"
#include "calculator/frmCalculadora.h"
#include "calculator/modCalculadora.h"
#include "calculator/modImagenesTeclas.h"
#include "core/ArchivoPerfil.h"
#include "core/TextoNumero.h"
#include "framework/modAplicarTextos.h"
#include "framework/modControles.h"
#include "framework/modFuentes.h"
#include "framework/modMarco.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modUnidades.h"
#include "framework/modVentanas.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"
#include "languages/TextoPropio.h"
#include "temperature/modTemperatura.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>

namespace corvane {

namespace {

constexpr int kLado = 4335;
const QString kConstantes = QStringLiteral("CONSTANTS");
const QString kFunciones = QStringLiteral("FUNCTIONS");

void Colorear(QWidget* w, QPalette::ColorRole rol, const QColor& color) {
    QPalette paleta = w->palette();
    paleta.setColor(rol, color);
    w->setPalette(paleta);
}

bool EsIntro(const QKeyEvent* tecla) {
    return tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
}

// The same name for the store: trimmed of spaces, without regard to case.
bool MismoNombre(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

frmFunciones::frmFunciones(QWidget* padre) : QWidget(padre, BanderasVentanaHerramienta()) {
    setObjectName(QStringLiteral("frmFunciones"));
    setFixedSize(PxTamano(kLado, kLado));
    setFont(FuenteSansSerif());
    Colorear(this, QPalette::Window, ColorFondoVentana);
    PonerNumeroTexto(this, 156);
    setWindowTitle(Texto(156));

    for (int j = 0; j <= 2; ++j) {
        auto* opcion = new QPushButton(Texto(156 + j), this);
        opcion->setObjectName(QStringLiteral("optFunciones%1").arg(j));
        opcion->setGeometry(PxRect(1440 * j, 0, 1455, 495));
        opcion->setCheckable(true);
        opcion->setFont(FuenteSansSerif(9.75, true));
        Colorear(opcion, QPalette::Button, QColor(255, 224, 192));
        PonerNumeroTexto(opcion, 156 + j);
        connect(opcion, &QPushButton::clicked, this, [j] { SeleccionarLista(j); });
        optFunciones_[j] = opcion;
    }

    auto* marco = new QWidget(this);
    marco->setObjectName(QStringLiteral("fraFunciones"));
    marco->setGeometry(PxRect(0, 480, kLado, 3855));
    marco->setAutoFillBackground(true);
    Colorear(marco, QPalette::Window, ColorPanel);

    lstLista_ = new QListWidget(marco);
    lstLista_->setObjectName(QStringLiteral("lstLista"));
    lstLista_->setGeometry(PxRect(240, 360, 3855, 2190));
    Colorear(lstLista_, QPalette::Base, QColor(234, 234, 255));
    lstLista_->installEventFilter(this);
    connect(lstLista_, &QListWidget::currentRowChanged, this, [this] {
        EntradaElegida();
        cmdEliminar_->setEnabled(intStatus != 2 && lstLista_->currentRow() >= 0);
    });
    connect(lstLista_, &QListWidget::itemDoubleClicked, this, [this] { EntradaDobleClic(); });

    txtNombre_ = new QLineEdit(marco);
    txtNombre_->setObjectName(QStringLiteral("txtNombre"));
    txtNombre_->setGeometry(PxRect(240, 2640, 1455, 300));
    txtNombre_->installEventFilter(this);
    connect(txtNombre_, &QLineEdit::textEdited, this, [this](const QString& texto) {
        if (!texto.trimmed().isEmpty()) cmdNueva_->setEnabled(true);
    });

    txtExpresion_ = new QLineEdit(marco);
    txtExpresion_->setObjectName(QStringLiteral("txtExpresion"));
    txtExpresion_->setGeometry(PxRect(1680, 2640, 2415, 300));
    txtExpresion_->installEventFilter(this);
    connect(txtExpresion_, &QLineEdit::textEdited, this, [this](const QString& texto) {
        // A collection's entries are not the user's to change.
        if (!texto.trimmed().isEmpty() && !cmdNueva_->isEnabled() && intStatus != 2)
            cmdGuardar_->setEnabled(true);
    });

    // `numero` 0: a picture alone.
    const auto boton = [marco](const char* nombre, int numero, ImagenTecla imagen, const QRect& lugar) {
        auto* b = new QPushButton(numero > 0 ? Texto(numero) : QString(), marco);
        b->setObjectName(QLatin1String(nombre));
        b->setGeometry(lugar);
        b->setIcon(DibujarImagenTecla(imagen, QSize(20, 20)));
        b->setIconSize(QSize(20, 20));
        b->setEnabled(false);
        b->setAutoDefault(false);
        if (numero > 0) PonerNumeroTexto(b, numero);
        return b;
    };
    cmdNueva_ = boton("cmdNueva", 159, ImagenTecla::Nueva, PxRect(240, 3000, 1455, 615));
    cmdGuardar_ = boton("cmdGuardar", 160, ImagenTecla::Guardar, PxRect(2520, 3000, 1575, 615));
    // Between the two, where no caption would fit: its text ("Eliminar") is its name and its tip.
    cmdEliminar_ = boton("cmdEliminar", 0, ImagenTecla::Eliminar, PxRect(1800, 3000, 615, 615));
    cmdEliminar_->installEventFilter(this);
    setTabOrder(cmdNueva_, cmdEliminar_);
    setTabOrder(cmdEliminar_, cmdGuardar_);
    connect(cmdNueva_, &QPushButton::clicked, this, [this] { Nueva(); });
    connect(cmdGuardar_, &QPushButton::clicked, this, [this] { Guardar(); });
    connect(cmdEliminar_, &QPushButton::clicked, this, [this] { Eliminar(); });
    // The frame below the options covers their bottom edge; a click there belongs to them.
    for (QPushButton* opcion : optFunciones_)
        opcion->raise();

    // The list is called as the window is, by the list it shows (Llenar).
    NombrarConTexto(lstLista_, 156);
    NombrarPropio(txtNombre_, "Nombre", "Name");
    NombrarPropio(txtExpresion_, "Valor o expresión", "Value or expression");
    NombrarConTexto(cmdEliminar_, 161);
    SeguirIdioma(this);
    OcultarAlCerrar(this, [] { CerrarEditor(); });
    Ventanas().frmFunciones = this;
}

void frmFunciones::MarcarOpcion(int j, bool elegida) {
    if (j < 0 || j > 2) return;
    optFunciones_[j]->setChecked(elegida);
    if (elegida && isVisible()) optFunciones_[j]->setFocus();
}

void frmFunciones::Llenar(int i) {
    intStatus = i;
    PonerNumeroTexto(this, 156 + i);
    setWindowTitle(Texto(156 + i));
    NombrarConTexto(lstLista_, 156 + i);
    txtNombre_->clear();
    txtExpresion_->clear();
    {
        const QSignalBlocker bloqueo(lstLista_);
        lstLista_->clear();
        lstLista_->addItems(Universal().ListSomething(static_cast<qint16>(i)));
    }
    cmdEliminar_->setEnabled(false);
    txtNombre_->setEnabled(i != 2);
    if (i != 2) SeleccionarPrimera();
    cmdNueva_->setEnabled(false);
    cmdGuardar_->setEnabled(false);
}

void frmFunciones::SeleccionarPrimera() {
    if (lstLista_->count() == 0) return;
    if (lstLista_->currentRow() == 0)
        EntradaElegida();
    else
        lstLista_->setCurrentRow(0);
}

void frmFunciones::Rellenar(int fila) {
    {
        const QSignalBlocker bloqueo(lstLista_);
        lstLista_->clear();
        lstLista_->addItems(Universal().ListSomething(static_cast<qint16>(intStatus)));
    }
    cmdEliminar_->setEnabled(false);
    const int elegida = fila >= 0 && fila < lstLista_->count() ? fila : lstLista_->count() - 1;
    if (elegida >= 0) lstLista_->setCurrentRow(elegida);
}

void frmFunciones::EntradaElegida() {
    const int fila = lstLista_->currentRow();
    if (fila < 0) return;
    const QString linea = lstLista_->item(fila)->text();
    clsUniversal& almacen = Universal();
    switch (intStatus) {
    case 0:
        txtNombre_->setText(linea);
        txtExpresion_->setText(TextoNumero(almacen.ValorConstante(linea)));
        break;
    case 1:
        txtNombre_->setText(linea);
        txtExpresion_->setText(almacen.mFunctions().Item(linea));
        break;
    case 2:
        // A name line stands for the value line under it.
        if (fila % 2 == 0) {
            if (fila + 1 < lstLista_->count()) lstLista_->setCurrentRow(fila + 1);
            return;
        }
        if (frmCalculadora* calculadora = Calculadora()) {
            // Without the list's indent, which would put a blank between what is typed and the value.
            const QString valor = linea.trimmed();
            bool numero = false;
            clsUniversal::CDblUniversal(calculadora->TextoEntrada(), &numero);
            calculadora->PonerEntrada(numero ? valor : calculadora->TextoEntrada() + valor);
        }
        break;
    default:
        break;
    }
    cmdNueva_->setEnabled(false);
    cmdGuardar_->setEnabled(false);
}

// A constant's name, or a function's name and "(", goes into the calculator's input. A double click on the
// collection has already done its work with its first click.
void frmFunciones::EntradaDobleClic() {
    frmCalculadora* calculadora = Calculadora();
    if (!calculadora) return;
    if (intStatus == 0)
        calculadora->AnadirAEntrada(txtNombre_->text());
    else if (intStatus == 1)
        calculadora->AnadirAEntrada(txtNombre_->text() + QLatin1Char('('));
    calculadora->Enfocar();
}

bool frmFunciones::AvisarFallo() {
    clsUniversal& almacen = Universal();
    if (almacen.errNumber == 0) return false;
    const QString mensaje = almacen.errDescription;
    almacen.errNumber = 0;
    almacen.errDescription.clear();
    QMessageBox::warning(this, QStringLiteral("Corvane"), mensaje);
    return true;
}

namespace {

// The new or changed entry into the settings file; a file that cannot be written is said, since the entry
// then lasts only until the program ends. The key of a renamed entry goes with it.
void Escribir(QWidget* dueno, const QString& seccion, const QString& nombre, const QString& valor,
              const QString& anterior = QString()) {
    const clsUniversal& almacen = Universal();
    bool escrito = almacen.WriteToFile(seccion, nombre, valor);
    if (escrito && !anterior.isEmpty() && !MismoNombre(anterior, nombre))
        escrito = almacen.DeleteFromFile(seccion, anterior.trimmed());
    if (!escrito)
        QMessageBox::warning(
            dueno, QStringLiteral("Corvane"),
            TextoPropio("«%1» vale hasta que se cierre el programa: no se pudo guardar en %2.",
                        "“%1” lasts until the program ends: it could not be saved in %2.")
                .arg(nombre, almacen.ArchivoAlmacen()));
}

} // namespace

void frmFunciones::Nueva() {
    if (!cmdNueva_->isEnabled() || intStatus == 2) return;
    cmdNueva_->setEnabled(false);
    clsUniversal& almacen = Universal();
    const QString nombre = txtNombre_->text().trimmed();
    const QString expresion = txtExpresion_->text();
    if (intStatus == 0)
        almacen.AgregarConstanteTexto(nombre, expresion, -1);
    else
        almacen.AddFunction(nombre, expresion, -1);
    // A refused entry stays in the boxes, to be corrected.
    if (AvisarFallo()) return;
    if (intStatus == 0)
        Escribir(this, kConstantes, nombre, TextoNumero(almacen.ValorConstante(nombre)));
    else
        Escribir(this, kFunciones, nombre, expresion);
    Rellenar(-1);
    lstLista_->setFocus();
}

void frmFunciones::Guardar() {
    if (!cmdGuardar_->isEnabled() || intStatus == 2) return;
    const int fila = lstLista_->currentRow();
    if (fila < 0) return;
    cmdGuardar_->setEnabled(false);
    clsUniversal& almacen = Universal();
    const QString anterior = lstLista_->item(fila)->text();
    const QString nombre = txtNombre_->text().trimmed();
    const QString expresion = txtExpresion_->text();
    // The store puts the changed entry in the old one's place, or keeps the old one when it refuses it.
    if (intStatus == 0)
        almacen.ReemplazarConstante(anterior, nombre, expresion);
    else
        almacen.ReemplazarFuncion(anterior, nombre, expresion);
    if (AvisarFallo()) return;
    if (intStatus == 0)
        Escribir(this, kConstantes, nombre, TextoNumero(almacen.ValorConstante(nombre)), anterior);
    else
        Escribir(this, kFunciones, nombre, expresion, anterior);
    Rellenar(fila);
}

// The entry leaves the store and the settings file; it stays in the boxes, so that "Nueva" puts it back.
void frmFunciones::Eliminar() {
    const int fila = lstLista_->currentRow();
    if (!cmdEliminar_->isEnabled() || intStatus == 2 || fila < 0) return;
    clsUniversal& almacen = Universal();
    const QString nombre = lstLista_->item(fila)->text();
    const QString seccion = intStatus == 0 ? kConstantes : kFunciones;
    const QString valor =
        intStatus == 0 ? TextoNumero(almacen.ValorConstante(nombre)) : almacen.mFunctions().Item(nombre);
    if (intStatus == 0)
        almacen.RemoveConstant(nombre);
    else
        almacen.RemoveFunction(nombre);
    // A key written twice in another case would bring the entry back at the next start.
    bool borrado = true;
    for (int vez = 0; vez < 100 && borrado; ++vez) {
        if (!ArchivoPerfil::Leer(almacen.ArchivoAlmacen(), seccion, nombre)) break;
        borrado = almacen.DeleteFromFile(seccion, nombre);
    }
    {
        const QSignalBlocker bloqueo(lstLista_);
        delete lstLista_->takeItem(fila);
        lstLista_->setCurrentRow(-1);
    }
    cmdEliminar_->setEnabled(false);
    cmdGuardar_->setEnabled(false);
    txtNombre_->setText(nombre);
    txtExpresion_->setText(valor);
    cmdNueva_->setEnabled(true);
    lstLista_->setFocus();
    if (!borrado)
        QMessageBox::warning(this, QStringLiteral("Corvane"),
                             TextoPropio("«%1» volverá al abrir el programa: no se pudo borrar de %2.",
                                         "“%1” will be back when the program starts again: it could not be "
                                         "removed from %2.")
                                 .arg(nombre, almacen.ArchivoAlmacen()));
}

void frmFunciones::PulsarIntro() {
    if (txtNombre_->text().trimmed().isEmpty()) return;
    if (cmdNueva_->isEnabled())
        Nueva();
    else if (cmdGuardar_->isEnabled())
        Guardar();
}

bool frmFunciones::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == cmdEliminar_ && e->type() == QEvent::ToolTip) {
        // Its name follows the language; a tip set once would not.
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), cmdEliminar_->accessibleName(),
                           cmdEliminar_);
        return true;
    }
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, e);
    const auto* tecla = static_cast<QKeyEvent*>(e);
    if (objeto == lstLista_) {
        if (!EsIntro(tecla)) return false;
        if (frmCalculadora* calculadora = Calculadora()) {
            calculadora->Enfocar();
            calculadora->ProcesarIgual();
        }
        return true;
    }
    if (objeto != txtNombre_ && objeto != txtExpresion_) return false;
    if (EsIntro(tecla)) {
        PulsarIntro();
        return true;
    }
    // Typed characters only: editing keys and shortcuts (a paste among them) pass.
    const QString texto = tecla->text();
    const auto atajo = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (texto.size() != 1 || !texto[0].isPrint() || (tecla->modifiers() & atajo)) return false;
    // A value is checked whole when it is added, typed or pasted alike: a key filter would drop the "E" of
    // an exponent and store another number.
    if (objeto != txtNombre_ || FiltrarTeclaNombre(texto[0].unicode()) != 0) return false;
    QApplication::beep();
    return true;
}

} // namespace corvane
