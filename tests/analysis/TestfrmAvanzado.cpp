#include "support/VentanaPrueba.h"

#include "analysis/frmAvanzado.h"
#include "analysis/modComposicion.h"
#include "analysis/modImpresora.h"
#include "core/EstadoPrograma.h"
#include "core/TablaElementos.h"
#include "framework/modBotones.h"
#include "framework/modComandos.h"
#include "framework/modFuentes.h"
#include "framework/modGanchos.h"
#include "languages/modIdiomas.h"
#include "languages/modTraduccionesInternas.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWindow>

#include <memory>

namespace corvane {
namespace {

using prueba::ProcesarEventos;

// The data sheet as start-up leaves it: Spanish texts under a "," locale, the lists filled, the texts
// applied, element 1 shown.
class Hoja : public prueba::VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        SustituirFuentes();
        coma = std::make_unique<prueba::ConSeparador>(",");
        CargarElementos();
        CargarTextosEspanol();
        hoja = std::make_unique<frmAvanzado>();
        hoja->PrepararListasPropiedades();
        Estado().FijarIdioma(IdiomaActual); // as a language switch carries it into the windows
    }
    void TearDown() override {
        hoja.reset();
        coma.reset();
        VentanaPrueba::TearDown();
    }

    QString Valor(Propiedad p) const {
        QWidget* caja = hoja->Valor(p);
        if (auto* linea = qobject_cast<QLineEdit*>(caja)) return linea->text();
        return qobject_cast<QTextEdit*>(caja)->toPlainText();
    }
    // What a screen reader reads for a control.
    static QString Leido(QWidget* w, QAccessible::Text que) {
        QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(w);
        return interfaz ? interfaz->text(que) : QString();
    }
    static QColor Fondo(QWidget* w) { return w->palette().color(w->backgroundRole()); }

    // A tick of the panel list, as the user gives it: the entry chosen, then the space bar.
    void Marcar(int entrada) {
        QListWidget* lista = hoja->Grupos();
        lista->setCurrentRow(entrada);
        QTest::keyClick(lista, Qt::Key_Space);
        ProcesarEventos();
    }
    bool Marcada(int entrada) const { return hoja->Grupos()->item(entrada)->checkState() == Qt::Checked; }

    std::unique_ptr<prueba::ConSeparador> coma;
    std::unique_ptr<frmAvanzado> hoja;
};

// Hydrogen: its values with their suffixes, captions without the design's colon, the nine shaded rows and
// the title bars in the non-metal colours, and every value box named by its caption for a screen reader.
TEST_F(Hoja, HidrogenoConSusColoresYUnidades) {
    VerDatosAvanzados(1);
    EXPECT_EQ(hoja->ElementoMostrado(), 1);
    EXPECT_EQ(Valor(Propiedad::Nombre), "Hidrógeno");
    EXPECT_TRUE(hoja->Valor(Propiedad::Nombre)->font().bold());
    EXPECT_EQ(Valor(Propiedad::Numero), "1");
    EXPECT_EQ(Valor(Propiedad::Densidad), "0,071 g/cm^3");
    EXPECT_EQ(Valor(Propiedad::Ebullicion), "-252,7 ºC");
    EXPECT_EQ(Valor(Propiedad::Peso), "1,0079 uma");
    EXPECT_EQ(Valor(Propiedad::Caracter), "No metálico");
    EXPECT_EQ(Valor(Propiedad::Descubridor), TablaElementos[1].Descubridor);
    EXPECT_EQ(hoja->Rotulo(Propiedad::Nombre)->text(), "Nombre");

    const QList<Propiedad> sombreadas = {
        Propiedad::Simbolo,    Propiedad::Grupo,    Propiedad::Descubridor,        Propiedad::Densidad,
        Propiedad::Fusion,     Propiedad::Caracter, Propiedad::Electronegatividad, Propiedad::Atomico,
        Propiedad::PIonizacion};
    for (int i = 0; i <= int(Propiedad::PIonizacion); ++i) {
        const auto p = Propiedad(i);
        const QColor esperado = sombreadas.contains(p) ? QColor(252, 227, 227) : QColor(Qt::white);
        EXPECT_EQ(Fondo(hoja->Rotulo(p)), esperado) << i;
        EXPECT_EQ(hoja->Valor(p)->palette().color(QPalette::Base), esperado) << i;
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Fondo(hoja->Titulo(i)), QColor(252, 164, 164));

    EXPECT_EQ(Leido(hoja->Valor(Propiedad::Densidad), QAccessible::Name), "Densidad");
    EXPECT_EQ(Leido(hoja->Valor(Propiedad::Densidad), QAccessible::Value), "0,071 g/cm^3");
    EXPECT_EQ(Leido(hoja->Valor(Propiedad::Descubridor), QAccessible::Name), "Descubridor");
}

