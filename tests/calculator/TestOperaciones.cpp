/*
 * Tests the calculator's log: typed lines are evaluated, saved to a .kxo file as "expression =
 * result" pairs ending in CRLF, and loaded back. Loading either shows the saved results or
 * evaluates each expression again against the current store. The log list holds an expression line
 * and a result line for each pair, and ends with the writing line. Each test runs once for each
 * decimal separator in kSeparadores, with a text measure of 100 units per character so alignment
 * can be checked by character counts.
 */
#include "GeneradorLineas.h"
#include "PruebaCalculo.h"
#include "calculator/clsCalculadora.h"
#include "calculator/modErroresCalculo.h"
#include "core/modIni.h"

#include <QDir>
#include <QFile>

namespace corvane {
namespace {

using namespace prueba;

// Log files, in a log 3000 units wide with characters 100 units wide: a text of n characters gets
// 24 - n spaces before it.
class Operaciones : public testing::TestWithParam<const char*> {
protected:
    // entorno is declared before calc, so it is built first and calc can take its store.
    Operaciones() : entorno(GetParam()), calc(entorno.almacen) {
        calc.FijarMedida(3000, [](const QString& t) { return 100.0 * t.size(); });
    }
    // Everything a test writes lands in the temporary program folder.
    QString Ruta(const char* nombre) { return entorno.programa.Carpeta() + QString::fromUtf8(nombre); }
    // Evaluating means setting the input line and pressing equals, as the user would.
    void Evaluar(const QString& texto) {
        calc.CambiarEntrada(texto);
        calc.ProcesarIgual();
    }
    // The count is clamped at zero: the 27-character "Sin resultado en el archivo" gets no spaces
    // at all.
    static QString Espacios(qsizetype n) { return QString(std::max<qsizetype>(0, 24 - n), ' '); }
    static QString Alineado(const QString& texto) { return Espacios(texto.size()) + texto; }

