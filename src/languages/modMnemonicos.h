#pragma once

#include <QString>
#include <QStringList>

namespace corvane {

// Keyboard mnemonics of menu captions ("&Herramientas": Alt+H). Texts name their mnemonic with "&" before
// the letter; "&&" stands for an "&" shown as such.

// The captions of one menu, each with a mnemonic. A caption holding an "&" is kept as it is (the letter it
// marks is taken); every other gets an "&" before the first letter or digit that starts one of its words and
// is not taken yet, else before any free letter or digit of it, else none.
// {"Herramientas", "Imprimir", "Idiomas"} gives {"&Herramientas", "&Imprimir", "I&diomas"}.
QStringList PonerMnemonicos(const QStringList& titulos);

// The caption as it is shown: without its mnemonic's "&" ("&&" shows one "&").
QString SinMnemonico(const QString& titulo);

} // namespace corvane