// Missing values keep their suffixes; a noble gas takes the blue colours.
TEST_F(Hoja, ValoresQueFaltanConSuSufijo) {
    struct Caso {
        int n;
        Propiedad propiedad;
        const char* texto;
    };
    const Caso casos[] = {
        {2, Propiedad::Electronegatividad, "-- Escala de Pauling"},
        {2, Propiedad::Atomico, "-- Å"},
        {116, Propiedad::Densidad, "-- g/cm^3"},
        {116, Propiedad::Fusion, "-- ºC"},
        {116, Propiedad::Valencia, "--"},
        {116, Propiedad::Nombre, "Ununhexio"},
    };
    for (const Caso& c : casos) {
        VerDatosAvanzados(c.n);
        EXPECT_EQ(Valor(c.propiedad), QString::fromUtf8(c.texto)) << c.n << " " << int(c.propiedad);
    }
    VerDatosAvanzados(2);
    EXPECT_EQ(Fondo(hoja->Titulo(0)), QColor(168, 204, 255));
    EXPECT_EQ(Fondo(hoja->Rotulo(Propiedad::Simbolo)), QColor(232, 242, 255));
}

// A discoverer that wraps to three lines makes its box three rows high, panel 0 taller by as much, and moves
// the year row below it; the next element with a short one puts everything back.
TEST_F(Hoja, DescubridorEnTresLineas) {
    TablaElementos[3].Descubridor = "WWWWWWWWW WWWWWWWWW WWWWWWWWW";
    VerDatosAvanzados(3);
    EXPECT_EQ(hoja->AltoPanel(0), 3225);
    EXPECT_EQ(hoja->Valor(Propiedad::Descubridor)->height(), 57); // 855
    EXPECT_EQ(hoja->Rotulo(Propiedad::Descubridor)->height(), 57);
    EXPECT_EQ(hoja->Valor(Propiedad::Fecha)->y(), 184); // 1905 + 855 = 2760
    EXPECT_EQ(hoja->Rotulo(Propiedad::Fecha)->y(), 184);
    EXPECT_EQ(hoja->Panel(0)->height(), 215);
    EXPECT_EQ(hoja->Separador(0)->y(), 214); // 3225 - 15
    EXPECT_EQ(hoja->Panel(1)->y(), 215);

    VerDatosAvanzados(1);
    EXPECT_EQ(hoja->AltoPanel(0), 2655);
    EXPECT_EQ(hoja->Valor(Propiedad::Descubridor)->height(), 19);
    EXPECT_EQ(hoja->Valor(Propiedad::Fecha)->y(), 146);
}

