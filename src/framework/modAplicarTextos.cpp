/*
 * Carries the current language into one window's title, controls, actions and menus. AplicarTextos
 * walks the window title, then every child widget through AplicarControl, then every action, and
 * only then the menu bars and menus, so that mnemonics are built from captions already in the new
 * language; button pictures and screen-reader names come last. A caption of the program's own is
 * stored as two dynamic byte-array properties by PonerTextoPropio, so each later walk can rebuild
 * it. SeguirIdioma ties a window to the language-change signal so the walk repeats at every
 * switch.
 */
#include "framework/modAplicarTextos.h"

#include "core/EstadoPrograma.h"
#include "core/TablaElementos.h"
#include "framework/modBotones.h"
#include "framework/modNombresAccesibles.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"
#include "languages/TextoPropio.h"
#include "languages/modMnemonicos.h"
#include "languages/modTraduccionesInternas.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

namespace corvane {

namespace {

// Shown in place of any combo or list entry whose text number is 0.
const QString kSeparador = QStringLiteral("- - - - - - -");
// Dynamic properties holding the Spanish and English source of a caption of the program's own;
// TextoPropioDe reads them back at every switch.
const char* const kPropioEspanol = "TextoEspanol";
const char* const kPropioIngles = "TextoIngles";

// The text number an entry names, or 0 when it names none.
int NumeroDe(const QVariant& v) {
    bool ok = false;
    // A value that does not convert to an integer leaves ok false and yields 0, which the list
    // translators show as the separator.
    const int n = v.toInt(&ok);
    return ok ? n : 0;
}

void PonerTexto(QObject* objeto, const char* propiedad, int n) {
    // Numbers outside 1..NumeroTextos leave the property untouched, so the control keeps whatever
    // caption it had.
    if (n >= 1 && n <= NumeroTextos) objeto->setProperty(propiedad, Texto(n));
}

// The caption a control shows: a group box's or menu's title, any other control's text.
const char* PropiedadTitulo(const QObject* control) {
    // Chosen through the meta-object, so any class exposing a "title" property gets it, whatever
    // its type.
    return control->metaObject()->indexOfProperty("title") >= 0 ? "title" : "text";
}

// A caption of the program's own, in the current language; null when the object carries none.
QString TextoPropioDe(const QObject* objeto) {
    const QByteArray espanol = objeto->property(kPropioEspanol).toByteArray();
    // An empty Spanish source means the object has no caption of its own; the default QString
    // returned is null, which callers test with isNull.
    if (espanol.isEmpty()) return {};
    return TextoPropio(espanol.constData(), objeto->property(kPropioIngles).toByteArray().constData());
}

// Sets the caption of its own that `objeto` carries; false when it carries none.
bool PonerPropio(QObject* objeto) {
    const QString texto = TextoPropioDe(objeto);
    if (texto.isNull()) return false;
    const char* propiedad = PropiedadTitulo(objeto);
    const auto* w = qobject_cast<const QWidget*>(objeto);
    // A top-level window that would get "text" gets its title bar instead; one with a "title"
    // property keeps that.
    if (w && w->isWindow() && qstrcmp(propiedad, "text") == 0) propiedad = "windowTitle";
    objeto->setProperty(propiedad, texto);
    return true;
}

// Combo boxes always qualify, list widgets only when not one of the four fixed lists, and any
// other widget type never.
bool EsListaTraducible(const QWidget* w) {
    if (qobject_cast<const QComboBox*>(w)) return true;
    if (!qobject_cast<const QListWidget*>(w)) return false;
    static const QStringList kFijas = {QStringLiteral("lstOperaciones"), QStringLiteral("lstLista"),
                                       QStringLiteral("lstTraductores"), QStringLiteral("lstElementos")};
    return !kFijas.contains(w->objectName());
}

void AplicarControl(QWidget* w) {
    // The first match wins: text number, then own caption, then element cell, then translatable
    // list.
    if (const auto numero = NumeroTextoDe(w)) {
        PonerTexto(w, PropiedadTitulo(w), *numero);
        return;
    }
    if (PonerPropio(w)) return;
    // An element cell is recognised by a three-character object name plus an "Indice" property;
    // Indice 26 gives the tool tip "26.- " followed by TablaElementos[26].Nombre.
    if (w->objectName().size() == 3 && w->property("Indice").isValid()) {
        const int n = w->property("Indice").toInt();
        if (n >= 1 && n <= NumeroElementos) {
            w->setToolTip(QString::number(n) + QStringLiteral(".- ") + TablaElementos[n].Nombre);
            w->setAccessibleName(NombreCelda(n));
        }
    } else if (EsListaTraducible(w)) {
        TraducirLista(w);
    }
}

// The entries of one menu or menu bar that carry a text number or a caption of their own get keyboard
// mnemonics.
void PonerMnemonicosEn(QWidget* menu) {
    QList<QAction*> entradas;
    QStringList titulos;
    // Separators and entries without a number or own caption are skipped, so their text is neither
    // changed nor weighed when mnemonics are chosen; entradas and titulos are filled in step so
    // titulos[i] goes back to entradas[i].
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || (!NumeroTextoDe(a) && TextoPropioDe(a).isNull())) continue;
        entradas << a;
        titulos << a->text();
    }
    titulos = PonerMnemonicos(titulos);
    for (qsizetype i = 0; i < entradas.size(); ++i)
        entradas[i]->setText(titulos[i]);
}

