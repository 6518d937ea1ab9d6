// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "MatrixAccessible.h"

#include "MatrixTableAccessible.h"
#include "MatrixView.h"

namespace {

// Gives a MatrixView its accessible object, with one child table for each of its two panels. Once
// install() has registered matrixFactory, QAccessible calls it for the objects it is asked about,
// and null leaves an object to other factories. The tables are held by id and looked up on each
// use, so one that QAccessible has already deleted yields null. The view's tablesReset signal is
// passed on to both tables.
QAccessibleInterface* matrixFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("MatrixView"))
        if (auto* view = qobject_cast<MatrixView*>(object))
            return new MatrixAccessible(view);
    return nullptr;
}

} // namespace

MatrixAccessible::MatrixAccessible(MatrixView* view)
    : QAccessibleWidget(view, QAccessible::Chart)
    , tables_{QAccessible::registerAccessibleInterface(new MatrixTableAccessible(view, 0)),
              QAccessible::registerAccessibleInterface(new MatrixTableAccessible(view, 1))}
{
    // This class is no QObject, so the view serves as the connection's context; the handle is kept
    // because the lambda holds this and must be cut off before the object goes.
    reset_ = QObject::connect(view, &MatrixView::tablesReset, view, [this] {
        for (const QAccessible::Id id : tables_)
            if (auto* table = static_cast<MatrixTableAccessible*>(
                    QAccessible::accessibleInterface(id)))
                table->reset();
    });
}

MatrixAccessible::~MatrixAccessible()
{
    QObject::disconnect(reset_);
    for (const QAccessible::Id id : tables_)
        QAccessible::deleteAccessibleInterface(id);
}

int MatrixAccessible::childCount() const
{
    return static_cast<int>(tables_.size());
}

QAccessibleInterface* MatrixAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return QAccessible::accessibleInterface(tables_[static_cast<std::size_t>(index)]);
}

int MatrixAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < childCount(); ++i)
        if (child && child == this->child(i))
            return i;
    return -1;
}

QAccessibleInterface* MatrixAccessible::childAt(int x, int y) const
{
    // Table rectangles are in screen coordinates, as x and y are; a point on a label or between
    // the panels finds no table.
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* table = child(i); table && table->rect().contains(x, y))
            return table;
    return nullptr;
}

void MatrixAccessible::install()
{
    // The static's initialiser runs once, so repeated calls install a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(matrixFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString MatrixAccessible::text(QAccessible::Text type) const
{
    const auto* view = static_cast<const MatrixView*>(widget());
    switch (type) {
    case QAccessible::Name:
        return QStringLiteral("Position \u00d7 Card");
    case QAccessible::Description: {
        const MatrixFigures* old = view->figures(0);
        const MatrixFigures* neu = view->figures(1);
        // The size test comes after the null tests, which guard the dereferences here and below.
        if (!old || !neu || old->deckSize == 0)
            return QStringLiteral("No shuffles yet.");
        return QString::fromStdString(
            DescribeMatrix(*old, "Old Shuffle", view->decimalSeparator())
            + DescribeMatrix(*neu, "New Shuffle", view->decimalSeparator()));
    }
    default:
        return QAccessibleWidget::text(type);
    }
}
