// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "FixedLineHeightDelegate.h"

// Takes the size the base delegate works out for an item and replaces the height with the
// constructor's value, so only the width follows the item.
FixedLineHeightDelegate::FixedLineHeightDelegate(int lineHeight, QObject* parent)
    : QStyledItemDelegate(parent)
    , lineHeight_(lineHeight)
{
}

QSize FixedLineHeightDelegate::sizeHint(const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(lineHeight_);
    return size;
}
