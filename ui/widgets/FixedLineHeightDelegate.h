// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QStyledItemDelegate>

// Draws a list's lines as usual but gives every line the same fixed height.
class FixedLineHeightDelegate : public QStyledItemDelegate {
public:
    FixedLineHeightDelegate(int lineHeight, QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int lineHeight_;
};
