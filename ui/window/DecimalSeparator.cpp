// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "DecimalSeparator.h"

#include "SpinKeys.h"

#include <QString>

std::string DecimalSeparator(const QLocale& locale)
{
    return QString(LocaleDecimalPoint(locale)).toStdString();
}
