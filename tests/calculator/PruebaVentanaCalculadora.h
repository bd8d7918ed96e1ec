#pragma once

#include "support/VentanaPrueba.h"

#include "calculator/clsUniversal.h"
#include "calculator/frmCalculadora.h"
#include "calculator/frmElementos.h"
#include "calculator/frmFunciones.h"
#include "calculator/modCalculadora.h"
#include "calculator/modDialogosArchivo.h"
#include "core/modIni.h"
#include "core/modValores.h"
#include "framework/modComandos.h"
#include "framework/modSalida.h"
#include "framework/modVentanas.h"
#include "languages/modTraduccionesInternas.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace corvane::prueba {

// The calculator's three windows on a first start's settings, in Spanish, the calculator shown and active.
// File dialogs answer with `archivoElegido` (and remember what they were asked); the end of the program is
// counted, not done.
class VentanaCalculadora : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        CargarTextosEspanol();
        EstablecerTerminarPrograma([this] { ++terminado; });
        const auto dialogo = [this](QWidget*, const PeticionArchivo& p) {
            peticiones.push_back(p);
            return archivoElegido;
        };
        EstablecerServicioDialogos({dialogo, dialogo});
        calculadora = std::make_unique<frmCalculadora>();
        funciones = std::make_unique<frmFunciones>();
        elementos = std::make_unique<frmElementos>();
        elementos->LlenarPropiedades();
        calculadora->show();
        calculadora->Enfocar();
        ASSERT_TRUE(QTest::qWaitForWindowActive(calculadora.get()));
    }
    void TearDown() override {
        elementos.reset();
        funciones.reset();
        calculadora.reset();
        VentanaPrueba::TearDown();
    }

    QLineEdit* Entrada() const { return calculadora->txtEntrada(); }

    // The log as the list shows it.
    QStringList Registro() const {
        QStringList lineas;
        const QAbstractItemModel* modelo = calculadora->lstOperaciones()->model();
        for (int i = 0; i < modelo->rowCount(); ++i)
            lineas << modelo->index(i, 0).data().toString();
        return lineas;
    }
    QString LineaElegida() const { return calculadora->lstOperaciones()->currentIndex().data().toString(); }

    // A key by its caption or, for a picture key, by the name a screen reader says.
    QPushButton* Tecla(const QString& nombre) const {
        for (QPushButton* b : calculadora->findChildren<QPushButton*>())
            if (b->text() == nombre || b->accessibleName() == nombre) return b;
        ADD_FAILURE() << "no key " << nombre.toStdString();
        return nullptr;
    }
    void Pulsar(const QString& tecla) const { QTest::mouseClick(Tecla(tecla), Qt::LeftButton); }

    void Escribir(const QString& texto) const { QTest::keyClicks(Entrada(), texto); }
    void Intro() const { QTest::keyClick(Entrada(), Qt::Key_Return); }
    void Evaluar(const QString& texto) const {
        Escribir(texto);
        Intro();
    }

    // A result line as the calculator right-aligns it.
    QString Resultado(const char* numero) const {
        return calculadora->Calculadora().LineaResultado(clsUniversal::CDblUniversal(QLatin1String(numero)));
    }

    static void DobleClic(QAbstractItemView* lista, int fila) {
        ProcesarEventos(); // the list lays out its new rows
        const QPoint lugar = lista->visualRect(lista->model()->index(fila, 0)).center();
        // As the window system sends a double click: a click, then the second press and its release.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lugar);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, lugar);
        QTest::mouseRelease(lista->viewport(), Qt::LeftButton, {}, lugar);
    }
    static void Clic(QAbstractItemView* lista, int fila) {
        ProcesarEventos();
        const QRect lugar = lista->visualRect(lista->model()->index(fila, 0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lugar.center());
    }

    QString Opcion(const char* clave, const char* porDefecto = "") const {
        return LeerIni(ArchivoOpciones, QStringLiteral("CALCULADORA"), QLatin1String(clave),
                       QLatin1String(porDefecto));
    }

    std::unique_ptr<frmCalculadora> calculadora;
    std::unique_ptr<frmFunciones> funciones;
    std::unique_ptr<frmElementos> elementos;
    int terminado = 0;
    QString archivoElegido;
    std::vector<PeticionArchivo> peticiones;
};

} // namespace corvane::prueba
