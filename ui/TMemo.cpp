/*
 * Accepts a paste or drop only if it carries text, and inserts that as plain text, without its
 * formatting.
 */
#include "TMemo.h"

#include <QMimeData>

TMemo::TMemo(QWidget* parent)
    : QPlainTextEdit(parent)
{
}

bool TMemo::canInsertFromMimeData(const QMimeData* source) const
{
    return source != nullptr && source->hasText();
}

void TMemo::insertFromMimeData(const QMimeData* source)
{
    if (source == nullptr || !source->hasText())
        return;
    insertPlainText(source->text());
    ensureCursorVisible();
}
