// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

// The spin field's look: the application's style with slimmer arrow buttons, so that the
// edit field of a narrow field holds a number of six digits whole ("100000" in a field
// 57 pixels wide). Only buttons stacked one above the other beside the edit field are
// narrowed; the room they give up goes to the edit field. Drawing and hit testing both
// ask the style for these places, so the buttons answer where they are drawn. The places
// follow from the field's size alone, as the base style's own do, so a style that keeps
// drawn fields by their size (Fusion does) finds every spin field of one size alike.
class SpinEditStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The widest an arrow button is drawn, in the window's pixels.
    static constexpr int ArrowWidth = 10;

    // One style for every spin field, made from the application's style when first asked
    // for and deleted with the application.
    static SpinEditStyle* shared();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;

private:
    explicit SpinEditStyle(const QString& baseStyleName);
};