// Going from element to element on the shown sheet, the discoverer box shows its whole text from the first
// line, as a sheet opened hidden shows it; so do the copy and the printout, pictures of the panels.
TEST_F(Hoja, ElDescubridorSeVeEnteroAlPasarDeUnElementoAOtro) {
    auto* caja = qobject_cast<QTextEdit*>(hoja->Valor(Propiedad::Descubridor));
    const auto componerOculta = [&](int n) {
        hoja->hide();
        hoja->VerDatosAvanzados(1);
        hoja->VerDatosAvanzados(n);
        hoja->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(hoja.get()));
        return hoja->Componer().toImage();
    };
    const struct { int desde, hasta; } pasos[] = {{7, 2}, {7, 9}, {2, 9}, {9, 67}, {67, 1}};
    for (const auto& p : pasos) {
        const QImage bien = componerOculta(p.hasta);
        VerDatosAvanzados(p.desde);
        VerDatosAvanzados(p.hasta);
        ProcesarEventos();
        qDebug() << caja->verticalScrollBar()->maximum() << caja->document()->lineCount()
                 << caja->viewport()->height()
                 << caja->document()->documentLayout()->blockBoundingRect(caja->document()->firstBlock())
                 << caja->height() << caja->contentsRect();
        EXPECT_EQ(caja->verticalScrollBar()->value(), 0) << p.desde << " > " << p.hasta;
        EXPECT_EQ(caja->verticalScrollBar()->maximum(), 0) << "all lines fit " << p.hasta;
        EXPECT_EQ(caja->cursorForPosition(QPoint(1, 1)).position(), 0) << "the first line at the top";
        EXPECT_EQ(hoja->Componer().toImage(), bien) << p.desde << " > " << p.hasta;
    }
}

// No row hides part of another, and every row ends inside its panel, above the dashed line at its foot.
TEST_F(Hoja, LasFilasNoSeTapan) {
    TablaElementos[3].Descubridor = "WWWWWWWWW WWWWWWWWW WWWWWWWWW";
    for (int n : {1, 3}) {
        VerDatosAvanzados(n);
        QList<QWidget*> filas;
        for (int i = 0; i <= int(Propiedad::PIonizacion); ++i)
            filas << hoja->Rotulo(Propiedad(i)) << hoja->Valor(Propiedad(i));
        for (QWidget* a : filas) {
            EXPECT_LE(a->geometry().bottom(), a->parentWidget()->height() - 2)
                << a->objectName().toStdString();
            for (QWidget* b : filas)
                if (a != b && a->parentWidget() == b->parentWidget() && a->x() == b->x()) {
                    EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                        << a->objectName().toStdString() << " " << b->objectName().toStdString();
                }
        }
    }
}

// The ticks choose the panels, which stack without gaps; the bar appears when the stack is taller than the
// container (6105) and scrolls it by twelfths of the container.
TEST_F(Hoja, MarcasPanelesYBarra) {
    hoja->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hoja.get()));
    QScrollBar* barra = hoja->Barra();
    // 2655 + 1935 + 2895 = 7485: a maximum of 7485 / 2035, rounded to 4.
    EXPECT_TRUE(barra->isVisible());
    EXPECT_EQ(barra->maximum(), 4);
    EXPECT_EQ(barra->pageStep(), 4);
    QTest::keyClick(barra, Qt::Key_PageDown);
    EXPECT_EQ(barra->value(), 4);
    EXPECT_EQ(hoja->Panel(0)->y(), -136); // up by 2035
    EXPECT_EQ(hoja->Panel(1)->y(), -136 + 177);

    Marcar(0);
    EXPECT_FALSE(Marcada(0));
    EXPECT_FALSE(hoja->Panel(0)->isVisible());
    EXPECT_EQ(hoja->Panel(1)->y(), 0);
    EXPECT_EQ(hoja->Panel(2)->y(), 129);
    EXPECT_FALSE(barra->isVisible()) << "1935 + 2895 fit";

    // A three-line discoverer without the physical panel: 3225 + 2895 = 6120, just over the container.
    Marcar(0);
    Marcar(1);
    TablaElementos[3].Descubridor = "WWWWWWWWW WWWWWWWWW WWWWWWWWW";
    VerDatosAvanzados(3);
    EXPECT_TRUE(barra->isVisible());
    EXPECT_EQ(barra->maximum(), 3);
    EXPECT_EQ(barra->value(), 0);
    barra->setValue(3);
    EXPECT_EQ(hoja->Panel(0)->y(), -102);
    EXPECT_NEAR(hoja->Panel(2)->y(), hoja->Panel(0)->y() + hoja->Panel(0)->height(), 1);
    EXPECT_TRUE(hoja->Separador(0)->isVisible());
    EXPECT_FALSE(hoja->Separador(1)->isVisible());

    Marcar(0);
    Marcar(2);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(hoja->Panel(i)->isVisible()) << i;
    EXPECT_FALSE(barra->isVisible());
}

