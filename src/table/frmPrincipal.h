#pragma once

#include "core/TablaElementos.h"
#include "table/modColorPorPropiedad.h"

#include <QLabel>
#include <QMainWindow>

#include <array>
#include <optional>

class QAction;
class QActionGroup;
class QComboBox;
class QMenu;

namespace corvane {

class LineaPunteada;
class TecladoTabla;
struct ArchivoIdioma;

// The main window: the periodic table as 116 cells (118 with the current table) with a data box that follows
// the pointer, the group and period labels with their two numberings, the filter list, six label buttons and
// the menus that reach every other window. Built once, hidden, at start-up; its client area is fixed at 11535
// x 6600 layout units.
//
// Controls that other code finds by name: the cells are QLabels named "lbl" with their atomic number in the
// property "Indice"; the menu entries are QActions named as in EtiquetarMenus; language and Internet entries
// carry their index in "Indice" and their file path or address in QAction::data(); the entries of the
// built-in languages are named "mnuIdiomasInterno" and carry the language's name in QAction::data().
class frmPrincipal : public QMainWindow {
    Q_OBJECT

public:
    explicit frmPrincipal(QWidget* padre = nullptr);

    // Cell preparation, the second phase of CargarElementos: caption, tool tip, cursor and both colours.
    void PrepararCeldas();

    // First-show work: fills the data box for element 1 and saves the group captions; runs once.
    void PrimeraPintura();

    // Fills the data box for element n (1..NumeroElementos; others are ignored).
    void LlenarDatos(int n);

    // Toggles between the design group captions (with the bracket) and the numbers 1 to 18.
    void CambiarNumeracion();

    // Filter list.
    void LlenarFiltro();
    void AplicarFiltro(); // the entry at the list's current position
    QString ArgumentoFiltro() const;

    // Language side: the flag (when the file has one) and the menu entry of one discovered language file.
    // A flag picture that cannot be read shows the language's name instead.
    void AgregarIdioma(const ArchivoIdioma& archivo);
    // The marker behind the first flag of the language file whose display name is `nombre`, or hidden when
    // none is.
    void MarcarBanderaDe(const QString& nombre);
    // Ticks the language menu's entry of IdiomaActual (a built-in language or a file), or none.
    void MarcarIdiomaActual();

    // Controls, for the other subsystems and the tests.
    QLabel* Celda(int n) const { return (n >= 1 && n <= NumeroElementos) ? lbl_[n] : nullptr; }
    QLabel* Grupo(int g) const { return (g >= 1 && g <= 18) ? lblGrupo_[g] : nullptr; }
    QWidget* Corchete(int i) const { return lneCorchete_[i]; }
    QWidget* LineaLantanidos() const;
    QWidget* LineaActinidos() const;
    QComboBox* Filtro() const { return cboFiltro_; }
    QLabel* DatosNombre() const { return lblDatosNombre_; }
    QLabel* DatosNumero() const { return lblDatosNumero_; }
    QLabel* DatosSimbolo() const { return lblDatosSimbolo_; }
    QLabel* DatosEbullicion() const { return lblDatosEbullicion_; }
    QLabel* DatosFusion() const { return lblDatosFusion_; }
    QLabel* DatosPeso() const { return lblDatosPeso_; }
    QLabel* DatosDensidad() const { return lblDatosDensidad_; }
    QLabel* DatosEstructura() const { return lblDatosEstructura_; }
    QLabel* Traductor() const { return lblTraductor_; }
    QLabel* Composicion() const { return picComposicion_; }
    QWidget* Marcador() const { return shpIdiomaCursor_; }
    QLabel* Bandera(int k) const; // imgIdiomas(k), or null
    QMenu* MenuIdiomas() const { return mnuIdiomas_; }
    QMenu* MenuInternet() const { return mnuInternet_; }
    TecladoTabla* Teclado() const { return teclado_; }

    // The element the data box shows (1 until the pointer has passed over a cell).
    int ElementoMostrado() const;

