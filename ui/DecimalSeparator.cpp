/*
 * Gives the decimal point of a locale as a UTF-8 string.
 */
#include "DecimalSeparator.h"

#include "spinedit/SpinKeys.h"

#include <QString>

std::string DecimalSeparator(const QLocale& locale)
{
    return QString(LocaleDecimalPoint(locale)).toStdString();
}
