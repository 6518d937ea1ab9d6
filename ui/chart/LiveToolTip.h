// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;

// The tooltip of one widget, for a text that changes with every pass of a run: it comes
// up as any tooltip does, from the widget's tooltip events, and while it is on screen it
// follows the text, rewritten at most every Interval and always with the
// latest text. Laying out and repainting the tooltip every pass would take longer than
// the pass itself, and nobody reads faster.
class LiveToolTip : public QObject {
public:
    static constexpr std::chrono::milliseconds Interval{50};

    // `textAt` gives the text for a point of the widget, in its pixels; an empty text
    // shows no tooltip there. With `areaAt`, the tooltip goes when the pointer leaves the
    // area it gives (widget pixels). The widget must outlive this object.
    using TextAt = std::function<QString(QPoint at)>;
    using AreaAt = std::function<QRect(QPoint at)>;
    LiveToolTip(QWidget* widget, TextAt textAt, AreaAt areaAt = {});

    // The text may have changed: the tooltip on screen, if any, follows soon.
    void changed()
    {
        if (onScreen_ && !refresh_.isActive())
            scheduleRefresh();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(QPoint at, QPoint globalAt);
    void scheduleRefresh();
    void refresh();

    QWidget* widget_;
    TextAt textAt_;
    AreaAt areaAt_;
    bool onScreen_ = false;
    QPoint at_;
    QPoint globalAt_;
    QString shownText_;
    QElapsedTimer sinceShown_;
    QTimer refresh_;
};
