// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "SpinEditStyle.h"

#include <QApplication>
#include <QPointer>

// Corrects the spin box rectangles of a base style. For a button or the edit field it asks the
// base for all three places, tells from them whether the buttons are stacked and on which side,
// and shifts the edges that face each other by the same amount, so the spacing between them stays.
SpinEditStyle::SpinEditStyle(const QString& baseStyleName)
    : QProxyStyle(baseStyleName)
{
}

SpinEditStyle* SpinEditStyle::shared()
{
    // The QPointer turns null when the application deletes the style, so a later call makes a new
    // one.
    static QPointer<SpinEditStyle> style;
    if (style.isNull()) {
        // Passed by name, as a proxy given the style object itself would take ownership of the
        // application's own.
        style = new SpinEditStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    return style.data();
}

QRect SpinEditStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl subControl, const QWidget* widget) const
{
    const QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_SpinBox
        || (subControl != SC_SpinBoxUp && subControl != SC_SpinBoxDown
            && subControl != SC_SpinBoxEditField))
        return rect;

    const QRect up = QProxyStyle::subControlRect(CC_SpinBox, option, SC_SpinBoxUp, widget);
    const QRect down = QProxyStyle::subControlRect(CC_SpinBox, option, SC_SpinBoxDown, widget);
    const QRect edit = QProxyStyle::subControlRect(CC_SpinBox, option, SC_SpinBoxEditField, widget);
    // Buttons 16 wide leave 6 to spare: on the right, their left edge and the field's right edge
    // both move 6 pixels right.
    const int spare = up.width() - ArrowWidth;
    const bool stacked = up.isValid() && down.isValid() && up.left() == down.left()
        && up.right() == down.right() && up.bottom() < down.bottom();
    if (!stacked || spare <= 0)
        return rect;

    if (up.left() > edit.right()) { // buttons on the right of the edit field
        if (subControl == SC_SpinBoxEditField)
            return rect.adjusted(0, 0, spare, 0);
        return rect.adjusted(spare, 0, 0, 0);
    }
    if (up.right() < edit.left()) { // on the left, as in a right-to-left layout
        if (subControl == SC_SpinBoxEditField)
            return rect.adjusted(-spare, 0, 0, 0);
        return rect.adjusted(0, 0, -spare, 0);
    }
    return rect;
}
