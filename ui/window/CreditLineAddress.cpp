// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "CreditLineAddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ShippedPagePath(const QString& programDir, const QString& fromProgram,
                        const QString& sourceCopy)
{
    const QString installed = QDir::cleanPath(QDir(programDir).absoluteFilePath(fromProgram));
    if (QFileInfo(installed).isFile())
        return installed;
    if (!sourceCopy.isEmpty() && QFileInfo(sourceCopy).isFile())
        return QDir::cleanPath(sourceCopy);
    // Neither is there: the installed place is still where the page belongs, and the
    // desktop's answer to a missing file says so better than no answer at all.
    return installed;
}

QString ShippedPageFromProgram()
{
    return QStringLiteral(CARDSHUFFLE_PAGE_FROM_PROGRAM);
}

QUrl CreditLineAddress()
{
    const QString packagerAddress = QStringLiteral(CARDSHUFFLE_MAKER_URL);
    if (!packagerAddress.isEmpty())
        return QUrl(packagerAddress);
    return QUrl::fromLocalFile(ShippedPagePath(QCoreApplication::applicationDirPath(),
                                               ShippedPageFromProgram(),
                                               QStringLiteral(CARDSHUFFLE_PAGE_IN_SOURCE)));
}
