#pragma once

#include <optional>

class QObject;

namespace corvane {

// Widgets name the text they show by number: a control, a menu entry (QAction) or a window (its title)
// carries the number of an entry of TablaTextos, and every language switch gives it that text again.
// Entries of combo and list boxes carry theirs as item data (Qt::UserRole) instead.

// Gives `objeto` the text number `n` (1..NumeroTextos names a text; another number is kept but names none).
void PonerNumeroTexto(QObject* objeto, int n);

// The text number `objeto` carries: nothing when it carries none, 0 when what it carries is not a number.
std::optional<int> NumeroTextoDe(const QObject* objeto);

} // namespace corvane
