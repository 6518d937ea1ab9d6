// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ProgramIcon.h"

#include <QImageReader>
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
    for (const int size : {16, 32, 48, 64}) {
        // Read as PNG and nothing else: an image whose format is guessed is first
        // offered to every installed image plugin, which loads them all before the
        // window can open.
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
