// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "MatrixAccessible.h"

#include "MatrixView.h"

namespace {

// Gives Qt's accessibility layer a text form of the matrix view. Once install has registered the
// factory, Qt offers it objects by class name, and it answers null for those that are not a
// MatrixView. The interface keeps no figures of its own: each description is made from what the
// view holds at that moment.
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
{
}

void MatrixAccessible::install()
{
    // The static's initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(matrixFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString MatrixAccessible::text(QAccessible::Text type) const
{
    // The cast holds because the constructor takes nothing but a MatrixView.
    const auto* view = static_cast<const MatrixView*>(widget());
    switch (type) {
    case QAccessible::Name:
        return QStringLiteral("Position \u00d7 Card");
    case QAccessible::Description: {
        const MatrixFigures* old = view->figures(0);
        const MatrixFigures* neu = view->figures(1);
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
