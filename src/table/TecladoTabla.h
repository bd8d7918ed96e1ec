#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include <functional>

namespace corvane {

// The table's one stop in the Tab chain: it stands for the cell the keys have reached and, while it has the
// focus, draws a frame around that cell. The arrow keys move it over the shown cells (skipping gaps, into and
// out of the two lower rows); typing an atomic number, a symbol or the start of a name in the current
// language moves it there; Enter and Space open the cell's data sheet. The mouse passes through it to the
// cells below.
class TecladoTabla : public QWidget {
    Q_OBJECT

public:
    // `celda` gives the cell widget of element n, whose place the frame takes.
    TecladoTabla(QWidget* padre, std::function<QWidget*(int n)> celda);

    int Actual() const { return actual_; }

    // Puts the frame on cell n without telling anyone (start-up).
    void Colocar(int n);

signals:
    // The keys moved the frame to cell n (or the focus came back to it by Tab).
    void Movido(int n);
    // Enter or Space on shown cell n.
    void Abrir(int n);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void IrA(int n);
    bool Escribir(const QString& texto);

    std::function<QWidget*(int)> celda_;
    int actual_ = 1;
    QString escrito_;           // what has been typed in a row, quickly enough to count as one name
    QElapsedTimer ultimaTecla_; // since the last typed character
};

} // namespace corvane
