// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "SpinEditAccessible.h"

#include "TSpinEdit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Presents a TSpinEdit to assistive tools as a spin box with a value. install() registers this
// factory, Qt calls it when an object's interface is asked for, and the interface returned reads
// and writes the field directly, keeping no copy of its number or limits.
QAccessibleInterface* spinEditFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TSpinEdit"))
        if (auto* field = qobject_cast<TSpinEdit*>(object))
            return new SpinEditAccessible(field);
    // Null tells Qt to go on looking elsewhere.
    return nullptr;
}

} // namespace

SpinEditAccessible::SpinEditAccessible(TSpinEdit* field)
    : QAccessibleWidget(field, QAccessible::SpinBox)
{
}

void SpinEditAccessible::install()
{
    // The static's initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(spinEditFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

TSpinEdit* SpinEditAccessible::field() const
{
    return static_cast<TSpinEdit*>(widget());
}

void* SpinEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: with two base classes the value interface lies at another address than
    // `this`, and the caller takes the void pointer as exactly that type.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString SpinEditAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return field()->text();
    return QAccessibleWidget::text(type);
}

QVariant SpinEditAccessible::currentValue() const
{
    return field()->Value();
}

void SpinEditAccessible::setCurrentValue(const QVariant& value)
{
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok)
        return;
    // Beyond 32 bits the nearer end of the range is meant all the same.
    constexpr qlonglong low = std::numeric_limits<std::int32_t>::min();
    constexpr qlonglong high = std::numeric_limits<std::int32_t>::max();
    // Clamped before narrowing: 5000000000 becomes 2147483647, where a bare cast would wrap to
    // 705032704.
    field()->setValue(static_cast<std::int32_t>(std::clamp(number, low, high)));
}

QVariant SpinEditAccessible::maximumValue() const
{
    return field()->MaxValue();
}

QVariant SpinEditAccessible::minimumValue() const
{
    return field()->MinValue();
}

QVariant SpinEditAccessible::minimumStepSize() const
{
    return field()->Increment();
}
