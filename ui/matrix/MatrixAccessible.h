// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>
#include <QMetaObject>

#include <array>

class MatrixView;

// What a screen reader finds of the heat maps: named "Position × Card", its description
// the two tables as text (DescribeMatrix: a line for each deck position with every
// card's observed and exact share and standard score), built only when a reader asks;
// its two children are the heat maps as tables to move through cell by cell
// (MatrixTableAccessible), which it owns.
class MatrixAccessible : public QAccessibleWidget {
public:
    explicit MatrixAccessible(MatrixView* view);
    ~MatrixAccessible() override;

    // Makes queryAccessibleInterface answer every MatrixView with this class.
    static void install();

    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    std::array<QAccessible::Id, 2> tables_;
    QMetaObject::Connection reset_;
};
