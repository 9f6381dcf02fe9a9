#pragma once
// The program's icon, drawn by our code: a small flowsheet of three blocks
// joined by streams, in a square.

#include <QIcon>
#include <QPixmap>

namespace tv {

QPixmap ProgramIconPixmap(int size);
QIcon ProgramIcon();

} // namespace tv
