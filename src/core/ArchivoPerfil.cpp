#include "core/ArchivoPerfil.h"

#include "core/modCodificacion.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <memory>

namespace corvane::ArchivoPerfil {

namespace {

struct Linea {
    QString texto;   // as in the file, without its line ending
    QString seccion; // for a section header: its name
    QString clave;   // for a key line
    QString valor;   // trimmed and unquoted
    bool esSeccion = false;
    bool tieneIgual = false;
};

struct Documento {
    QList<Linea> lineas;
    FormaArchivo forma;
    QString finDeLinea = QStringLiteral("\r\n");
    bool terminaEnFin = true;
    // Lower-cased section name -> first header line; lower-cased "section\nkey" -> first key line.
    QHash<QString, int> secciones;
    QHash<QString, int> claves;
    qint64 tamano = -1;
    QDateTime modificado;
};

QString Desentrecomillar(QString valor) {
    if (valor.size() >= 2) {
        const QChar a = valor.front();
        if ((a == QLatin1Char('"') || a == QLatin1Char('\'')) && valor.back() == a)
            return valor.mid(1, valor.size() - 2);
    }
    return valor;
}

Linea AnalizarLinea(const QString& texto) {
    Linea l;
    l.texto = texto;
    const QString t = texto.trimmed();
    if (t.startsWith(QLatin1Char('['))) {
        l.esSeccion = true;
        const int cierre = t.lastIndexOf(QLatin1Char(']'));
        l.seccion = (cierre > 0 ? t.mid(1, cierre - 1) : t.mid(1)).trimmed();
        return l;
    }
    const int igual = t.indexOf(QLatin1Char('='));
    l.tieneIgual = igual >= 0;
    l.clave = (igual >= 0 ? t.left(igual) : t).trimmed();
    if (l.tieneIgual) l.valor = Desentrecomillar(t.mid(igual + 1).trimmed());
    return l;
}

QString LlaveClave(const QString& seccion, const QString& clave) {
    return seccion.toLower() + QLatin1Char('\n') + clave.toLower();
}

void Indexar(Documento& d) {
    d.secciones.clear();
    d.claves.clear();
    QString actual;
    bool enSeccion = false;
    for (int i = 0; i < d.lineas.size(); ++i) {
        const Linea& l = d.lineas[i];
        if (l.esSeccion) {
            actual = l.seccion;
            enSeccion = true;
            d.secciones.insert(actual.toLower(), i); // keeps the first: see below
        } else if (enSeccion && !l.clave.isEmpty()) {
            const QString llave = LlaveClave(actual, l.clave);
            if (!d.claves.contains(llave)) d.claves.insert(llave, i);
        }
    }
    // QHash::insert replaces, so walk again backwards to leave the first header of each name.
    for (int i = d.lineas.size() - 1; i >= 0; --i)
        if (d.lineas[i].esSeccion) d.secciones.insert(d.lineas[i].seccion.toLower(), i);
}

std::shared_ptr<Documento> Analizar(const QByteArray& bytes) {
    auto d = std::make_shared<Documento>();
    const QString texto = DecodificarTexto(bytes, &d->forma);
    if (!texto.isEmpty()) {
        const int primerFin = texto.indexOf(QLatin1Char('\n'));
        if (primerFin >= 0)
            d->finDeLinea = (primerFin > 0 && texto[primerFin - 1] == QLatin1Char('\r'))
                                ? QStringLiteral("\r\n")
                                : QStringLiteral("\n");
        d->terminaEnFin = texto.endsWith(QLatin1Char('\n'));
        QStringList partes = texto.split(QLatin1Char('\n'));
        if (d->terminaEnFin) partes.removeLast();
        d->lineas.reserve(partes.size());
        for (QString& p : partes) {
            if (p.endsWith(QLatin1Char('\r'))) p.chop(1);
            d->lineas.append(AnalizarLinea(p));
        }
    }
    Indexar(*d);
    return d;
}

// Parsed files stay cached while their size and time stamp are unchanged: language loading reads hundreds
// of keys from the same file.
QHash<QString, std::shared_ptr<Documento>>& Cache() {
    static QHash<QString, std::shared_ptr<Documento>> cache;
    return cache;
}

std::shared_ptr<const Documento> Abrir(const QString& ruta) {
    const QFileInfo info(ruta);
    if (!info.isFile()) return nullptr;
    auto& cache = Cache();
    const auto it = cache.constFind(ruta);
    if (it != cache.constEnd() && (*it)->tamano == info.size() && (*it)->modificado == info.lastModified())
        return *it;
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) return nullptr;
    auto d = Analizar(archivo.readAll());
    d->tamano = info.size();
    d->modificado = info.lastModified();
    if (cache.size() > 16) cache.clear();
    cache.insert(ruta, d);
    return d;
}

bool Guardar(const QString& ruta, Documento& d) {
    QString texto;
    for (int i = 0; i < d.lineas.size(); ++i) {
        texto += d.lineas[i].texto;
        if (i + 1 < d.lineas.size() || d.terminaEnFin) texto += d.finDeLinea;
    }
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = CodificarTexto(texto, d.forma);
    if (archivo.write(bytes) != bytes.size()) {
        archivo.cancelWriting();
        return false;
    }
    if (!archivo.commit()) return false;
    Cache().remove(ruta);
    return true;
}

// A private, editable copy of the file as it is on disk now (empty when there is none yet).
std::shared_ptr<Documento> ParaEditar(const QString& ruta, bool* ok) {
    *ok = true;
    if (const auto d = Abrir(ruta)) return std::make_shared<Documento>(*d);
    if (QFileInfo::exists(ruta)) *ok = false; // a folder or an unreadable file: never overwrite it
    return std::make_shared<Documento>();
}

} // namespace

