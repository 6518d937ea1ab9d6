#include "FixedLineHeightDelegate.h"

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
