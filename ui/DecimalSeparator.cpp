#include "DecimalSeparator.h"

#include <QString>

std::string DecimalSeparator(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    return point.isEmpty() ? std::string(".") : point.left(1).toStdString();
}
