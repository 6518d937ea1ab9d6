// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QHash>
#include <QPointer>

class MatrixView;

// One heat map as a screen reader's table: a row for each deck position, a column for each
// card value, each cell named as the view's description reads it. Registered with
// QAccessible and deleted through it (by MatrixAccessible, which holds it as a child).
// Its cells are made when a reader first asks for them and kept until the deck size
// changes (reset()); a pass changes their names only, which readers read on each visit.
class MatrixTableAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    MatrixTableAccessible(MatrixView* view, int panel);
    ~MatrixTableAccessible() override;

    // Deletes the cells made so far and tells readers the table is a new one.
    void reset();

    int panel() const { return panel_; }
    MatrixView* view() const { return view_; }
    QString cellText(int row, int column) const;
    QRect cellRect(int row, int column) const;

    // QAccessibleInterface
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface; nothing is ever selected.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return deckSize(); }
    int rowCount() const override { return deckSize(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    int deckSize() const;
    void deleteCells();

    QPointer<MatrixView> view_;
    int panel_;
    // Cell ids by row * deck size + column, for the deck size they were made for.
    mutable QHash<int, QAccessible::Id> cells_;
};

// One cell of a MatrixTableAccessible; made and deleted by its table only.
class MatrixCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    MatrixCellAccessible(MatrixTableAccessible* table, int row, int column);

    // QAccessibleInterface
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_->window(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return table_->cellRect(row_, column_); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override { return table_->state(); }
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return table_; }

private:
    MatrixTableAccessible* table_;
    int row_;
    int column_;
};