    EntornoCalculo entorno;
    clsCalculadora calc;
};

// Saving adds ".kxo" when the name lacks it and returns the path written. The file holds the
// display texts in UTF-8.
TEST_P(Operaciones, GuardarEscribeLosParesConCrLf) {
    Evaluar("2+2");
    Evaluar("1/0");
    const QString archivo = calc.GuardarOperaciones(Ruta("mylog"));
    EXPECT_EQ(archivo, Ruta("mylog.kxo"));
    EXPECT_EQ(LeerArchivo(archivo), QByteArray("2+2 = 4\r\n1/0 = Divisi\xC3\xB3n por cero\r\n"));

    Evaluar("1/2"); // the correction replaces the message; the writing line is not saved
    EXPECT_EQ(LeerArchivo(calc.GuardarOperaciones(Ruta("b.kxo"))),
              "2+2 = 4\r\n1/2 = 0" + SeparadorDecimal.toLatin1() + "5\r\n");
    // The extension check is case-sensitive, so "mylog.KXO" still gets ".kxo" appended. An
    // unwritable path returns an empty string.
    EXPECT_EQ(calc.GuardarOperaciones(Ruta("mylog.KXO")), Ruta("mylog.KXO.kxo"));
    EXPECT_EQ(calc.GuardarOperaciones(Ruta("no-existe/x")), "") << "a folder that is not there";
}

// Blank lines are skipped, a line that is no pair is kept as typed, and the last result is "Ans".
TEST_P(Operaciones, CargarSinRecalcularMuestraLoGuardado) {
    // Turning recalculation off is stored at once as "0" under CALCULADORA/Recalcular, then the
    // Windows-1252 file is shown as saved. Each pair splits at "=": the expression keeps its
    // trailing blank and the result line starts at "=". The "7" already in the input stays as the
    // writing line, at index 6 of the seven lines, and is selected.
    const QString archivo = Ruta("log.kxo");
    EscribirArchivo(archivo,
                    "2+2 = 4\r\n\r\n   \r\n1/0 = Divisi\xF3n por cero\r\nsin igual\r\n"); // Windows-1252
    calc.CambiarEntrada("7");
    calc.AlternarRecalcular();
    EXPECT_EQ(LeerIni(entorno.programa.Opciones(), "CALCULADORA", "Recalcular", ""), "0");
    ASSERT_TRUE(calc.CargarOperaciones(archivo));
    EXPECT_EQ(calc.Lineas(),
              QStringList({"2+2 ", Espacios(3) + "= 4", "1/0 ", Espacios(19) + "= División por cero",
                           "sin igual", Espacios(27) + "Sin resultado en el archivo", "7"}));
    EXPECT_EQ(calc.intPosicionEscrituraListBox(), 6);
    EXPECT_EQ(calc.LineaSeleccionada(), 6);
    EXPECT_EQ(entorno.almacen.ValorConstante("ans"), 4) << "the last saved number, as if recomputed";

    // This file has only a failed result, so no number is taken from it and Ans keeps the 9 set
    // just before.
    EscribirArchivo(archivo, "1/0 = Divisi\xF3n por cero\r\n");
    entorno.almacen.FijarAns(9);
    ASSERT_TRUE(calc.CargarOperaciones(archivo));
    EXPECT_EQ(entorno.almacen.ValorConstante("ans"), 9) << "no number loaded: the answer stays";
}

// With x now 6, "2*x = 10" is evaluated again and shows 12. A line ending in a bare LF still
// splits. "Ans" is written in lower case and uses the previous line's 2000, giving 500. The old
// English message is replaced by the current one.
TEST_P(Operaciones, CargarRecalculandoConLoDeAhora) {
    entorno.almacen.AddConstant("x", 6, -1);
    const QString archivo = Ruta("log.kxo");
    EscribirArchivo(archivo, "2*x = 10\r\n2E+3 = 2000\nAns/4 = ?\r\n1/0 = Division by zero\r\n");
    ASSERT_TRUE(calc.CargarOperaciones(archivo));
    // "División por cero" has 17 characters, hence Espacios(17).
    EXPECT_EQ(calc.Lineas(), QStringList({"2*x", Espacios(2) + "= 12", "2E+3", Espacios(4) + "= 2000",
                                          "ans/4", Espacios(3) + "= 500", "1/0",
                                          Espacios(17) + MensajeError(ErrorDivisionPorCero), ""}));
    EXPECT_EQ(entorno.almacen.ValorConstante("ans"), 500);

    // mid(2) skips the "3+3" pair. Ans ends at 25 because the failing "(2" after "5*5" leaves it
    // as it was.
    EscribirArchivo(archivo, "3+3 = 6\r\n\r\nxyz\r\n5*5\r\n(2 = ?\r\n");
    ASSERT_TRUE(calc.CargarOperaciones(archivo));
    EXPECT_EQ(calc.Lineas().mid(2),
              QStringList({"xyz", Alineado(MensajeError(ErrorSintaxis)), "5*5", Espacios(2) + "= 25", "(2",
                           Alineado(MensajeError(ErrorFaltanParentesis)), ""}))
        << "without \" = \" the whole line is the expression; a failed line shows as typed";
    EXPECT_EQ(entorno.almacen.ValorConstante("ans"), 25);
}

// Lines too long to show are left out, and said; the rest loads.
TEST_P(Operaciones, LasLineasDemasiadoLargasSeDejan) {
    // Whether the separator count is odd or even, larga's expression alone exceeds
    // kLargoMaximoLineaRegistro, while justa's whole line, " = ?" included, stays under it.
    const QByteArray larga =
        QByteArray("1+").repeated(clsCalculadora::kLargoMaximoLineaRegistro / 2) + "1 = ?";
    const QByteArray justa =
        QByteArray("1+").repeated(clsCalculadora::kLargoMaximoLineaRegistro / 2 - 3) + "1 = ?";
    EscribirArchivo(Ruta("largas.kxo"), larga + "\r\n2+2 = 4\r\n" + justa + "\r\n" + larga + "\r\n");
    for (const bool recalcular : {true, false}) {
        calc.RecalcularAlCargar = recalcular;
        QList<qsizetype> largas;
        ASSERT_TRUE(calc.CargarOperaciones(Ruta("largas.kxo"), {}, &largas));
        // Skipped lines are reported by their 1-based line number in the file. The load keeps two
        // pairs plus the writing line.
        EXPECT_EQ(largas, QList<qsizetype>({1, 4}));
        ASSERT_EQ(calc.Lineas().size(), 5);
        EXPECT_EQ(calc.Lineas()[0].trimmed(), "2+2");
        // chopped(4) removes " = ?" to leave the expression as shown.
        EXPECT_EQ(calc.Lineas()[2].trimmed(), QString::fromLatin1(justa.chopped(4)));
    }
}

// The log shows each line's display text, which is what a saved log holds: loaded again with re-parse, every
// line gives the result it gave when it was typed.
TEST_P(Operaciones, GuardarYCargarRecalculandoDaLosMismosResultados) {
    // Display text makes implicit products explicit and bracketed: "2h2o^2" is shown as
    // "(2*H2O)^2", so reading it again keeps the same grouping. After the fixed lines, 300
    // generated ones are evaluated.
    NombresDeLasLineas(entorno.almacen);
    for (const char* linea : {"2h2o^2", "2(3)^2", "2x^2", "8/2x", "Ans*2x", "-2x^2+2e-1x", "0.1*3x-1.5"})
        Evaluar(QString::fromLatin1(linea));
    GeneradorLineas generador(true);
    for (int i = 0; i < 300; ++i)
        Evaluar(QString::fromStdString(generador.Linea()));
    Evaluar("Ans"); // a failed line last would stay in the input, not in the log
    const QStringList antes = calc.Lineas();
    ASSERT_GT(antes.size(), 200);
    EXPECT_EQ(antes.mid(0, 8),
              QStringList({"(2*H2O)^2", Espacios(13) + "= 1298" + SeparadorDecimal + "13207616", "(2*(3))^2",
                           Espacios(2) + "= 36", "(2*x)^2", Espacios(3) + "= 100", "8/(2*x)",
                           Espacios(3) + "= 0" + SeparadorDecimal + "8"}));

    const QString archivo = calc.GuardarOperaciones(Ruta("ida-y-vuelta"));
    ASSERT_FALSE(archivo.isEmpty());
    ASSERT_TRUE(calc.CargarOperaciones(archivo));
    const QStringList despues = calc.Lineas();
    ASSERT_EQ(despues.size(), antes.size());
    // Only result lines, at odd indices, are compared. The failure message names the expression
    // above.
    for (qsizetype i = 1; i < antes.size(); i += 2)
        EXPECT_EQ(despues[i], antes[i]) << antes[i - 1].toStdString();
}

// Unlike an unreadable file, a missing one empties the log down to a blank writing line and
// returns false.
TEST_P(Operaciones, UnArchivoQueNoExisteDejaSoloLaLineaDeEscritura) {
    Evaluar("2+2");
    EXPECT_FALSE(calc.CargarOperaciones(Ruta("no-existe.kxo")));
    EXPECT_EQ(calc.Lineas(), QStringList({""}));
    EXPECT_EQ(calc.intPosicionEscrituraListBox(), 0);
}

// A file that is there but cannot be read takes nothing away; a load stopped half-way keeps its pairs.
TEST_P(Operaciones, UnArchivoIlegibleConservaElRegistroYUnaCargaSePuedeDetener) {
    // A folder named like a log exists but cannot be read as a file, so the load fails and leaves
    // the lines untouched.
    Evaluar("2+2");
    const QStringList antes = calc.Lineas();
    QDir(entorno.programa.Carpeta()).mkdir("carpeta.kxo");
    EXPECT_FALSE(calc.CargarOperaciones(Ruta("carpeta.kxo")));
    EXPECT_EQ(calc.Lineas(), antes);

    QByteArray lineas;
    for (int i = 0; i < 1000; ++i)
        lineas += QByteArray::number(i) + "+1 = ?\r\n";
    EscribirArchivo(Ruta("mil.kxo"), lineas);
    QList<qsizetype> avisos;
    // Progress is reported every 256 lines with the file's total line count. Returning false at
    // 512 stops the load and keeps the 512 pairs read so far, so there are 1025 lines and index
    // 1022 holds the 512th expression.
    ASSERT_TRUE(calc.CargarOperaciones(Ruta("mil.kxo"), [&](qsizetype hechas, qsizetype total) {
        avisos << hechas;
        EXPECT_EQ(total, 1000);
        return hechas < 512;
    }));
    EXPECT_EQ(avisos, QList<qsizetype>({256, 512}));
    EXPECT_EQ(calc.Lineas().size(), 2 * 512 + 1);
    EXPECT_EQ(calc.Lineas()[2 * 511], "511+1");
    EXPECT_EQ(calc.Lineas().back(), "");
}

// The option holds the collection's file name only, not its folder.
TEST_P(Operaciones, CargarColeccionRecuerdaSoloElNombre) {
    calc.CargarColeccion(RutaFixture("calculator/fisica.kxc"));
    EXPECT_EQ(entorno.almacen.univNameConstantsFromFile.size(), 3);
    EXPECT_EQ(LeerIni(entorno.programa.Opciones(), "CALCULADORA", "aColeccion", ""), "fisica.kxc");
}

// Each test runs once per separator and is named by NombreSeparador.
INSTANTIATE_TEST_SUITE_P(Separadores, Operaciones, testing::ValuesIn(kSeparadores), NombreSeparador);

} // namespace
} // namespace corvane
