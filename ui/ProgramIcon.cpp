#include "ProgramIcon.h"

#include <QImage>
#include <QPixmap>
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
    // Read as PNG by name: a file added to the icon is first shown to every installed
    // image plugin, which loads them all before the window can open.
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(
            QPixmap::fromImage(QImage(QStringLiteral(":/icons/%1.png").arg(size), "PNG")));
    return icon;
}
