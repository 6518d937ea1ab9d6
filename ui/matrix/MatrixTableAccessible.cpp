// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "MatrixTableAccessible.h"

#include "MatrixView.h"

#include <QWidget>
#include <QWindow>

#include <array>
#include <optional>
#include <utility>

namespace {

// Presents one panel of the view as a table whose cells are built on demand. The table reads deck
// size, layout and figures from the view at each call, and the cells keep just their row and
// column and ask the table for the rest. Cells are registered with QAccessible and remembered by
// id under a key that depends on the deck size, so reset() must run when that size changes. The
// view is held by a QPointer, and once it is gone the table reports itself invalid and empty.
const std::array<QString, 2> TableNames = {QStringLiteral("Old Shuffle"),
                                           QStringLiteral("New Shuffle")};

} // namespace

MatrixTableAccessible::MatrixTableAccessible(MatrixView* view, int panel)
    : view_(view)
    , panel_(panel)
{
}

MatrixTableAccessible::~MatrixTableAccessible()
{
    deleteCells();
}

void MatrixTableAccessible::deleteCells()
{
    // Through QAccessible, which holds every registered interface and may have deleted
    // some already (as it does all of them when the application ends).
    const QHash<int, QAccessible::Id> cells = std::exchange(cells_, {});
    // The member hash is already empty here, so no id of a deleted cell stays behind for cellAt to
    // find.
    for (const QAccessible::Id id : cells)
        QAccessible::deleteAccessibleInterface(id);
}

// Old keys mean other cells at a new size: key 4 is row 1, column 1 with 3 cards, but row 1,
// column 0 with 4. The cells go before the event is sent, so a reader that answers it at once gets
// new ones.
void MatrixTableAccessible::reset()
{
    deleteCells();
    QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

// Counts as 0 unless both sets of figures are there, so a size above 0 also promises that
// figures(panel_) is not null; cellText relies on this.
int MatrixTableAccessible::deckSize() const
{
    if (!view_)
        return 0;
    const MatrixFigures* old = view_->figures(0);
    const MatrixFigures* neu = view_->figures(1);
    return old && neu ? old->deckSize : 0;
}

QString MatrixTableAccessible::cellText(int row, int column) const
{
    const int n = deckSize();
    if (row < 0 || row >= n || column < 0 || column >= n)
        return {};
    return QString::fromStdString(
        DescribeMatrixCell(*view_->figures(panel_), row, column, view_->decimalSeparator()));
}

QRect MatrixTableAccessible::cellRect(int row, int column) const
{
    if (row < 0 || row >= deckSize() || column < 0 || column >= deckSize())
        return {};
    const MatrixLayout layout = view_->layout();
    const int cell = layout.cellSize();
    const QRect cells = layout.cells(panel_);
    // With cells 10 pixels wide and the panel's left edge at 40, column 3 starts at 40 + 3 * 10 =
    // 70 in the view, before the mapping to the screen.
    return {view_->mapToGlobal(QPoint(cells.left() + column * cell, cells.top() + row * cell)),
            QSize(cell, cell)};
}

bool MatrixTableAccessible::isValid() const
{
    return !view_.isNull();
}

QWindow* MatrixTableAccessible::window() const
{
    return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* MatrixTableAccessible::childAt(int x, int y) const
{
    if (!view_)
        return nullptr;
    const std::optional<MatrixCell> cell = view_->layout().cellAt(
        view_->mapFromGlobal(QPoint(x, y)));
    // The layout searches both panels, so a hit in the other one belongs to the other table.
    if (!cell || cell->panel != panel_)
        return nullptr;
    return cellAt(cell->position, cell->card);
}

QAccessibleInterface* MatrixTableAccessible::parent() const
{
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

// The children are the cells, row by row.
QAccessibleInterface* MatrixTableAccessible::child(int index) const
{
    // Index and cell convert by the deck size: with 52 cards, index 107 is row 2, column 3, and
    // indexOfChild returns 2 * 52 + 3 = 107 for it.
    const int n = deckSize();
    if (n == 0 || index < 0 || index >= n * n)
        return nullptr;
    return cellAt(index / n, index % n);
}

int MatrixTableAccessible::childCount() const
{
    return deckSize() * deckSize();
}

int MatrixTableAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Parent and role are checked before the cast below, which has no runtime check of its own.
    if (!child || child->parent() != this || child->role() != QAccessible::Cell)
        return -1;
    const auto* cell = static_cast<const MatrixCellAccessible*>(child);
    if (!cell->isValid())
        return -1;
    return cell->rowIndex() * deckSize() + cell->columnIndex();
}

QString MatrixTableAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name)
        return TableNames[static_cast<std::size_t>(panel_)];
    return {};
}

QRect MatrixTableAccessible::rect() const
{
    if (!view_ || deckSize() == 0)
        return {};
    const QRect cells = view_->layout().cells(panel_);
    return {view_->mapToGlobal(cells.topLeft()), cells.size()};
}

QAccessible::State MatrixTableAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !view_ || !view_->isVisible();
    return state;
}

// The cast matters because the table interface is a second base class: a plain this turned into
// void* would point at the wrong part of the object.
void* MatrixTableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return nullptr;
}

QAccessibleInterface* MatrixTableAccessible::cellAt(int row, int column) const
{
    const int n = deckSize();
    if (row < 0 || row >= n || column < 0 || column >= n)
        return nullptr;
    const int key = row * n + column;
    // A remembered id may no longer have an interface; then a new cell is made and its id replaces
    // the old one under the same key.
    if (const auto found = cells_.constFind(key); found != cells_.constEnd())
        if (QAccessibleInterface* cell = QAccessible::accessibleInterface(*found))
            return cell;
    // The cell hands its table out as a non-const parent, hence the const_cast in this const
    // method.
    auto* cell = new MatrixCellAccessible(const_cast<MatrixTableAccessible*>(this), row, column);
    cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QString MatrixTableAccessible::columnDescription(int column) const
{
    return column >= 0 && column < deckSize() ? QStringLiteral("Card %1").arg(column) : QString();
}

QString MatrixTableAccessible::rowDescription(int row) const
{
    return row >= 0 && row < deckSize() ? QStringLiteral("Position %1").arg(row) : QString();
}

MatrixCellAccessible::MatrixCellAccessible(MatrixTableAccessible* table, int row, int column)
    : table_(table)
    , row_(row)
    , column_(column)
{
}

// Row and column are compared with the current deck size, so a cell beyond a smaller deck turns
// invalid even before reset() deletes it.
bool MatrixCellAccessible::isValid() const
{
    return table_->isValid() && row_ < table_->rowCount() && column_ < table_->columnCount();
}

QString MatrixCellAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name)
        return table_->cellText(row_, column_);
    return {};
}

void* MatrixCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}
