// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QUrl>

// Where a click on the credit line leads: the address the build was given
// (CARDSHUFFLE_MAKER_URL), or else the page about the experiment shipped with the program.
QUrl CreditLineAddress();

// The shipped page's file: `fromProgram` (a path relative to the program's folder, where
// an installation puts it) when it is there, else `sourceCopy` (the source tree's page,
// for a program run from its build folder) when that is there, else the installed place.
QString ShippedPagePath(const QString& programDir, const QString& fromProgram,
                        const QString& sourceCopy);

// The installed page's path relative to the program's folder, as the build worked it out.
QString ShippedPageFromProgram();
