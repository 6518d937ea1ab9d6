/*
 * Keeps the latest figures and turns them into text only when the tooltip or a screen reader needs
 * it. show() marks the cached text stale, text() rebuilds it at most once for each show(), and
 * describe() puts it on the label.
 */
#include "SignificanceFigure.h"

#include "ExperimentTexts.h"

#include <QLabel>

#include <utility>

SignificanceFigure::SignificanceFigure(QLabel* label)
    : label_(label)
    , tip_(label, [this](QPoint) { return text(); })
    , accessibilityActive_(QAccessible::isActive())
{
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
        describe();
    tip_.changed();
}

QString SignificanceFigure::text()
{
    if (textStale_) {
        text_ = QString::fromStdString(SignificanceText(*figures_, separator_));
        textStale_ = false;
    }
    return text_;
}

void SignificanceFigure::accessibilityActiveChanged(bool active)
{
    accessibilityActive_ = active;
    // Before the first show() there are no figures to describe.
    if (active && figures_)
        describe();
}

void SignificanceFigure::describe()
{
    label_->setAccessibleDescription(text());
}
