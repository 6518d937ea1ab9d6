// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ChartTexts.h"

#include <QPainter>
#include <QTransform>

// Lays out and measures each text once in a single font, so that measuring a string and drawing it
// later share the work.
ChartTexts::ChartTexts(const QFont& font)
    : font_(font)
    , metrics_(font)
{
}

const ChartTexts::Entry& ChartTexts::entry(const QString& text)
{
    if (const auto found = entries_.constFind(text); found != entries_.constEnd())
        return *found;
    // A full cache is emptied whole, which ends the life of entries handed out before, so a
    // reference must be used before the next text is asked for.
    if (entries_.size() >= MaximumEntries)
        entries_.clear();
    Entry made;
    made.layout.setText(text);
    made.layout.setTextFormat(Qt::PlainText);
    made.layout.prepare(QTransform(), font_);
    made.width = metrics_.horizontalAdvance(text);
    return *entries_.insert(text, made);
}

int ChartTexts::width(const QString& text)
{
    return entry(text).width;
}

void ChartTexts::draw(QPainter& painter, QPoint topLeft, const QString& text)
{
    painter.drawStaticText(topLeft, entry(text).layout);
}
