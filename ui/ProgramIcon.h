#pragma once

#include <QIcon>

// The program's icon, in every size it is drawn in, from the program's own resources
// (bitmaps, so that no image plugin is needed to show it).
QIcon ProgramIcon();
