/*
 * Stores where each widget's accessible name comes from as dynamic properties on that widget. The
 * source is either a text number or a Spanish/English pair with an optional datum. Renombrar
 * rebuilds the name from those properties, so RenovarNombres can rename a whole window after a
 * language switch with no record kept outside the widgets. Lines carry a flag, and an
 * accessibility factory installed by the first MarcarComoLinea answers that flag with the
 * separator role.
 */
#include "framework/modNombresAccesibles.h"

#include "core/TablaElementos.h"
#include "languages/TablaTextos.h"
#include "languages/TextoPropio.h"
#include "languages/modTraduccionesInternas.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace corvane {

namespace {

const char* const kTexto = "NombreTexto";
const char* const kEspanol = "NombreEspanol";
const char* const kIngles = "NombreIngles";
const char* const kDato = "NombreDato";
const char* const kLinea = "LineaAccesible";

QString NombreDe(const QWidget* control) {
    const QVariant numero = control->property(kTexto);
    // A text number takes priority over a Spanish/English pair. An empty table entry falls back to
    // the built-in English text.
    if (numero.isValid()) {
        const QString texto = Texto(numero.toInt());
        return texto.isEmpty() ? TextoInglesInterno(numero.toInt()) : texto;
    }
    const QByteArray espanol = control->property(kEspanol).toByteArray();
    if (espanol.isEmpty()) return {};
    QString nombre = TextoPropio(espanol.constData(), control->property(kIngles).toByteArray().constData());
    const QVariant dato = control->property(kDato);
    // A stored datum replaces "%1". Without one, the text is returned as it stands.
    return dato.isValid() ? nombre.arg(dato.toString()) : nombre;
}

void Renombrar(QWidget* control) {
    const QString nombre = NombreDe(control);
    // An empty name never overwrites one the widget already has, and an unchanged name is not set
    // again.
    if (!nombre.isEmpty() && control->accessibleName() != nombre) control->setAccessibleName(nombre);
}

// Asked for each object's interface before Qt's own; answers for the lines only.
QAccessibleInterface* FabricaLineas(const QString&, QObject* objeto) {
    auto* w = qobject_cast<QWidget*>(objeto);
    // Returning nullptr leaves every other widget to Qt's own factories.
    return w && w->property(kLinea).toBool() ? new QAccessibleWidget(w, QAccessible::Separator) : nullptr;
}

} // namespace

void NombrarConTexto(QWidget* control, int numeroTexto) {
    if (!control) return;
    control->setProperty(kTexto, numeroTexto);
    Renombrar(control);
}

void NombrarPropio(QWidget* control, const char* espanol, const char* ingles, const QString& dato) {
    if (!control) return;
    control->setProperty(kEspanol, QByteArray(espanol));
    control->setProperty(kIngles, QByteArray(ingles));
    // A null `dato` is stored as an invalid QVariant, so NombreDe skips arg(). An empty but
    // non-null `dato` still replaces "%1".
    control->setProperty(kDato, dato.isNull() ? QVariant() : QVariant(dato));
    Renombrar(control);
}

void MarcarComoLinea(QWidget* linea) {
    // The static initialiser installs the factory once, on the first call.
    static const bool instalada = (QAccessible::installFactory(FabricaLineas), true);
    Q_UNUSED(instalada);
    if (linea) linea->setProperty(kLinea, true);
}

void RenovarNombres(QWidget* ventana) {
    if (!ventana) return;
    Renombrar(ventana);
    // findChildren searches recursively, so widgets nested at any depth are renamed too.
    for (QWidget* w : ventana->findChildren<QWidget*>())
        Renombrar(w);
}

QString NombreCelda(int n) {
    // Numbers outside 1..NumeroElementos give an empty name instead of reading past the table.
    if (n < 1 || n > NumeroElementos) return {};
    const Elemento& e = TablaElementos[n];
    return e.Nombre.isEmpty() ? e.Simbolo : e.Simbolo + QStringLiteral(", ") + e.Nombre;
}

} // namespace corvane
