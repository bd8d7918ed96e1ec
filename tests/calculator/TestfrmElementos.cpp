#include "PruebaVentanaCalculadora.h"

#include "core/TablaElementos.h"
#include "core/modTablas.h"
#include "core/modValores.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace corvane {
namespace {

using Elementos = prueba::VentanaCalculadora;

// Ranked by atomic number at first; a double click puts the symbol after the input, and Enter in the list
// evaluates: "2" and oxygen are twice its mass.
TEST_F(Elementos, DobleClicAnadeElSimboloEIntroEvalua) {
    QAction* ver = calculadora->mnuVerElementos();
    ver->trigger();
    ASSERT_TRUE(elementos->isVisible());
    EXPECT_EQ(Opcion("Elementos"), "1");
    QListWidget* lista = elementos->lstElementos();
    ASSERT_EQ(lista->count(), NumeroElementos);
    EXPECT_EQ(lista->item(0)->text(), "[1] " + TablaElementos[1].Nombre);
    EXPECT_EQ(lista->currentRow(), 0);

    Escribir("2");
    DobleClic(lista, 7);
    EXPECT_EQ(Entrada()->text(), "2O");
    EXPECT_TRUE(Esperar([&] { return Entrada()->hasFocus(); })) << "the calculator takes the focus";
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(Registro().mid(0, 2), QStringList({"2*O", Resultado("31.998")}));

    prueba::CerrarComoUsuario(elementos.get());
    EXPECT_FALSE(ver->isChecked());
    EXPECT_EQ(Opcion("Elementos"), "0");
}

TEST_F(Elementos, OtraPropiedadOrdenaYMuestraSuUnidad) {
    elementos->cboPropiedades()->setCurrentIndex(8); // density
    EXPECT_EQ(elementos->lstElementos()->count(), 0) << "hidden, it ranks once shown";
    MostrarSelectorElementos(true);
    QListWidget* lista = elementos->lstElementos();
    ASSERT_EQ(lista->count(), NumeroElementos);
    EXPECT_EQ(lista->item(0)->data(Qt::UserRole).toInt(), 1) << "hydrogen is the lightest";
    EXPECT_TRUE(lista->item(NumeroElementos - 1)->text().startsWith("[--]"));
    EXPECT_TRUE(elementos->lblUnidad()->isVisible());
    EXPECT_TRUE(elementos->lblUnidad()->text().startsWith("En"))
        << elementos->lblUnidad()->text().toStdString();
    elementos->cboPropiedades()->setCurrentIndex(3); // group
    EXPECT_TRUE(elementos->lblUnidad()->text().isEmpty());
}

// The calculator's tools menu chooses the table as the main window's does. The picker then lists the table
// in use, keeping the element chosen while the table has it, and gives today's symbols; the log keeps its
// lines and values as they were.
TEST_F(Elementos, LaCalculadoraEligeLaTablaActual) {
    MostrarSelectorElementos(true);
    QListWidget* lista = elementos->lstElementos();
    lista->setCurrentRow(25);
    Evaluar("fe");
    const QStringList antes = Registro();
    ASSERT_EQ(antes.mid(0, 2), QStringList({"Fe", Resultado("55.847")})); // and the empty line to come

    QAction* entrada = calculadora->findChild<QAction*>("mnuHerramientasTablaActual");
    ASSERT_NE(entrada, nullptr);
    EXPECT_FALSE(entrada->isChecked());
    entrada->trigger();
    EXPECT_TRUE(entrada->isChecked());
    EXPECT_EQ(LeerTablaOpciones(ArchivoOpciones), Tabla::Actual);
    EXPECT_EQ(Registro(), antes);
    ASSERT_EQ(lista->count(), 118);
    EXPECT_EQ(lista->currentItem()->data(Qt::UserRole).toInt(), 26);
    EXPECT_EQ(lista->item(117)->text(), "[118] " + TablaElementos[118].Nombre);

    DobleClic(lista, 117);
    EXPECT_EQ(Entrada()->text(), "Og");
    Intro();
    EXPECT_EQ(Registro().mid(2, 2), QStringList({"Og", Resultado("294")}));

    entrada->trigger();
    EXPECT_FALSE(entrada->isChecked());
    EXPECT_EQ(lista->count(), 116);
    EXPECT_EQ(lista->currentRow(), 0) << "118 is gone";
    EXPECT_EQ(Registro().mid(0, 2), antes.mid(0, 2));
}

} // namespace
} // namespace corvane
