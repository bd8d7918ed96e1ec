#pragma once

#include "framework/InteriorDiferido.h"
#include "temperature/ReglasTermometro.h"
#include "temperature/modTemperatura.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace corvane {

// The temperature window: a text box and a thermometer whose mercury column can be dragged set the current
// temperature, and three options choose the unit of the whole program, both through Estado(); the window
// follows the unit and a temperature set elsewhere (a unit switch). "Por defecto" (12) goes back to 29 ºC;
// "Volver" (13), Escape and the close box hide it and put the temperature back to 29 ºC in the current unit.
// A tool window, client area 2205 x 6960 layout units. Registers itself as Ventanas().frmTemperatura and
// gives the dispatcher commands 12 and 13. Its controls are built when it is first shown or asked for.
class frmTemperatura : public QWidget {
    Q_OBJECT

public:
    explicit frmTemperatura(QWidget* padre = nullptr);
    ~frmTemperatura() override;

    // Command 12: Celsius (switching the program to it), focus on its option, and 29.
    void PorDefecto();
    // The close handling of command 13 and the close box: hidden, then 29 ºC in the current unit.
    void Cerrar();

    QLineEdit* CajaTemperatura() const { return diferido_->Pedir(txtTemperatura_); }
    QLabel* Grados() const { return diferido_->Pedir(lblGrados_); }
    QWidget* Borde() const { return diferido_->Pedir(imgBordeTemperatura_); }
    QWidget* Fondo() const { return diferido_->Pedir(shpFondoTemperatura_); }
    QWidget* Mercurio() const { return diferido_->Pedir(shpTemperatura_); }
    QRadioButton* OpcionCelsius() const { return diferido_->Pedir(optCelsius_); }
    QRadioButton* OpcionKelvin() const { return diferido_->Pedir(optKelvin_); }
    QRadioButton* OpcionFahrenheit() const { return diferido_->Pedir(optFahrenheit_); }
    QLabel* Escala(int i) const { return diferido_->Pedir(lblEscala_[i]); } // 0 top … 3 bottom

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void CrearTermometro();
    void CrearUnidades();
    void MarcarUnidad(const QString& unidad);
    void TomarAspecto(const AspectoTermometro& aspecto);
    void MostrarTemperatura(const QString& temperatura);
    void TomarTemperatura(const QString& texto);
    void CambioTexto();
    void PonerTexto(const QString& texto);
    void DibujarColumna(const QString& texto);
    void PonerColumna(const corvane::Columna& columna);
    void Arrastrar(double y);
    bool FiltrarTecla(const QKeyEvent* tecla);
    void NombrarParaLectores();

    void CrearControles();

    InteriorDiferido* diferido_;
    QLineEdit* txtTemperatura_ = nullptr;
    QLabel* lblGrados_ = nullptr;
    QGroupBox* fraUnidades_ = nullptr;
    QRadioButton* optCelsius_ = nullptr;
    QRadioButton* optKelvin_ = nullptr;
    QRadioButton* optFahrenheit_ = nullptr;
    QWidget* shpFondoTemperatura_ = nullptr;
    QWidget* shpTemperatura_ = nullptr;
    QWidget* imgBordeTemperatura_ = nullptr;
    std::array<QLabel*, 4> lblEscala_{};
    double altoBorde_ = 3135; // layout units
    double altoColumna_ = 150;
    bool Arrastrando = false;
    bool tomando_ = false; // while the window itself sets the temperature
};

} // namespace corvane
