#pragma once

#include <QAccessibleWidget>

class TChart;

// What a screen reader finds of the chart: a chart named by its title, whose description
// is its lines' current values as text, built only when a reader asks for it.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(TChart* chart);

    // Makes queryAccessibleInterface answer every TChart with this class; once is enough.
    static void install();

    QString text(QAccessible::Text type) const override;

private:
    const TChart* chart() const;
};
