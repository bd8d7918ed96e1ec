// The equations window: its controls, built on first use, and what it does as a window.
#include "calculator/frmEcuaciones.h"

#include "core/RestablecerEstado.h"
#include "framework/modAplicarTextos.h"
#include "framework/modControles.h"
#include "framework/modFuentes.h"
#include "framework/modMarco.h"
#include "framework/modNombresAccesibles.h"
#include "framework/modUnidades.h"
#include "framework/modVentanas.h"
#include "languages/TextoPropio.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>

namespace corvane {

namespace {

// Sets the text and reads it back, so success means the clipboard now holds exactly that text;
// with no clipboard object it fails without trying.
bool PonerEnPortapapelesDelSistema(const QString& texto) {
    QClipboard* portapapeles = QGuiApplication::clipboard();
    if (!portapapeles) return false;
    portapapeles->setText(texto);
    return portapapeles->text() == texto;
}

// The static is created on first use holding the system clipboard function, and whatever
// EstablecerTextoPortapapeles stores there stays in force for every later Copiar.
ServicioTextoPortapapeles& Portapapeles() {
    static ServicioTextoPortapapeles servicio = PonerEnPortapapelesDelSistema;
    return servicio;
}

// Its first lambda puts the system clipboard back; its second reports the current state as
// "sistema" or "sustituido".
const PiezaEstado kPortapapeles(
    "portapapeles de ecuaciones", [] { Portapapeles() = PonerEnPortapapelesDelSistema; },
    [] {
        // target<T>() is non-null only when the std::function holds exactly a plain bool(*)(const
        // QString&), so a lambda or functor reads as "sustituido", while any plain function
        // pointer reads as "sistema".
        return Portapapeles().target<bool (*)(const QString&)>() ? QStringLiteral("sistema")
                                                                 : QStringLiteral("sustituido");
    });

// The control is a child of padre, so Qt's parent-child ownership deletes it with the window; the
// object name lets it be found by name.
template <typename T> T* Control(QWidget* padre, const char* nombre) {
    auto* control = new T(padre);
    control->setObjectName(QLatin1String(nombre));
    return control;
}

// Wrapping keeps long messages inside the window, and mouse selection lets part of a result be
// copied.
QLabel* Rotulo(QWidget* padre, const char* nombre) {
    auto* rotulo = Control<QLabel>(padre, nombre);
    rotulo->setWordWrap(true);
    rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return rotulo;
}

// Tables are read and moved through with the arrows; Tab goes on to the next control.
QTableWidget* Tabla(QWidget* padre, const char* nombre, int columnas) {
    auto* tabla = Control<QTableWidget>(padre, nombre);
    tabla->setColumnCount(columnas);
    tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    // With Tab navigation on, Tab would move from cell to cell and keep focus inside the table.
    tabla->setTabKeyNavigation(false);
    // Read-only by default; the species table turns editing back on after this call, and the
    // composition table keeps it off.
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns fit their contents, and the last one takes the leftover width; the composition table
    // turns that stretch off again.
    tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabla->horizontalHeader()->setStretchLastSection(true);
    tabla->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QPalette paleta = tabla->palette();
    paleta.setColor(QPalette::Base, QColor(234, 234, 255));
    tabla->setPalette(paleta);
    return tabla;
}

// Each row a line, columns between tabs, headers first; the species' side before each row when `lados`.
QStringList EnTexto(const QTableWidget* tabla, bool lados) {
    // The lambda builds one tab-joined line from a cell getter. With lados the header line starts
    // with an empty field, so every column stays aligned, e.g. "\tSpecies\tCoefficient…" above
    // "Reactant\tKMnO4\t2…".
    const auto fila = [&](const std::function<QString(int)>& celda, const QString& lado) {
        QStringList celdas;
        if (lados) celdas << lado;
        for (int c = 0; c < tabla->columnCount(); ++c)
            celdas << celda(c);
        return celdas.join(QLatin1Char('\t'));
    };
    QStringList lineas;
    // The header texts are the ones PonerCabeceras set in the current language.
    lineas << fila([&](int c) { return tabla->horizontalHeaderItem(c)->text(); }, QString());
    for (int f = 0; f < tabla->rowCount(); ++f) {
        const QTableWidgetItem* lado = tabla->verticalHeaderItem(f);
        lineas << fila(
            [&](int c) {
                // A cell with no item becomes an empty field, so every line has the same number of
                // tabs.
                const QTableWidgetItem* item = tabla->item(f, c);
                return item ? item->text() : QString();
            },
            lado ? lado->text() : QString());
    }
    return lineas;
}

} // namespace

// An empty function restores the system clipboard; anything else replaces it, e.g. a lambda
// returning false makes Copiar show its warning.
void EstablecerTextoPortapapeles(ServicioTextoPortapapeles servicio) {
    Portapapeles() =
        servicio ? std::move(servicio) : ServicioTextoPortapapeles(PonerEnPortapapelesDelSistema);
}

// Cheap: start-up builds every window, and this one may never be opened.
frmEcuaciones::frmEcuaciones(QWidget* padre) : QWidget(padre, Qt::Window) {
    setObjectName(QStringLiteral("frmEcuaciones"));
    // The title is held in both languages and follows the program's language through SeguirIdioma.
    PonerTextoPropio(this, "Ecuaciones qu\u00EDmicas", "Chemical equations");
    SeguirIdioma(this);
    // Connected before the controls exist; Recalcular returns at once until Construir has run.
    SeguirTabla();
    OcultarAlCerrar(this);
    // Registers the window so that other parts of the program can reach it through Ventanas().
    Ventanas().frmEcuaciones = this;
}

void frmEcuaciones::Construir() {
    if (construida_) return;
    // The flag is set before building because PonerCabeceras, called at the end of this method,
    // returns early while it is false; it also turns any repeat call into a no-op.
    construida_ = true;
    setFont(FuenteSansSerif());
    resize(PxTamano(10800, 7800));
    setMinimumSize(PxTamano(7200, 5400));

    auto* entrada = Control<QLabel>(this, "lblEntrada");
    PonerTextoPropio(entrada, "&Ecuaci\u00F3n o f\u00F3rmula:", "&Equation or formula:");
    txtEcuacion_ = Control<QLineEdit>(this, "txtEcuacion");
    txtEcuacion_->setPlaceholderText(QStringLiteral("KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2"));
    // A line pasted whole, however long, so that the message of one too long counts what was pasted.
    txtEcuacion_->setMaxLength(1 << 24);
    // The buddy makes the label's &E mnemonic move focus to the input line.
    entrada->setBuddy(txtEcuacion_);
    cmdAjustar_ = Control<QPushButton>(this, "cmdAjustar");
    PonerTextoPropio(cmdAjustar_, "&Ajustar", "&Balance");

    lblEcuacion_ = Rotulo(this, "lblEcuacion");
    // Rich text carries the subscripts and superscripts of the balanced equation.
    lblEcuacion_->setTextFormat(Qt::RichText);
    lblEcuacion_->setFont(FuenteSansSerif(13.5));
    NombrarPropio(lblEcuacion_, "Ecuaci\u00F3n ajustada", "Balanced equation");
    // Hidden until Mostrar gets a successful balance.
    lblEcuacion_->hide();
    lblMensaje_ = Rotulo(this, "lblMensaje");
    // Plain text, so a message that quotes the user's input is shown as typed and never read as
    // markup.
    lblMensaje_->setTextFormat(Qt::PlainText);

    // ColNota is 6 in the Columna enum, so the table gets 7 columns, Especie through Nota.
    tblEspecies_ = Tabla(this, "tblEspecies", ColNota + 1);
    // This replaces Tabla's NoEditTriggers; only a cell with ItemIsEditable can actually be
    // edited, and Mostrar gives that flag to the amount cells of a balanced equation alone.
    tblEspecies_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    NombrarPropio(tblEspecies_, "Especies", "Species");
    lblAyuda_ = Rotulo(this, "lblAyuda");
    PonerTextoPropio(
        lblAyuda_,
        "En \u00ABCantidad dada\u00BB, la masa o los moles de uno o m\u00E1s reactivos, o de "
        "productos: \u00AB10 g\u00BB, \u00AB0,5 mol\u00BB (g, mg, kg, mol o mmol).",
        "In \u00ABGiven amount\u00BB, the mass or moles of one or more reactants, or of products: "
        "\u00AB10 g\u00BB, \u00AB0.5 mol\u00BB (g, mg, kg, mol or mmol).");
    lblComposicion_ = Rotulo(this, "lblComposicion");
    lblComposicion_->setTextFormat(Qt::PlainText);
    // Four columns: element, atoms, mass and percentage by mass, as PonerCabeceras names them.
    tblComposicion_ = Tabla(this, "tblComposicion", 4);
    tblComposicion_->verticalHeader()->hide();
    // Without the stretch every composition column is exactly as wide as its contents.
    tblComposicion_->horizontalHeader()->setStretchLastSection(false);

    cmdCopiar_ = Control<QPushButton>(this, "cmdCopiar");
    PonerTextoPropio(cmdCopiar_, "&Copiar como texto", "&Copy as text");
    cmdCerrar_ = Control<QPushButton>(this, "cmdCerrar");
    PonerTextoPropio(cmdCerrar_, "Cerrar", "Close");

    // Inside the panel that paintEvent draws.
    auto* columna = new QVBoxLayout(this);
    const int margen = Px(240);
    columna->setContentsMargins(margen, margen, margen, margen);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(entrada);
    arriba->addWidget(txtEcuacion_, 1);
    arriba->addWidget(cmdAjustar_);
    columna->addLayout(arriba);
    columna->addWidget(lblEcuacion_);
    columna->addWidget(lblMensaje_);
    // Stretch factors 3 and 2 share the spare height about 3:2 between the species and composition
    // tables.
    columna->addWidget(tblEspecies_, 3);
    columna->addWidget(lblAyuda_);
    columna->addWidget(lblComposicion_);
    columna->addWidget(tblComposicion_, 2);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(cmdCopiar_);
    abajo->addWidget(cmdCerrar_);
    columna->addLayout(abajo);

    // An explicit chain so that Tab passes the controls top to bottom, whatever order they were
    // created in.
    setTabOrder(txtEcuacion_, cmdAjustar_);
    setTabOrder(cmdAjustar_, tblEspecies_);
    setTabOrder(tblEspecies_, tblComposicion_);
    setTabOrder(tblComposicion_, cmdCopiar_);
    setTabOrder(cmdCopiar_, cmdCerrar_);

    connect(txtEcuacion_, &QLineEdit::returnPressed, this, &frmEcuaciones::Recalcular);
    connect(cmdAjustar_, &QPushButton::clicked, this, &frmEcuaciones::Recalcular);
    // llenando_ keeps the program's own filling of cells from recomputing, and edits to any column
    // but the amounts are ignored.
    connect(tblEspecies_, &QTableWidget::itemChanged, this, [this](const QTableWidgetItem* item) {
        if (!llenando_ && item->column() == ColCantidad) ActualizarCantidades();
    });
    // The first argument of currentCellChanged is the new current row, so the composition follows
    // the selected species.
    connect(tblEspecies_, &QTableWidget::currentCellChanged, this,
            [this](int fila) { MostrarComposicion(fila); });
    // Enter on an amount starts typing it, as F2 does.
    connect(tblEspecies_, &QTableWidget::activated, this, [this](const QModelIndex& celda) {
        if (celda.column() == ColCantidad) tblEspecies_->edit(celda);
    });
    connect(cmdCopiar_, &QPushButton::clicked, this, &frmEcuaciones::Copiar);
    // Close only hides the window, so the input and amounts are still there when it is shown
    // again.
    connect(cmdCerrar_, &QPushButton::clicked, this, &QWidget::hide);

    // Sets the initial headers, a hidden empty message, and the prompt to choose a species.
    PonerCabeceras();
    Avisar({}, false);
    MostrarComposicion(-1);
}

void frmEcuaciones::PonerCabeceras() {
    // Before Construir the tables do not exist; changeEvent calls this again on every language
    // switch.
    if (!construida_) return;
    tblEspecies_->setHorizontalHeaderLabels({
        TextoPropio("Especie", "Species"),
        TextoPropio("Coeficiente", "Coefficient"),
        TextoPropio("Masa molar (g/mol)", "Molar mass (g/mol)"),
        TextoPropio("Cantidad dada", "Given amount"),
        TextoPropio("Moles", "Moles"),
        TextoPropio("Gramos", "Grams"),
        TextoPropio("Nota", "Note"),
    });
    tblComposicion_->setHorizontalHeaderLabels({
        TextoPropio("Elemento", "Element"),
        TextoPropio("\u00C1tomos", "Atoms"),
        TextoPropio("Masa (g/mol)", "Mass (g/mol)"),
        TextoPropio("% en masa", "% by mass"),
    });
}

QString frmEcuaciones::TextoParaCopiar() {
    // Building first lets this be called on a window that has never been shown.
    Construir();
    QStringList lineas;
    // Mostrar stores the balanced equation's plain form here and clears it otherwise, so without a
    // balance the trimmed input is copied instead.
    const QString ecuacion = lblEcuacion_->accessibleDescription();
    lineas << (ecuacion.isEmpty() ? txtEcuacion_->text().trimmed() : ecuacion);
    if (!lblMensaje_->text().isEmpty()) lineas << lblMensaje_->text();
    // An empty line separates each block: equation and message, species table, composition heading
    // and table.
    if (tblEspecies_->rowCount() > 0) lineas << QString() << EnTexto(tblEspecies_, true);
    if (tblComposicion_->rowCount() > 0)
        lineas << QString() << lblComposicion_->text() << EnTexto(tblComposicion_, false);
    // The text always ends with a newline.
    return lineas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void frmEcuaciones::Copiar() {
    // The warning appears only when the clipboard service reports that it did not take the text.
    if (Portapapeles()(TextoParaCopiar())) return;
    QMessageBox::warning(this, QStringLiteral("Corvane"),
                         TextoPropio("No se pudo poner el texto en el portapapeles.",
                                     "The text could not be put on the clipboard."));
}

void frmEcuaciones::setVisible(bool visible) {
    // Construir must run before QWidget shows the window, so the controls and layout already exist
    // at the first show.
    if (visible) Construir();
    QWidget::setVisible(visible);
}

void frmEcuaciones::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Centering and focusing happen only at the first show; later shows keep wherever the window
    // was left.
    if (centrada_) return;
    centrada_ = true;
    CentrarEnPantalla(this);
    txtEcuacion_->setFocus();
}

// The title follows the language; when it changes, so do the window's other texts of its own.
void frmEcuaciones::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // The title changes when the language does; before the controls are built there is nothing to
    // update.
    if (e->type() != QEvent::WindowTitleChange || !construida_) return;
    PonerCabeceras();
    // Recalcular rebuilds the message, side labels and notes in the new language and keeps the
    // typed amounts.
    Recalcular();
}

void frmEcuaciones::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The panel is drawn 60 units in from each edge; the layout's 240-unit margin keeps the
    // controls inside it.
    PintarPanel(p, rect(), rect().adjusted(Px(60), Px(60), -Px(60), -Px(60)));
}

} // namespace corvane
