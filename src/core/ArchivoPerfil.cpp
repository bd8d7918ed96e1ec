#include "core/ArchivoPerfil.h"

#include "core/RestablecerEstado.h"
#include "core/modArchivos.h"
#include "core/modCodificacion.h"

#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <memory>

namespace corvane::ArchivoPerfil {

namespace {

struct Linea {
    qsizetype inicio = 0;   // first byte in Documento::bytes
    qsizetype largo = 0;    // bytes of the line without its ending
    qsizetype largoFin = 0; // "\r\n" 2, "\n" 1, a bare "\r" ending the file 1, none 0
    QString seccion;        // for a section header: its name
    QString clave;          // for a key line
    QString valor;          // trimmed and unquoted
    bool esSeccion = false;
    bool tieneIgual = false;
    bool enBlanco = false;
    bool TerminaEnSalto(const QByteArray& bytes) const {
        return largoFin > 0 && bytes[inicio + largo + largoFin - 1] == '\n';
    }
};

// Windows editors save "Unicode" text as UTF-16 with a byte-order mark. Such a file is read as the same text
// in UTF-8 (behind a UTF-8 mark, so new lines are written in UTF-8) and written back as UTF-16.
enum class Utf16 { No, Little, Big };

Utf16 OrdenUtf16(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE")) return Utf16::Little;
    if (bytes.startsWith("\xFE\xFF")) return Utf16::Big;
    return Utf16::No;
}

QStringConverter::Encoding Codificacion(Utf16 orden) {
    return orden == Utf16::Little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
}

QByteArray DesdeUtf16(const QByteArray& bytes, Utf16 orden) {
    QStringDecoder decodificar(Codificacion(orden), QStringDecoder::Flag::Stateless);
    const QString texto = decodificar(QByteArrayView(bytes).sliced(2));
    return kMarcaUtf8.toByteArray() + texto.toUtf8();
}

QByteArray HaciaUtf16(const QByteArray& utf8, Utf16 orden) {
    QByteArrayView texto(utf8);
    if (texto.startsWith(kMarcaUtf8)) texto = texto.sliced(kMarcaUtf8.size());
    QStringEncoder codificar(Codificacion(orden), QStringEncoder::Flag::Stateless);
    const QByteArray marca = orden == Utf16::Little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    return marca + QByteArray(codificar(QString::fromUtf8(texto)));
}

// A file as read: its bytes (in UTF-8 for a UTF-16 file, otherwise untouched), and what each line says.
struct Documento {
    QByteArray bytes;
    Utf16 utf16 = Utf16::No;
    QList<Linea> lineas;
    bool prefiere1252 = false; // new lines are written the way the file's own are
    QByteArray finDeLinea = "\r\n";
    // Normalised section name -> first header line; normalised "section\nkey" -> first key line.
    QHash<QString, int> secciones;
    QHash<QString, int> claves;
};

QString Desentrecomillar(QString valor) {
    if (valor.size() >= 2) {
        const QChar a = valor.front();
        if ((a == QLatin1Char('"') || a == QLatin1Char('\'')) && valor.back() == a)
            return valor.mid(1, valor.size() - 2);
    }
    return valor;
}

void AnalizarTexto(Linea& l, const QString& texto) {
    const QString t = texto.trimmed();
    l.enBlanco = t.isEmpty();
    if (t.startsWith(QLatin1Char('['))) {
        l.esSeccion = true;
        const qsizetype cierre = t.lastIndexOf(QLatin1Char(']'));
        l.seccion = (cierre > 0 ? t.mid(1, cierre - 1) : t.mid(1)).trimmed();
        return;
    }
    const qsizetype igual = t.indexOf(QLatin1Char('='));
    l.tieneIgual = igual >= 0;
    l.clave = (igual >= 0 ? t.left(igual) : t).trimmed();
    if (l.tieneIgual) l.valor = Desentrecomillar(t.mid(igual + 1).trimmed());
}

QString LlaveClave(const QString& seccion, const QString& clave) {
    return ClaveNormalizada(seccion) + QLatin1Char('\n') + ClaveNormalizada(clave);
}

void Indexar(Documento& d) {
    QString actual;
    bool enSeccion = false;
    for (int i = 0; i < d.lineas.size(); ++i) {
        const Linea& l = d.lineas[i];
        if (l.esSeccion) {
            actual = l.seccion;
            enSeccion = true;
            const QString nombre = ClaveNormalizada(actual);
            if (!d.secciones.contains(nombre)) d.secciones.insert(nombre, i);
        } else if (enSeccion && !l.clave.isEmpty()) {
            const QString llave = LlaveClave(actual, l.clave);
            if (!d.claves.contains(llave)) d.claves.insert(llave, i);
        }
    }
}

std::shared_ptr<Documento> Analizar(const QByteArray& bytes) {
    auto d = std::make_shared<Documento>();
    d->bytes = bytes;
    const qsizetype n = bytes.size();
    bool finElegido = false;
    bool marca = false;
    for (qsizetype i = 0; i < n;) {
        Linea l;
        l.inicio = i;
        const qsizetype salto = bytes.indexOf('\n', i);
        const qsizetype fin = salto < 0 ? n : salto; // the "\n" or the end of the file
        l.largo = fin - i;
        if (l.largo > 0 && bytes[fin - 1] == '\r') --l.largo;
        l.largoFin = (salto < 0 ? n : salto + 1) - (i + l.largo);
        if (!finElegido && salto >= 0) {
            d->finDeLinea = l.largoFin == 2 ? QByteArray("\r\n") : QByteArray("\n");
            finElegido = true;
        }
        QByteArrayView contenido(bytes.constData() + l.inicio, l.largo);
        if (i == 0)
            while (contenido.startsWith(kMarcaUtf8)) {
                contenido = contenido.sliced(kMarcaUtf8.size());
                marca = true;
            }
        if (EsWindows1252(contenido)) d->prefiere1252 = true;
        AnalizarTexto(l, DecodificarLinea(contenido));
        d->lineas.append(std::move(l));
        i = salto < 0 ? n : salto + 1;
    }
    if (marca) d->prefiere1252 = false;
    Indexar(*d);
    return d;
}

// Parsed files are kept while their bytes stay the same: language loading reads several sections of one
// file. The bytes are compared in full, since another program may rewrite a file at the same size within
// the resolution of its time stamp.
QHash<QString, std::shared_ptr<const Documento>>& Cache() {
    static QHash<QString, std::shared_ptr<const Documento>> cache;
    return cache;
}

const PiezaEstado kCache(
    "archivos leidos", [] { Cache().clear(); }, [] { return QString::number(Cache().size()); });

std::shared_ptr<const Documento> Abrir(const QString& ruta) {
    auto bytes = LeerArchivoEntero(ruta);
    auto& cache = Cache();
    if (!bytes) {
        cache.remove(ruta);
        return nullptr;
    }
    const Utf16 orden = OrdenUtf16(*bytes);
    if (orden != Utf16::No) bytes = DesdeUtf16(*bytes, orden);
    const auto it = cache.constFind(ruta);
    if (it != cache.constEnd() && (*it)->bytes == *bytes && (*it)->utf16 == orden) return *it;
    auto d = Analizar(*bytes);
    d->utf16 = orden;
    if (cache.size() > 16) cache.clear();
    cache.insert(ruta, d);
    return d;
}

// Lines [desde, hasta) of the file are replaced by `nuevas`.
struct Edicion {
    int desde = 0;
    int hasta = 0;
    QStringList nuevas;
};

QByteArray Aplicar(const Documento& d, const Edicion& e) {
    const auto copiar = [&](QByteArray& salida, int a, int b) {
        if (a >= b) return;
        const Linea& ultima = d.lineas[b - 1];
        const qsizetype desde = d.lineas[a].inicio;
        salida.append(d.bytes.constData() + desde, ultima.inicio + ultima.largo + ultima.largoFin - desde);
    };
    QByteArray salida;
    salida.reserve(d.bytes.size() + 256);
    copiar(salida, 0, e.desde);
    // Only the file's last line can lack a "\n"; lines that follow it need one.
    if (e.desde > 0 && !e.nuevas.isEmpty() && !d.lineas[e.desde - 1].TerminaEnSalto(d.bytes))
        salida += d.lineas[e.desde - 1].largoFin > 0 ? QByteArray("\n") : d.finDeLinea;
    const bool reemplazo = e.nuevas.size() == 1 && e.hasta == e.desde + 1;
    for (const QString& nueva : e.nuevas) {
        salida += CodificarLinea(nueva, d.prefiere1252);
        if (reemplazo) {
            const Linea& vieja = d.lineas[e.desde];
            salida.append(d.bytes.constData() + vieja.inicio + vieja.largo, vieja.largoFin);
        } else {
            salida += d.finDeLinea;
        }
    }
    copiar(salida, e.hasta, static_cast<int>(d.lineas.size()));
    return salida;
}

bool TieneSalto(const QString& texto) {
    return texto.contains(QLatin1Char('\n')) || texto.contains(QLatin1Char('\r'));
}

bool NombresValidos(const QString& seccion, const QString& clave) {
    return !seccion.isEmpty() && !clave.isEmpty() && !TieneSalto(seccion) && !TieneSalto(clave) &&
           !seccion.contains(QLatin1Char(']')) && !clave.contains(QLatin1Char('=')) &&
           !clave.startsWith(QLatin1Char('['));
}

// The line of the key that Leer would read, when it lies in the section's first occurrence; -1 otherwise.
// `fin` receives the end of that section, -1 when there is no such section.
int LineaDeClave(const Documento& d, const QString& seccion, const QString& clave, int* fin) {
    const int cabecera = d.secciones.value(ClaveNormalizada(seccion), -1);
    *fin = -1;
    if (cabecera < 0) return -1;
    int f = cabecera + 1;
    while (f < d.lineas.size() && !d.lineas[f].esSeccion)
        ++f;
    *fin = f;
    const int linea = d.claves.value(LlaveClave(seccion, clave), -1);
    return linea > cabecera && linea < f ? linea : -1;
}

// Reads the file as it is on disk now, changes it and writes it back, all under the folder's lock.
// `cambio` returns false when nothing needs writing.
template <typename Cambio> bool Modificar(const QString& ruta, Cambio cambio) {
    const BloqueoCarpeta bloqueo(ruta);
    auto d = Abrir(ruta);
    if (!d) {
        if (QFileInfo::exists(ruta))
            return false; // a folder, an unreadable or oversized file: never replace it
        d = std::make_shared<const Documento>();
    }
    Edicion e;
    if (!cambio(*d, e)) return true;
    Cache().remove(ruta);
    const QByteArray bytes = Aplicar(*d, e);
    return GuardarArchivoEntero(ruta, d->utf16 == Utf16::No ? bytes : HaciaUtf16(bytes, d->utf16));
}

} // namespace

QString ClaveNormalizada(const QString& nombre) {
    return nombre.trimmed().toLower();
}

std::optional<QString> Leer(const QString& ruta, const QString& seccion, const QString& clave) {
    const auto d = Abrir(ruta);
    if (!d) return std::nullopt;
    int fin = -1;
    const int linea = LineaDeClave(*d, seccion, clave, &fin);
    if (linea < 0 || !d->lineas[linea].tieneIgual) return std::nullopt;
    return d->lineas[linea].valor;
}

QList<Entrada> LeerSeccion(const QString& ruta, const QString& seccion) {
    QList<Entrada> entradas;
    const auto d = Abrir(ruta);
    if (!d) return entradas;
    const int cabecera = d->secciones.value(ClaveNormalizada(seccion), -1);
    if (cabecera < 0) return entradas;
    for (int i = cabecera + 1; i < d->lineas.size() && !d->lineas[i].esSeccion; ++i)
        if (d->lineas[i].tieneIgual && !d->lineas[i].clave.isEmpty())
            entradas.append({d->lineas[i].clave, d->lineas[i].valor});
    return entradas;
}

bool Escribir(const QString& ruta, const QString& seccion, const QString& clave, const QString& valor) {
    const QString nombreSeccion = seccion.trimmed();
    const QString nombreClave = clave.trimmed();
    if (!NombresValidos(nombreSeccion, nombreClave) || TieneSalto(valor)) return false;
    return Modificar(ruta, [&](const Documento& d, Edicion& e) {
        int fin = -1;
        const int linea = LineaDeClave(d, nombreSeccion, nombreClave, &fin);
        const int total = static_cast<int>(d.lineas.size());
        if (linea >= 0) {
            // The key keeps the spelling it has in the file.
            e = {linea, linea + 1, {d.lineas[linea].clave + QLatin1Char('=') + valor}};
        } else if (fin < 0) {
            e = {total, total, {}};
            if (total > 0 && !d.lineas.back().enBlanco) e.nuevas << QString();
            e.nuevas << QLatin1Char('[') + nombreSeccion + QLatin1Char(']');
            e.nuevas << nombreClave + QLatin1Char('=') + valor;
        } else {
            // After the section's last non-blank line, so blank lines before the next section stay there.
            const int cabecera = d.secciones.value(ClaveNormalizada(nombreSeccion));
            int despues = fin;
            while (despues > cabecera + 1 && d.lineas[despues - 1].enBlanco)
                --despues;
            e = {despues, despues, {nombreClave + QLatin1Char('=') + valor}};
        }
        return true;
    });
}

bool Borrar(const QString& ruta, const QString& seccion, const QString& clave) {
    if (!NombresValidos(seccion.trimmed(), clave.trimmed())) return true; // no such key can exist
    return Modificar(ruta, [&](const Documento& d, Edicion& e) {
        int fin = -1;
        const int linea = LineaDeClave(d, seccion, clave, &fin);
        if (linea < 0) return false;
        e = {linea, linea + 1, {}};
        return true;
    });
}

} // namespace corvane::ArchivoPerfil