std::optional<QString> Leer(const QString& ruta, const QString& seccion, const QString& clave) {
    const auto d = Abrir(ruta);
    if (!d) return std::nullopt;
    const auto it = d->claves.constFind(LlaveClave(seccion.trimmed(), clave.trimmed()));
    if (it == d->claves.constEnd() || !d->lineas[*it].tieneIgual) return std::nullopt;
    // The first key line may lie in a later section of the same name; only the first section counts.
    const int cabecera = d->secciones.value(seccion.trimmed().toLower(), -1);
    for (int i = cabecera + 1; i < *it; ++i)
        if (d->lineas[i].esSeccion) return std::nullopt;
    return d->lineas[*it].valor;
}

QList<Entrada> LeerSeccion(const QString& ruta, const QString& seccion) {
    QList<Entrada> entradas;
    const auto d = Abrir(ruta);
    if (!d) return entradas;
    const int cabecera = d->secciones.value(seccion.trimmed().toLower(), -1);
    if (cabecera < 0) return entradas;
    for (int i = cabecera + 1; i < d->lineas.size() && !d->lineas[i].esSeccion; ++i)
        if (d->lineas[i].tieneIgual && !d->lineas[i].clave.isEmpty())
            entradas.append({d->lineas[i].clave, d->lineas[i].valor});
    return entradas;
}

bool Escribir(const QString& ruta, const QString& seccion, const QString& clave, const QString& valor) {
    bool ok = false;
    const auto d = ParaEditar(ruta, &ok);
    if (!ok) return false;
    const QString nombreSeccion = seccion.trimmed();
    const QString nombreClave = clave.trimmed();
    const QString nueva = nombreClave + QLatin1Char('=') + valor;
    const int cabecera = d->secciones.value(nombreSeccion.toLower(), -1);
    if (cabecera < 0) {
        if (!d->lineas.isEmpty() && !d->lineas.back().texto.trimmed().isEmpty())
            d->lineas.append(AnalizarLinea(QString()));
        d->lineas.append(AnalizarLinea(QLatin1Char('[') + nombreSeccion + QLatin1Char(']')));
        d->lineas.append(AnalizarLinea(nueva));
        d->terminaEnFin = true;
        return Guardar(ruta, *d);
    }
    int fin = cabecera + 1;
    while (fin < d->lineas.size() && !d->lineas[fin].esSeccion)
        ++fin;
    for (int i = cabecera + 1; i < fin; ++i) {
        if (d->lineas[i].clave.compare(nombreClave, Qt::CaseInsensitive) == 0) {
            d->lineas[i] = AnalizarLinea(d->lineas[i].clave + QLatin1Char('=') + valor);
            return Guardar(ruta, *d);
        }
    }
    // After the section's last non-blank line, so blank lines before the next section stay where they are.
    int despues = fin;
    while (despues > cabecera + 1 && d->lineas[despues - 1].texto.trimmed().isEmpty())
        --despues;
    d->lineas.insert(despues, AnalizarLinea(nueva));
    if (despues == d->lineas.size() - 1) d->terminaEnFin = true;
    return Guardar(ruta, *d);
}

bool Borrar(const QString& ruta, const QString& seccion, const QString& clave) {
    bool ok = false;
    const auto d = ParaEditar(ruta, &ok);
    if (!ok) return false;
    const int cabecera = d->secciones.value(seccion.trimmed().toLower(), -1);
    if (cabecera < 0) return true;
    for (int i = cabecera + 1; i < d->lineas.size() && !d->lineas[i].esSeccion; ++i) {
        if (d->lineas[i].clave.compare(clave.trimmed(), Qt::CaseInsensitive) == 0) {
            d->lineas.removeAt(i);
            return Guardar(ruta, *d);
        }
    }
    return true;
}

} // namespace corvane::ArchivoPerfil