// A menu of the menu bar without a caption could be neither seen nor clicked, and a language file that is
// not one empties them all: such a menu keeps the built-in English caption of its text number.
void RescatarMenus(QMenuBar* barra) {
    for (QAction* a : barra->actions()) {
        const auto numero = NumeroTextoDe(a);
        // The test runs on the caption stripped of its mnemonic and trimmed, so a caption of
        // blanks only counts as empty too.
        if (numero && SinMnemonico(a->text()).trimmed().isEmpty()) a->setText(TextoInglesInterno(*numero));
    }
}

void TraducirCombo(QComboBox* combo) {
    const int s = combo->currentIndex();
    {
        // With signals blocked, the texts are rewritten and the index reset to -1 silently;
        // setting it back after the block always changes the index, so currentIndexChanged is sent
        // once: s = 2 goes 2, -1, then 2 with one signal, and s = -1 ends at 0.
        const QSignalBlocker bloqueo(combo);
        for (int i = 0; i < combo->count(); ++i) {
            const QVariant numero = combo->itemData(i, Qt::UserRole);
            if (!numero.isValid()) continue;
            const int n = NumeroDe(numero);
            combo->setItemText(i, n == 0 ? kSeparador : Texto(n));
        }
        combo->setCurrentIndex(-1);
    }
    combo->setCurrentIndex(s == -1 ? 0 : s);
}

void TraducirListaSimple(QListWidget* lista) {
    const int s = lista->currentRow();
    const bool sencilla = lista->selectionMode() == QAbstractItemView::SingleSelection;
    // Only a single-selection list lets the restore select the row; other modes use NoUpdate so
    // the ticked rows stay as they were.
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
        // Cleared without touching the selection, so the setCurrentRow below always changes the
        // row and sends currentRowChanged.
        lista->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    }
    // An empty list is skipped, as it has no row 0 to restore.
    if (lista->count() > 0) lista->setCurrentRow(s == -1 ? 0 : s, orden);
}

} // namespace

void TraducirLista(QWidget* lista) {
    if (auto* combo = qobject_cast<QComboBox*>(lista))
        TraducirCombo(combo);
    else if (auto* simple = qobject_cast<QListWidget*>(lista))
        TraducirListaSimple(simple);
}

void AplicarTextos(QWidget* ventana) {
    if (const auto titulo = NumeroTextoDe(ventana))
        PonerTexto(ventana, "windowTitle", *titulo);
    else
        PonerPropio(ventana);
    // findChildren is recursive, so controls inside group boxes and nested menus are reached as
    // well.
    for (QWidget* w : ventana->findChildren<QWidget*>())
        AplicarControl(w);
    for (QAction* a : ventana->findChildren<QAction*>()) {
        if (const auto numero = NumeroTextoDe(a))
            PonerTexto(a, "text", *numero);
        else
            PonerPropio(a);
    }
    // Comes after the action pass, so mnemonics and the empty-caption test see the captions of the
    // new language.
    for (QMenuBar* barra : ventana->findChildren<QMenuBar*>()) {
        RescatarMenus(barra);
        PonerMnemonicosEn(barra);
    }
    for (QMenu* menu : ventana->findChildren<QMenu*>())
        PonerMnemonicosEn(menu);
    // Last, so pictures and screen-reader names follow the captions just set.
    CargarImagenesBotones(ventana);
    RenovarNombres(ventana);
}

void SeguirIdioma(QWidget* ventana, std::function<void()> despues) {
    // The window is the connection's context, so the connection is dropped when the window is
    // destroyed; the lambda owns its copy of despues.
    QObject::connect(&Estado(), &EstadoPrograma::IdiomaCambiado, ventana,
                     [ventana, despues = std::move(despues)] {
                         AplicarTextos(ventana);
                         if (despues) despues();
                     });
}

void PonerTextoPropio(QObject* objeto, const char* espanol, const char* ingles) {
    // Both sources are stored before the caption is set, which is what lets later language
    // switches set it again.
    if (!objeto) return;
    objeto->setProperty(kPropioEspanol, QByteArray(espanol));
    objeto->setProperty(kPropioIngles, QByteArray(ingles));
    PonerPropio(objeto);
}

} // namespace corvane
