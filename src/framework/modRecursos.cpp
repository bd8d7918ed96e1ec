#include "framework/modRecursos.h"

#include "core/RestablecerEstado.h"

#include <QHash>

// Resources of a static library need an explicit start; outside any namespace, as the macro requires.
static void IniciarRecursosCorvane() {
    Q_INIT_RESOURCE(recursos);
}

namespace corvane {

namespace {

void AsegurarRecursos() {
    static const bool iniciados = (IniciarRecursosCorvane(), true);
    (void)iniciados;
}

} // namespace

namespace {

QHash<QString, QPixmap>& Cache() {
    static QHash<QString, QPixmap> cache;
    return cache;
}

const PiezaEstado kCache(
    "recursos", [] { Cache().clear(); }, [] { return QString::number(Cache().size()); });

} // namespace

QPixmap Recurso(const QString& nombre) {
    AsegurarRecursos();
    QHash<QString, QPixmap>& cache = Cache();
    const QString clave = nombre.toUpper();
    auto it = cache.find(clave);
    if (it == cache.end()) it = cache.insert(clave, QPixmap(QStringLiteral(":/recursos/%1.png").arg(clave)));
    return *it;
}

// One cursor shared by every control: each QCursor made from a picture becomes a cursor of its own on the
// window system, which for the element cells alone cost more than the rest of their preparation.
QCursor CursorMano() {
    // Kept for the whole run and never destroyed: it must not outlive the application's window system.
    static const QCursor* const cursor = [] {
        const QPixmap mano = Recurso(QStringLiteral("CURMANO"));
        return mano.isNull() ? new QCursor(Qt::PointingHandCursor) : new QCursor(mano, 7, 1);
    }();
    return *cursor;
}

QIcon IconoPrograma() {
    AsegurarRecursos();
    QIcon icono(QStringLiteral(":/recursos/corvane.png"));
    icono.addFile(QStringLiteral(":/recursos/corvane.ico"));
    return icono;
}

} // namespace corvane
