// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "SignificanceFigure.h"

#include "ExperimentTexts.h"

#include <QLabel>

#include <utility>

// Keeps the latest pass's figures and makes their text on demand, caching it until show() marks it
// stale. The tooltip pulls the text through text(), while the accessible description is pushed by
// describe(), either directly or through a single-shot timer that limits its rate.
SignificanceFigure::SignificanceFigure(QLabel* label)
    : label_(label)
    , tip_(label, [this](QPoint) { return text(); })
    , accessibilityActive_(QAccessible::isActive())
{
    describeLater_.setSingleShot(true);
    QObject::connect(&describeLater_, &QTimer::timeout, [this] { describe(); });
    QAccessible::installActivationObserver(this);
}

SignificanceFigure::~SignificanceFigure()
{
    QAccessible::removeActivationObserver(this);
}

void SignificanceFigure::show(const PassFigures& figures)
{
    figures_ = figures;
    textStale_ = true;
    if (accessibilityActive_)
        describeSoon();
    tip_.changed();
}

void SignificanceFigure::runEnded()
{
    // A pending timer means the last pass is not yet described; without one there is nothing to
    // catch up on.
    if (describeLater_.isActive()) {
        describeLater_.stop();
        describe();
    }
}

QString SignificanceFigure::text()
{
    // Only show() sets the stale mark, after storing figures, so the dereference below always
    // finds a value.
    if (textStale_) {
        text_ = QString::fromStdString(SignificanceText(*figures_, separator_));
        textStale_ = false;
    }
    return text_;
}

void SignificanceFigure::accessibilityActiveChanged(bool active)
{
    accessibilityActive_ = active;
    if (active && figures_)
        describe();
}

void SignificanceFigure::describeSoon()
{
    // The pending rewrite will read the newest figures when it fires, so later passes need no
    // timer of their own.
    if (describeLater_.isActive())
        return;
    // A first description counts as overdue and is written at once. If 20 ms have passed since the
    // last one, the timer waits the remaining 30.
    const std::chrono::milliseconds since = sinceDescribed_.isValid()
        ? std::chrono::milliseconds(sinceDescribed_.elapsed())
        : DescriptionInterval;
    if (since >= DescriptionInterval)
        describe();
    else
        describeLater_.start(DescriptionInterval - since);
}

void SignificanceFigure::describe()
{
    describeLater_.stop();
    label_->setAccessibleDescription(text());
    sinceDescribed_.start();
}
