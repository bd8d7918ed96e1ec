// The profile-file reader and writer. The input is a section, a key and a value on its first three lines,
// then the file. Writing the key and deleting it again must change the one line concerned and nothing else:
// every other line keeps its bytes (its text, in a file saved as UTF-16) and every other key what it reads. A
// refused write leaves the file as it was.
#include "ComunFuzz.h"
#include "core/ArchivoPerfil.h"
#include "core/modArchivos.h"

#include <QStringDecoder>

#include <utility>

using namespace corvane;

namespace {

using Lineas = QList<std::pair<QByteArray, QByteArray>>; // text and line ending

Lineas Partir(const QByteArray& bytes) {
    Lineas lineas;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype salto = bytes.indexOf('\n', i);
        qsizetype fin = salto < 0 ? bytes.size() : salto;
        if (fin > i && bytes[fin - 1] == '\r') --fin;
        const qsizetype siguiente = salto < 0 ? bytes.size() : salto + 1;
        lineas.append({bytes.mid(i, fin - i), bytes.mid(fin, siguiente - fin)});
        i = siguiente;
    }
    return lineas;
}

// Lines of a file saved as UTF-16 with its mark are counted in its text: its bytes split at every 0x0A byte.
QByteArray Texto(const QByteArray& bytes) {
    const bool little = bytes.startsWith("\xFF\xFE");
    if (!little && !bytes.startsWith("\xFE\xFF")) return bytes;
    QStringDecoder decodificar(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringDecoder::Flag::Stateless);
    return QString(decodificar(QByteArrayView(bytes).sliced(2))).toUtf8();
}

// The old lines that the new file no longer holds as they were, and the new lines that were not there. The
// old last line may gain a line ending when lines are added after it.
std::pair<qsizetype, qsizetype> Diferencia(const QByteArray& antes, const QByteArray& despues) {
    const Lineas a = Partir(Texto(antes));
    const Lineas d = Partir(Texto(despues));
    qsizetype prefijo = 0;
    while (prefijo < a.size() && prefijo < d.size() &&
           (a[prefijo] == d[prefijo] || (prefijo == a.size() - 1 && a[prefijo].first == d[prefijo].first &&
                                         !a[prefijo].second.endsWith('\n'))))
        ++prefijo;
    qsizetype sufijo = 0;
    while (sufijo < a.size() - prefijo && sufijo < d.size() - prefijo &&
           a[a.size() - 1 - sufijo] == d[d.size() - 1 - sufijo])
        ++sufijo;
    return {a.size() - prefijo - sufijo, d.size() - prefijo - sufijo};
}

QString Desentrecomillar(const QString& valor) {
    const QString v = valor.trimmed();
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

struct Sonda {
    QString seccion;
    QString clave;
    std::optional<QString> valor;
};

// Every section and key the file seems to hold, read through the reader itself.
QList<Sonda> Sondas(const QString& ruta, const QByteArray& bytes) {
    QList<Sonda> sondas;
    QString seccion;
    for (const auto& [texto, fin] : Partir(Texto(bytes))) {
        const QString t = QString::fromUtf8(texto).trimmed();
        if (t.startsWith(u'[')) {
            seccion = t.mid(1, t.lastIndexOf(u']') - 1);
            ArchivoPerfil::LeerSeccion(ruta, seccion);
        } else if (t.contains(u'=') && sondas.size() < 64) {
            const QString clave = t.left(t.indexOf(u'='));
            sondas.append({seccion, clave, ArchivoPerfil::Leer(ruta, seccion, clave)});
        }
    }
    return sondas;
}

void ComprobarSondas(const QString& ruta, const QList<Sonda>& sondas, const QString& seccion,
                     const QString& clave) {
    const QString llave =
        ArchivoPerfil::ClaveNormalizada(seccion) + u'\n' + ArchivoPerfil::ClaveNormalizada(clave);
    for (const Sonda& s : sondas) {
        if (ArchivoPerfil::ClaveNormalizada(s.seccion) + u'\n' + ArchivoPerfil::ClaveNormalizada(s.clave) ==
            llave)
            continue;
        CORVANE_EXIGIR(ArchivoPerfil::Leer(ruta, s.seccion, s.clave) == s.valor);
    }
}

QByteArray Contenido(const QString& ruta) {
    return LeerArchivoEntero(ruta).value_or(QByteArray());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const QByteArray entrada(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo));
    QList<QByteArray> partes;
    qsizetype i = 0;
    for (int k = 0; k < 3; ++k) {
        const qsizetype salto = entrada.indexOf('\n', i);
        partes << (salto < 0 ? entrada.mid(i) : entrada.mid(i, salto - i));
        i = salto < 0 ? entrada.size() : salto + 1;
    }
    const QString seccion = QString::fromUtf8(partes[0]);
    const QString clave = QString::fromUtf8(partes[1]);
    const QString valor = QString::fromUtf8(partes[2]);
    const QByteArray antes = entrada.mid(i);
    const QString ruta =
        fuzz::Escribir(QStringLiteral("perfil.ini"), reinterpret_cast<const uint8_t*>(antes.constData()),
                       static_cast<size_t>(antes.size()));
    const QList<Sonda> sondas = Sondas(ruta, antes);

    // Names are trimmed before use; the value is written as it is.
    const QString s = seccion.trimmed();
    const QString c = clave.trimmed();
    const bool admisible = !s.isEmpty() && !c.isEmpty() && !s.contains(u']') && !c.contains(u'=') &&
                           !c.startsWith(u'[') && !(s + c + valor).contains(u'\n') &&
                           !(s + c + valor).contains(u'\r');
    const bool escrito = ArchivoPerfil::Escribir(ruta, seccion, clave, valor);
    CORVANE_EXIGIR(escrito == admisible);
    if (!escrito) {
        CORVANE_EXIGIR(Contenido(ruta) == antes);
        return 0;
    }
    const QByteArray despues = Contenido(ruta);
    const auto [quitadas, puestas] = Diferencia(antes, despues);
    CORVANE_EXIGIR(quitadas <= 1 && puestas <= 3);
    CORVANE_EXIGIR(ArchivoPerfil::Leer(ruta, seccion, clave) == Desentrecomillar(valor));
    ComprobarSondas(ruta, sondas, seccion, clave);

    CORVANE_EXIGIR(ArchivoPerfil::Borrar(ruta, seccion, clave));
    const auto [borradas, nuevas] = Diferencia(despues, Contenido(ruta));
    CORVANE_EXIGIR(borradas == 1 && nuevas == 0);
    ComprobarSondas(ruta, sondas, seccion, clave);
    return 0;
}
