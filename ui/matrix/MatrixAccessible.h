// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class MatrixView;

// What a screen reader finds of the heat maps: named "Position × Card", its description
// the two tables as text (DescribeMatrix: a line for each deck position with every
// card's observed and exact share and standard score), built only when a reader asks.
class MatrixAccessible : public QAccessibleWidget {
public:
    explicit MatrixAccessible(MatrixView* view);

    // Makes queryAccessibleInterface answer every MatrixView with this class.
    static void install();

    QString text(QAccessible::Text type) const override;
};
