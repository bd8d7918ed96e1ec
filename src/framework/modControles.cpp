#include "framework/modControles.h"

#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"

#include <QLabel>

namespace corvane {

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

} // namespace corvane
