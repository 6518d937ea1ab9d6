#include "ProgramIcon.h"

#include <QString>

// The resource lives in a static library, so nothing would pull it into the program
// otherwise. Qt's macro declares a global function, hence no namespace here.
static void loadIconResource()
{
    Q_INIT_RESOURCE(icons);
}

QIcon ProgramIcon()
{
    loadIconResource();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}