// The wheel turns the panels' bar over any row, as over the bar itself; Tab and Shift+Tab bring the row they
// reach into view.
TEST_F(Hoja, RuedaYTabulador) {
    hoja->show();
    hoja->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoja.get()));
    QScrollBar* barra = hoja->Barra();
    ASSERT_TRUE(barra->isVisible());
    // A wheel notch delivered as the window system's is: to the widget under the pointer, then to each of its
    // parents in turn while none takes it (an event a test sends goes to one widget only).
    const auto rueda = [&](QWidget* w, int grados) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) w = area->viewport();
        const QPointF centro = w->rect().center();
        QWheelEvent e(centro, w->mapToGlobal(centro), QPoint(), QPoint(0, grados * 8), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            e.accept();
            if (QApplication::sendEvent(w, &e) && e.isAccepted()) break;
        }
    };
    for (Propiedad p : {Propiedad::Densidad, Propiedad::Descubridor})
        for (QWidget* w : {static_cast<QWidget*>(hoja->Rotulo(p)), hoja->Valor(p)}) {
            barra->setValue(0);
            rueda(w, -15);
            EXPECT_GT(barra->value(), 0) << "down over " << w->objectName().toStdString();
            const int abajo = barra->value();
            rueda(w, 15);
            EXPECT_LT(barra->value(), abajo) << "up over " << w->objectName().toStdString();
        }
    rueda(hoja->Elementos(), -15);
    EXPECT_EQ(barra->value(), 0) << "the ranked list scrolls itself only";

    // Whether the row's whole height shows in the container.
    const auto aLaVista = [&](QWidget* w) {
        QWidget* contenedor = w->parentWidget()->parentWidget();
        const int arriba = w->mapTo(contenedor, QPoint(0, 0)).y();
        return arriba >= 0 && arriba + w->height() <= contenedor->height();
    };
    barra->setValue(0);
    QWidget* ultima = hoja->Valor(Propiedad::PIonizacion);
    ASSERT_FALSE(aLaVista(ultima));
    hoja->Valor(Propiedad::Ionico)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ultima);
    EXPECT_TRUE(aLaVista(ultima)) << barra->value();
    EXPECT_GT(barra->value(), 0);

    QWidget* nombre = hoja->Valor(Propiedad::Nombre);
    hoja->Valor(Propiedad::Simbolo)->setFocus();
    EXPECT_FALSE(aLaVista(nombre));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), nombre);
    EXPECT_TRUE(aLaVista(nombre));
    EXPECT_EQ(barra->value(), 0);
}

// The ranked list: choosing a property ranks all elements by it with its unit; a line opens its element;
// typing in the chooser changes nothing.
TEST_F(Hoja, ListaClasificadaAbreElementos) {
    QComboBox* propiedades = hoja->Propiedades();
    QListWidget* lista = hoja->Elementos();
    EXPECT_EQ(lista->count(), 0) << "hidden, it ranks when shown";
    hoja->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hoja.get()));
    EXPECT_EQ(lista->count(), 116);
    EXPECT_EQ(hoja->ElementoMostrado(), 1) << "shown unfilled, it takes the first of the ranking";
    EXPECT_EQ(lista->item(0)->text(), "[1] Hidrógeno");
    EXPECT_EQ(hoja->Unidad()->text(), "");

    propiedades->setCurrentIndex(8); // density
    EXPECT_EQ(lista->item(0)->text(), "[0,071] Hidrógeno");
    EXPECT_EQ(hoja->Unidad()->text(), "En  g/cm^3");
    EXPECT_EQ(hoja->ElementoMostrado(), 1);

    const int numero = lista->item(2)->data(Qt::UserRole).toInt();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(2)).center());
    EXPECT_EQ(hoja->ElementoMostrado(), numero);
    EXPECT_EQ(Valor(Propiedad::Numero), QString::number(numero));

    QTest::keyClicks(propiedades, "dn");
    EXPECT_EQ(propiedades->currentIndex(), 8);
}

