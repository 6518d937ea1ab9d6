// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "LiveToolTip.h"
#include "PassFigures.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>
#include <string>
#include <utility>

class QLabel;

// The significance figure on the window: the variance text's tooltip and accessible
// description. A pass only hands over its values; the core's SignificanceText is made of
// them when someone looks: when the tooltip comes up and while it stays (LiveToolTip),
// and, while accessibility is active, for the description, which a screen reader may
// read at any moment. Making the text every pass regardless took about 4 % of a pass.
// The description, too, is rewritten at most every DescriptionInterval
// during a run, and at once when the run ends: each rewrite sends the screen reader a
// change notice, and one every pass (thousands a second) cost a listening reader more
// than the pass.
class SignificanceFigure : private QAccessible::ActivationObserver {
public:
    static constexpr std::chrono::milliseconds DescriptionInterval{50};

    explicit SignificanceFigure(QLabel* label);
    ~SignificanceFigure() override;
    SignificanceFigure(const SignificanceFigure&) = delete;
    SignificanceFigure& operator=(const SignificanceFigure&) = delete;

    // The decimal separator of the run that hands over the next figures.
    void setSeparator(std::string separator) { separator_ = std::move(separator); }
    // After every pass.
    void show(const PassFigures& figures);
    // When the run has ended: the description catches up with its last pass.
    void runEnded();
    // The latest pass's figures; none before the first pass.
    const std::optional<PassFigures>& figures() const { return figures_; }
    // The text of the latest pass's figure; empty before the first pass.
    QString text();

private:
    void accessibilityActiveChanged(bool active) override;
    void describe();
    void describeSoon();

    QLabel* label_;
    LiveToolTip tip_;
    std::optional<PassFigures> figures_;
    std::string separator_ = ".";
    QString text_;
    bool textStale_ = false;
    // As the platform last told; QAccessible::isActive() asks the platform every time.
    bool accessibilityActive_ = false;
    QElapsedTimer sinceDescribed_;
    QTimer describeLater_;
};
