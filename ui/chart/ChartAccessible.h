// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class TChart;

// What a screen reader finds of the chart: a chart named by its title, whose description
// is its lines' current values as text, built only when a reader asks for it, and whose
// "show menu" action opens its context menu.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(TChart* chart);

    // Makes queryAccessibleInterface answer every TChart with this class; once is enough.
    static void install();

    QString text(QAccessible::Text type) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TChart* chart() const;
};
