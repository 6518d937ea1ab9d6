#include "DecimalSeparator.h"

#include <QString>

std::string DecimalSeparator(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    if (point.isEmpty())
        return ".";
    // One character may take two UTF-16 units.
    const qsizetype units = point.at(0).isHighSurrogate() && point.size() > 1 ? 2 : 1;
    return point.left(units).toStdString();
}
