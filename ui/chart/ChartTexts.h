// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPoint>
#include <QStaticText>
#include <QString>

class QPainter;

// The chart's texts in its one font, measured and laid out once and then kept: shaping
// a text is the dearest part of drawing the axes, and the same few labels, the title
// and the legend come back at every redraw.
class ChartTexts {
public:
    explicit ChartTexts(const QFont& font);

    const QFont& font() const { return font_; }
    int lineHeight() const { return metrics_.height(); }
    // The text's advance, trailing blanks included.
    int width(const QString& text);
    // Draws one line with its top-left corner at topLeft, in the painter's pen.
    void draw(QPainter& painter, QPoint topLeft, const QString& text);

private:
    // Zooming can make labels without end; beyond this many texts, start afresh.
    static constexpr qsizetype MaximumEntries = 512;

    struct Entry {
        QStaticText layout;
        int width = 0;
    };
    const Entry& entry(const QString& text);

    QFont font_;
    QFontMetrics metrics_;
    QHash<QString, Entry> entries_;
};
