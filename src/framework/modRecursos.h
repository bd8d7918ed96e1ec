#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace corvane {

// The program's own pictures by resource name ("BOTNORMALOFF", "LOGOQUILLMARA", "SPLASHTABLA", ...), matched
// without regard to case; a null picture for an unknown name.
QPixmap Recurso(const QString& nombre);

// The hand cursor of buttons and links (hot spot 7, 1).
QCursor CursorMano();

// The program icon.
QIcon IconoPrograma();

} // namespace corvane