// The list highlights the element shown, whoever opened it, with its line in view; ranking by another
// property shows the first of the new ranking.
TEST_F(Hoja, LaListaSigueAlElementoMostrado) {
    QListWidget* lista = hoja->Elementos();
    const auto senalado = [&] {
        QListWidgetItem* linea = lista->currentItem();
        return linea ? linea->data(Qt::UserRole).toInt() : 0;
    };
    const auto aLaVista = [&] {
        const QRect linea = lista->visualItemRect(lista->currentItem());
        return linea.top() >= 0 && linea.bottom() < lista->viewport()->height();
    };
    VerDatosAvanzados(26); // from the table, on a hidden sheet
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hoja.get()));
    EXPECT_EQ(senalado(), 26);
    EXPECT_TRUE(aLaVista());
    VerDatosAvanzados(92); // from the table again, the sheet shown
    EXPECT_EQ(hoja->ElementoMostrado(), 92);
    EXPECT_EQ(senalado(), 92);
    EXPECT_TRUE(aLaVista());

    hoja->Propiedades()->setCurrentIndex(12); // by character: the noble gases first
    EXPECT_EQ(hoja->ElementoMostrado(), 2);
    EXPECT_EQ(senalado(), 2);
    VerDatosAvanzados(26);
    EXPECT_EQ(senalado(), 26);
    EXPECT_TRUE(aLaVista());
}

// Copy with only the first panel ticked: a picture as wide as the container and as high as that panel, on
// the clipboard as an image. With no panel there is nothing to copy; a clipboard that refuses is told.
TEST_F(Hoja, CopiarSoloElPrimerPanel) {
    Marcar(1);
    Marcar(2);
    QImage copiada;
    EstablecerServicioPortapapeles([&](const QImage& imagen) {
        copiada = imagen;
        return true;
    });
    EjecutarBoton(ComandoCopiarDatos);
    ASSERT_FALSE(copiada.isNull());
    EXPECT_EQ(copiada.deviceIndependentSize().toSize(), QSize(356, 177)); // 5340 x 2655

    EstablecerServicioPortapapeles([](const QImage&) { return false; });
    EsperarMensajes();
    EjecutarBoton(ComandoCopiarDatos);
    ASSERT_EQ(Mensajes().size(), 1);
    EXPECT_TRUE(Mensajes()[0].contains("portapapeles"));

    Marcar(0);
    EXPECT_TRUE(hoja->Componer().isNull());
    EjecutarBoton(ComandoCopiarDatos); // a beep, no message
}

TEST_F(Hoja, ElPortapapelesDelSistemaRecibeLaImagen) {
    QGuiApplication::clipboard()->clear();
    EjecutarBoton(ComandoCopiarDatos);
    const QImage copiada = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copiada.isNull());
    EXPECT_EQ(copiada.size(), hoja->Componer().toImage().size());
}

// Without a printer the sheet goes into the PDF file the user names.
TEST_F(Hoja, ImprimirEnUnPdf) {
    const QString archivo = Programa().Carpeta() + "hoja.pdf";
    EstablecerServicioImpresion({[] { return false; }, [&](QWidget*) { return archivo; }});
    EjecutarBoton(ComandoImprimirDatos);
    const QByteArray pdf = prueba::LeerArchivo(archivo);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Image")) << "the sheet is on the page as a picture";
}