    // Colouring by a property and the year view (frmPrincipalColor.cpp). The menu "Colorear por" holds one
    // checkable entry per property, named "mnuColorear" + its settings key; "Tabla en el año…" shows the
    // year window. The table as a picture: the client area, with the year above it in the year view and the
    // scale below it while a property colours the cells; "Copiar imagen de la tabla" puts it on the
    // clipboard.
    QMenu* MenuColorear() const { return mnuColorear_; }
    QAction* EntradaAnio() const { return mnuAnio_; }
    const std::optional<TablaColoreada>& Coloreado() const { return coloreado_; }
    QPixmap ImagenTabla() const;
    void CopiarTabla();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    QWidget* CrearCliente();
    void CrearBotones(QWidget* cliente);
    void MostrarCeldas();
    void CrearCeldas(QWidget* cliente);
    void CrearGrupos(QWidget* cliente);
    void CrearPeriodos(QWidget* cliente);
    void CrearCajaDatos(QWidget* cliente);
    void CrearControles(QWidget* cliente);
    void CrearTiraIdiomas(QWidget* cliente);
    void MostrarPeso(int n);
    // A language announced: after its texts, the data box's name and weight, the translator's credit, the
    // language's menu entry and the Internet menu.
    void TomarIdioma();
    void RefrescarNombreDatos();
    void MostrarEnlacesInternet();
    void RefrescarEstados(); // text colours again after a temperature change, then the filter
    // The element tables: the tools menu's choice, and the cells, filter and data box of the table in use.
    void SeguirTabla();
    void TomarTabla();
    void CrearVista();
    void ElegirColoreado(const QString& clave);
    void Recolorear();
    void OcultarFueraDelAnio();
    void PintarCelda(int n);
    void NombrarCeldas();
    void TitularVentana();
    void CrearMenus();
    void OrdenarTabulador();
    void CrearMenuIdiomas();
    void CrearMenuInternet();
    void Salir();
    void PulsarBandera(QLabel* bandera);
    void ElegirIdioma(QAction* entrada);
    QAction* EntradaIdioma(const char* nombre, const QString& titulo, const QString& dato);
    void AbrirEnlace(QAction* entrada);
    void AbrirAyuda();

    QWidget* cliente_ = nullptr;
    TecladoTabla* teclado_ = nullptr;
    std::array<QLabel*, MaximoElementos + 1> lbl_{}; // slot 0 unused
    std::array<QLabel*, 19> lblGrupo_{};
    std::array<QWidget*, 3> lneCorchete_{};
    std::array<LineaPunteada*, 2> lnePunteada_{};
    std::array<QString, 19> GruposGuardados;
    QWidget* picDatos_ = nullptr;
    QLabel* lblDatosNombre_ = nullptr;
    QLabel* lblDatosNumero_ = nullptr;
    QLabel* lblDatosSimbolo_ = nullptr;
    QLabel* lblDatosEbullicion_ = nullptr;
    QLabel* lblDatosFusion_ = nullptr;
    QLabel* lblDatosPeso_ = nullptr;
    QLabel* lblDatosDensidad_ = nullptr;
    QLabel* lblDatosEstructura_ = nullptr;
    QComboBox* cboFiltro_ = nullptr;
    QLabel* lblTraductor_ = nullptr;
    QLabel* picComposicion_ = nullptr;
    QWidget* picBotonesIdiomas_ = nullptr;
    QWidget* shpIdiomaCursor_ = nullptr;
    QMenu* mnuIdiomas_ = nullptr;
    QMenu* mnuInternet_ = nullptr;
    QAction* mnuIdiomasCargarAlInicio_ = nullptr;
    QAction* mnuIdiomasNoCargarAlInicio_ = nullptr;
    QActionGroup* grupoIdiomas_ = nullptr;
    QAction* separadorArchivos_ = nullptr; // before the entries of language files
    int siguienteBandera_ = 0;             // left edge of the next flag, in pixels
    QAction* mnuInternetSugerir_ = nullptr;
    QAction* separadorInternet_ = nullptr;
    std::optional<TablaColoreada> coloreado_;
    QMenu* mnuColorear_ = nullptr;
    QActionGroup* grupoColores_ = nullptr;
    QAction* mnuAnio_ = nullptr;
    QString tituloBase_;
    bool PrimeraPintura_ = false;
    bool centrada_ = false;
};

} // namespace corvane
