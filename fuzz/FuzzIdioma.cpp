// The language-file loader: the texts, element names, header and units, the INTERNET list and the credits.
// Whatever the file holds, every text keeps to its length, the Internet list to its bound, and only
// addresses that may be opened are ever opened.
#include "ComunFuzz.h"
#include "languages/EnlacesInternet.h"
#include "languages/TablaTextos.h"
#include "languages/modIdiomas.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    fuzz::Carpeta();
    const QString ruta = fuzz::Escribir(QStringLiteral("Languages.Idiomas/KXPrueba.ini"), datos, largo);
    (void)EsArchivoIdioma(ruta);
    LeerArchivoIdioma(ruta);
    CargarEnlacesInternet(ruta);
    for (int i = 1; i <= NumeroTextos; ++i)
        CORVANE_EXIGIR(TablaTextos[i].size() < LongitudValor);
    for (int i = 1; i <= NumeroElementos; ++i)
        CORVANE_EXIGIR(TablaElementos[i].Nombre.size() < LongitudValor);
    for (int i = 1; i < static_cast<int>(CabeceraIdioma.size()); ++i)
        CORVANE_EXIGIR(CabeceraIdioma[i].size() < LongitudCabecera);
    CORVANE_EXIGIR(SufijoPeso.startsWith(QLatin1Char(' ')) && SufijoPeso.size() <= LongitudValor);
    CORVANE_EXIGIR(!EnlacesInternet.isEmpty() && EnlacesInternet.size() <= MaximoEnlaces);
    for (const EnlaceInternet& enlace : EnlacesInternet) {
        const AccionEnlace accion = AccionDe(enlace);
        if (accion == AccionEnlace::Abrir)
            CORVANE_EXIGIR(EsDireccionAbrible(DireccionAbrible(enlace.direccion)));
        if (accion == AccionEnlace::Correo)
            CORVANE_EXIGIR(EsDireccionAbrible(QStringLiteral("mailto:") + enlace.direccion));
    }
    const QList<ArchivoIdioma> idiomas = ListarIdiomas();
    CORVANE_EXIGIR(idiomas.size() == 1);
    CORVANE_EXIGIR(idiomas.front().credito.size() < LongitudValor);
    CORVANE_EXIGIR(!idiomas.front().titulo.isEmpty());
    (void)idiomas.front().LineaTraductores();
    (void)CreditoTraductor();
    return 0;
}
