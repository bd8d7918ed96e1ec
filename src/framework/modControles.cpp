#include "framework/modControles.h"

#include "core/modVersion.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace corvane {

namespace {

class SinTeclasEscritas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const QString texto = static_cast<QKeyEvent*>(e)->text();
        return !texto.isEmpty() && texto.at(0).isPrint();
    }
};

} // namespace

QLabel* CrearRotulo(QWidget* padre, const QString& nombre, const QRect& lugar, const QFont& fuente,
                    const QColor& color, int numeroTexto) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setGeometry(lugar);
    l->setFont(fuente);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::WindowText, color);
    l->setPalette(paleta);
    if (numeroTexto > 0) {
        PonerNumeroTexto(l, numeroTexto);
        l->setText(Texto(numeroTexto));
    }
    return l;
}

Qt::WindowFlags BanderasVentanaHerramienta() {
    return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

Qt::WindowFlags BanderasVentanaFija() {
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

QString TituloConVersion(int numeroTexto) {
    return Texto(numeroTexto) + QStringLiteral(" - Corvane ") + VersionPrograma();
}

void OcultarAlCerrar(QWidget* ventana, QCloseEvent* e) {
    if (!e->spontaneous()) return;
    e->ignore();
    ventana->hide();
}

bool EsEscape(const QKeyEvent* e) {
    return e->key() == Qt::Key_Escape && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void CentrarEnPantalla(QWidget* ventana) {
    if (const QScreen* pantalla = ventana->screen()) {
        QRect marco = ventana->frameGeometry();
        marco.moveCenter(pantalla->geometry().center());
        ventana->move(marco.topLeft());
    }
}

void SoloElegir(QComboBox* lista) {
    lista->installEventFilter(new SinTeclasEscritas(lista));
}

} // namespace corvane
