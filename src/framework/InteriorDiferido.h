#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace corvane {

// The controls of a window built the first time they are needed rather than when the window is made: start-up
// makes every window, and a run opens few of them. The window itself (its registry slot, commands, settings
// and what it follows) is made at once; its controls come when it is first shown, copied or printed (Qt
// polishes a window before either), or when a control is asked for (ConstruirVentana, or the window's own
// accessors). A language announced before then reaches the controls as they are built, as it would have
// reached them had they been there.
class InteriorDiferido : public QObject {
    Q_OBJECT

public:
    // `construir` makes the controls; it runs once, before the language is carried into them.
    InteriorDiferido(QWidget* ventana, std::function<void()> construir);

    bool Construido() const { return construido_; }
    void Construir();
    // A control of the window, built first if need be: `return diferido_->Pedir(txtCaja_);`.
    template <typename T> T* Pedir(T* const& control) {
        Construir();
        return control;
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    QWidget* ventana_;
    std::function<void()> construir_;
    bool construido_ = false;
    bool idiomaPendiente_ = false;
};

// The controls of `ventana` built now, if it builds them late.
void ConstruirVentana(QWidget* ventana);

} // namespace corvane