// The hook opens it (filled, shown, titled); the close box and "Volver" hide it.
TEST_F(Hoja, SeAbreYSeOculta) {
    VerDatosAvanzados(26);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hoja.get()));
    EXPECT_EQ(Valor(Propiedad::Nombre), "Hierro");
    EXPECT_TRUE(hoja->windowTitle().startsWith("Datos avanzados - Corvane "));
    prueba::CerrarComoUsuario(hoja.get());
    EXPECT_FALSE(hoja->isVisible());
    VerDatosAvanzados(8);
    EXPECT_TRUE(hoja->isVisible());
    QTest::mouseClick(lblBoton(hoja.get(), ComandoVolverDatos), Qt::LeftButton);
    EXPECT_FALSE(hoja->isVisible());
    EXPECT_EQ(Valor(Propiedad::Nombre), "Oxígeno") << "it keeps the last element";
}

// The current table shows the standard atomic weight beside the conventional one, with its uncertainty or
// interval (the mass number where there is none), and the source of the data: the physical panel grows by
// two rows, which the copy carries too. The element shown and the ranking take the table switched to; back
// on the classic table the sheet is as it was.
TEST_F(Hoja, LaTablaActualDaElPesoEstandarYSuFuente) {
    Marcar(0); // only the physical panel, as the copy then shows it
    Marcar(2);
    VerDatosAvanzados(118 - 2);
    const QImage clasica = hoja->Componer().toImage();
    EXPECT_EQ(hoja->Elementos()->count(), 116);

    Estado().FijarTabla(Tabla::Actual);
    EXPECT_EQ(Valor(Propiedad::Simbolo), "Lv") << "the element shown, with the current table's values";
    EXPECT_EQ(hoja->Elementos()->count(), 118);
    const struct {
        int n;
        const char* peso;
        const char* rotulo;
        const char* estandar;
    } casos[] = {
        {1, "1,008 uma", "Peso atómico estándar", "[1,00784; 1,00811]"},
        {26, "55,845 uma", "Peso atómico estándar", "55,845(2)"},
        {118, "294 uma", "Número másico del isótopo más estable", "294"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.n);
        VerDatosAvanzados(c.n);
        EXPECT_EQ(Valor(Propiedad::Peso), c.peso);
        EXPECT_EQ(hoja->CajaPesoEstandar()->text(), c.estandar);
        EXPECT_EQ(hoja->RotuloPesoEstandar()->text(), c.rotulo);
        EXPECT_EQ(Leido(hoja->CajaPesoEstandar(), QAccessible::Name), c.rotulo);
        EXPECT_TRUE(hoja->CajaPesoEstandar()->isVisible());
        EXPECT_LE(hoja->RotuloPesoEstandar()->geometry().right(), hoja->CajaPesoEstandar()->x())
            << "the caption is read whole";
        EXPECT_LE(hoja->CajaPesoEstandar()->geometry().right(), hoja->Panel(1)->width());
    }
    EXPECT_EQ(hoja->LineaFuente()->text(), "Datos: IUPAC/CIAAW 2021 (Gd, Lu, Zr: 2024)");
    EXPECT_TRUE(hoja->LineaFuente()->isVisible());
    EXPECT_LE(hoja->LineaFuente()->geometry().bottom(), hoja->Separador(1)->y());
    EXPECT_EQ(hoja->AltoPanel(1), 1935 + 285);
    EXPECT_EQ(hoja->Componer().height(), hoja->Panel(1)->height());

    Estado().FijarTabla(Tabla::Clasica);
    EXPECT_EQ(hoja->ElementoMostrado(), 1) << "118 is gone: the first of the ranking";
    EXPECT_EQ(hoja->Elementos()->count(), 116);
    EXPECT_FALSE(hoja->CajaPesoEstandar()->isVisible());
    EXPECT_FALSE(hoja->LineaFuente()->isVisible());
    VerDatosAvanzados(116);
    EXPECT_EQ(hoja->Componer().toImage(), clasica);
}

} // namespace
} // namespace corvane
