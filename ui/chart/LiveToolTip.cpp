// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "LiveToolTip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <utility>

LiveToolTip::LiveToolTip(QWidget* widget, TextAt textAt, AreaAt areaAt)
    : widget_(widget)
    , textAt_(std::move(textAt))
    , areaAt_(std::move(areaAt))
{
    refresh_.setSingleShot(true);
    connect(&refresh_, &QTimer::timeout, this, &LiveToolTip::refresh);
    widget->installEventFilter(this);
}

bool LiveToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_ || event->type() != QEvent::ToolTip)
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    show(help->pos(), help->globalPos());
    return true;
}

void LiveToolTip::show(QPoint at, QPoint globalAt)
{
    const QString text = textAt_(at);
    onScreen_ = !text.isEmpty();
    if (!onScreen_) {
        QToolTip::hideText();
        return;
    }
    at_ = at;
    globalAt_ = globalAt;
    shownText_ = text;
    QToolTip::showText(globalAt, text, widget_, areaAt_ ? areaAt_(at) : QRect());
    sinceShown_.start();
}

void LiveToolTip::scheduleRefresh()
{
    // Through the timer even when due: the text is asked for once the pass is complete.
    const std::chrono::milliseconds wait = Interval
        - std::chrono::milliseconds(sinceShown_.elapsed());
    refresh_.start(std::clamp(wait, std::chrono::milliseconds::zero(), Interval));
}

void LiveToolTip::refresh()
{
    // Gone, or another tooltip took its place: nothing to follow any more.
    if (!QToolTip::isVisible() || QToolTip::text() != shownText_) {
        onScreen_ = false;
        return;
    }
    show(at_, globalAt_);
}
