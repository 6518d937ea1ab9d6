// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ChartAccessible.h"

#include "TChart.h"

namespace {

// Qt also asks with the names of an object's base classes, so a class derived from TChart gets
// here as well. Null lets Qt try its other factories; an interface returned here is owned by Qt.
QAccessibleInterface* chartFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TChart"))
        if (auto* chart = qobject_cast<TChart*>(object))
            return new ChartAccessible(chart);
    return nullptr;
}

} // namespace

ChartAccessible::ChartAccessible(TChart* chart)
    : QAccessibleWidget(chart, QAccessible::Chart)
{
}

void ChartAccessible::install()
{
    // The initialiser of a static runs once, so further calls do not add the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(chartFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

TChart* ChartAccessible::chart() const
{
    // Needs no check, since the constructor takes nothing but a TChart.
    return static_cast<TChart*>(widget());
}

QString ChartAccessible::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name:
        // A name set on the widget goes before the title.
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return chart()->titleLine();
    case QAccessible::Description:
        return chart()->describeContent();
    default:
        return QAccessibleWidget::text(type);
    }
}

QStringList ChartAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << showMenuAction();
}

void ChartAccessible::doAction(const QString& actionName)
{
    if (actionName == showMenuAction()) {
        // A disabled chart opens no menu, and the action still counts as handled, so the base
        // class does not see it.
        if (widget()->isEnabled())
            chart()->showContextMenu(widget()->rect().center());
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
