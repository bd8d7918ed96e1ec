#pragma once

#include <QWidget>

class QLabel;
class QListWidget;

namespace corvane {

// The about window: title and version, the maker's logo, web and mail links, the postcard request
// ("lblPostcardware", set at each language switch), the author's name and address, the translators list
// ("lstTraductores", filled from the language files at start-up), and the "Volver" (11) and "Colaborar" (0)
// buttons. Client area 4860 x 6045 layout units, centred on the screen when first shown. Every close,
// "Volver" and Escape only hide it, so its list and texts persist. Registers itself as
// Ventanas().frmAcercaDe. Its controls but the list are built when it is first shown (InteriorDiferido).
class frmAcercaDe : public QWidget {
    Q_OBJECT

public:
    explicit frmAcercaDe(QWidget* padre = nullptr);

    QListWidget* Traductores() const { return lstTraductores_; }

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    void CrearControles();

    QListWidget* lstTraductores_;
    bool centrada_ = false;
};

} // namespace corvane
