// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class TSpinEdit;

// What a screen reader finds of a spin field: a spin box with the field's number as its
// value, between the field's limits, holding the editor that takes the keyboard focus.
// The name is the field's accessible name, else the text of the label whose buddy it is.
class SpinEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinEditAccessible(TSpinEdit* field);

    // Makes queryAccessibleInterface answer every TSpinEdit with this class; once is enough.
    static void install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;

    // The number as Value() reads it; a value set here is clamped as setValue() does.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TSpinEdit* field() const;
};
