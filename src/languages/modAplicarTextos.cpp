/*
 * Carries the current text tables into the registered windows. Each window's title, its controls
 * at any depth and its actions are rewritten from their text numbers, element cells get tool tips,
 * listed combo and list boxes are rebuilt from item data, and button pictures are reloaded.
 * VentanasPrograma adapts the splash and the main window to the VentanasIdioma interface;
 * InstalarVentanasIdioma registers one static instance so that language switches reach the windows
 * through it. Window lookups return null for empty registry slots, and every caller skips those.
 */
#include "languages/modAplicarTextos.h"

#include "core/TablaElementos.h"
#include "languages/TablaTextos.h"
#include "languages/VentanasIdioma.h"
#include "languages/modIdiomas.h"
#include "table/frmCargando.h"
#include "table/frmPrincipal.h"
#include "table/modBotones.h"
#include "table/modVentanas.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>

#include <cmath>

namespace corvane {

namespace {

const char* const kNumeroTexto = "NumeroTexto";
// Shown for any combo or list entry whose item data is 0 or is not a number.
const QString kSeparador = QStringLiteral("- - - - - - -");

// The text number a widget or entry names, or 0 when it names none.
int NumeroDe(const QVariant& v) {
    bool ok = false;
    const int n = v.toInt(&ok);
    // A value that does not convert to int gives 0, which PonerTexto ignores and the list
    // rebuilders show as the separator.
    return ok ? n : 0;
}

bool EsNumeroTexto(int n) {
    return n >= 1 && n <= NumeroTextos;
}

void PonerTexto(QObject* objeto, const char* propiedad, int n) {
    // Numbers outside 1..NumeroTextos leave the property as it was, so a stray number never blanks
    // a caption.
    if (EsNumeroTexto(n)) objeto->setProperty(propiedad, Texto(n));
}

// The caption a control shows: a group box's or menu's title, any other control's text.
const char* PropiedadTitulo(const QObject* control) {
    // Looks for a declared "title" property in the meta-object; a widget without one is given
    // "text".
    return control->metaObject()->indexOfProperty("title") >= 0 ? "title" : "text";
}

bool EsListaTraducible(const QWidget* w) {
    if (qobject_cast<const QComboBox*>(w)) return true;
    if (!qobject_cast<const QListWidget*>(w)) return false;
    // These list boxes are excluded by object name, and their entries are never rewritten from
    // item data.
    static const QStringList kFijas = {QStringLiteral("lstOperaciones"), QStringLiteral("lstLista"),
                                       QStringLiteral("lstTraductores"), QStringLiteral("lstElementos")};
    return !kFijas.contains(w->objectName());
}

void AplicarControl(QWidget* w) {
    const QVariant numero = w->property(kNumeroTexto);
    // Only the first matching branch applies: a control carrying "NumeroTexto" is never treated as
    // an element cell or as a list.
    if (numero.isValid()) {
        PonerTexto(w, PropiedadTitulo(w), NumeroDe(numero));
    } else if (w->objectName().size() == 3 && w->property("Indice").isValid()) {
        const int n = w->property("Indice").toInt();
        if (n >= 1 && n <= NumeroElementos)
            w->setToolTip(QString::number(n) + QStringLiteral(".- ") + TablaElementos[n].Nombre);
    } else if (EsListaTraducible(w)) {
        TraducirLista(w);
    }
}

void AplicarVentana(QWidget* ventana) {
    const QVariant titulo = ventana->property(kNumeroTexto);
    if (titulo.isValid()) PonerTexto(ventana, "windowTitle", NumeroDe(titulo));
    // findChildren searches recursively, so nested controls are reached as well as direct
    // children.
    for (QWidget* w : ventana->findChildren<QWidget*>())
        AplicarControl(w);
    for (QAction* a : ventana->findChildren<QAction*>()) {
        const QVariant numero = a->property(kNumeroTexto);
        if (numero.isValid()) PonerTexto(a, "text", NumeroDe(numero));
    }
    CargarImagenesBotones(ventana);
}

QList<QWidget*> TodasLasVentanas() {
    const RegistroVentanas& r = Ventanas();
    QList<QWidget*> ventanas;
    // A fixed list of registry slots; an empty slot is skipped, so windows not yet created are
    // left alone.
    for (QWidget* w : {r.frmPrincipal, r.frmAvanzado, r.frmGraficas, r.frmCalculadora, r.frmFunciones,
                       r.frmElementos, r.frmTemperatura, r.frmLeyenda, r.frmAcercaDe, r.frmCargando})
        if (w) ventanas << w;
    return ventanas;
}

frmPrincipal* Principal() {
    // qobject_cast gives null when the slot is empty or holds another type; every caller checks
    // for that.
    return qobject_cast<frmPrincipal*>(Ventanas().frmPrincipal.data());
}
frmCargando* Splash() {
    return qobject_cast<frmCargando*>(Ventanas().frmCargando.data());
}

void TraducirCombo(QComboBox* combo) {
    // The index is saved before any change, because the rebuild and the reset to -1 below both
    // move it.
    const int s = combo->currentIndex();
    {
        const QSignalBlocker bloqueo(combo);
        for (int i = 0; i < combo->count(); ++i) {
            const QVariant numero = combo->itemData(i, Qt::UserRole);
            if (!numero.isValid()) continue;
            const int n = NumeroDe(numero);
            // Item data of 0 becomes the separator; a number outside 1..NumeroTextos gives empty
            // text through Texto.
            combo->setItemText(i, n == 0 ? kSeparador : Texto(n));
        }
        // Set to -1 while signals are blocked, so the next line is always a real change. A combo
        // at index 2 goes silently to -1, then back to 2, and emits currentIndexChanged once.
        combo->setCurrentIndex(-1);
    }
    // With no previous index, index 0 is chosen.
    combo->setCurrentIndex(s == -1 ? 0 : s);
}

void TraducirListaSimple(QListWidget* lista) {
    const int s = lista->currentRow();
    // In single selection the restored row is also selected (ClearAndSelect); in other modes
    // NoUpdate moves only the current row and keeps the selection the user made.
    const bool sencilla = lista->selectionMode() == QAbstractItemView::SingleSelection;
    const auto orden = sencilla ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
    {
        const QSignalBlocker bloqueo(lista);
        for (int i = 0; i < lista->count(); ++i) {
            QListWidgetItem* entrada = lista->item(i);
            const QVariant numero = entrada->data(Qt::UserRole);
            if (!numero.isValid()) continue;
            const int n = NumeroDe(numero);
            entrada->setText(n == 0 ? kSeparador : Texto(n));
        }
        // Clearing the current row under the blocker, without touching the selection, makes the
        // later setCurrentRow emit currentRowChanged even for the same row.
        lista->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    }
    // An empty list keeps no current row; otherwise the previous row, or row 0 when there was
    // none, becomes current.
    if (lista->count() > 0) lista->setCurrentRow(s == -1 ? 0 : s, orden);
}

// The splash and the main window's menus, as the language subsystem sees them.
class VentanasPrograma : public VentanasIdioma {
public:
    int UltimoPorcentaje() const override {
        const frmCargando* splash = Splash();
        // The factor is scaled by 100 and rounded, so 0.35 gives 35 and matches whole-number
        // percentages; without a splash window the result is -1.
        return splash ? static_cast<int>(std::nearbyint(splash->sngFactor() * 100)) : -1;
    }
    void RefreshBar(int porcentaje) override {
        if (frmCargando* splash = Splash()) splash->RefreshBar(porcentaje);
    }
    void OcultarSplash() override {
        // Pending events run before the splash hides, so the windows finish repainting with the
        // new texts first.
        QApplication::processEvents();
        if (frmCargando* splash = Splash()) splash->hide();
    }
    void AplicarTextos() override { corvane::AplicarTextos(); }
    void AplicarCreditos() override { corvane::AplicarCreditos(); }
    void BorrarEnlacesInternet() override {
        if (frmPrincipal* p = Principal()) p->BorrarEnlacesInternet();
    }
    void AgregarEnlaceInternet(int indice, const QString& titulo, const QString& direccion) override {
        if (frmPrincipal* p = Principal()) p->AgregarEnlaceInternet(indice, titulo, direccion);
    }
    // The address is dropped; only the title reaches the main window.
    void PonerSugerencias(const QString& titulo, const QString&) override {
        if (frmPrincipal* p = Principal()) p->PonerSugerencias(titulo);
    }
};

} // namespace

void TraducirLista(QWidget* lista) {
    // Any widget that is neither a QComboBox nor a QListWidget is left untouched.
    if (auto* combo = qobject_cast<QComboBox*>(lista))
        TraducirCombo(combo);
    else if (auto* simple = qobject_cast<QListWidget*>(lista))
        TraducirListaSimple(simple);
}

void AplicarTextos() {
    for (QWidget* ventana : TodasLasVentanas())
        AplicarVentana(ventana);
    // Runs once, after every window has been updated, so the repaints happen together.
    QApplication::processEvents();
}

void AplicarCreditos() {
    const RegistroVentanas& r = Ventanas();
    // Both windows are hidden rather than updated in place.
    if (r.frmAvanzado) r.frmAvanzado->hide();
    if (r.frmGraficas) r.frmGraficas->hide();
    if (frmPrincipal* p = Principal()) {
        p->RefrescarNombreDatos();
        // CreditoTraductor is empty when the file's credit is the author's own, which clears the
        // label.
        p->Traductor()->setText(CreditoTraductor());
    }
    // CabeceraIdioma[4] is the current language's postcard request.
    if (r.frmAcercaDe)
        if (auto* postal = r.frmAcercaDe->findChild<QLabel*>(QStringLiteral("lblPostcardware")))
            postal->setText(CabeceraIdioma[4]);
}

void MarcarBandera(const QString& nombre) {
    frmCargando* splash = Splash();
    // Only a hidden splash is set to 10 % and shown. A visible one, already in a switch, keeps its
    // bar until the 20 % step below.
    if (splash && !splash->isVisible()) {
        splash->RefreshBar(10);
        splash->CalledBy(QStringLiteral("Tabla"));
    }
    if (frmPrincipal* p = Principal()) p->MarcarBanderaDe(nombre);
    if (splash) splash->RefreshBar(20);
}

void MostrarIdiomas() {
    frmPrincipal* p = Principal();
    QListWidget* traductores =
        Ventanas().frmAcercaDe
            ? Ventanas().frmAcercaDe->findChild<QListWidget*>(QStringLiteral("lstTraductores"))
            : nullptr;
    // Each file from ListarIdiomas goes to the main window and to the translators list; either one
    // that is absent is skipped on its own.
    for (const ArchivoIdioma& archivo : ListarIdiomas()) {
        if (p) p->AgregarIdioma(archivo);
        if (traductores) traductores->addItem(archivo.LineaTraductores());
    }
    // The lines are sorted alphabetically after filling, so their order does not follow the order
    // of the files.
    if (traductores) traductores->sortItems();
}

void InstalarVentanasIdioma() {
    // A function-local static lives until the program exits, so the registered pointer stays
    // valid; a second call registers the same object again.
    static VentanasPrograma ventanas;
    EstablecerVentanasIdioma(&ventanas);
}

} // namespace corvane
