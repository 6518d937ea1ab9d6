// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <memory>

class QPaintDevice;
class QPainter;
class QTextLayout;

// One line of text laid out for drawing, quickly for the texts a run writes again and
// again with only a number changed ("After 12 shuffles"): the words around the number are
// shaped once and the digits placed from the font's own glyphs and advances. That short
// cut is taken only for a font, prefix and suffix for which it was found, once, to place
// every glyph exactly where a full layout of the whole text does, for every digit next to
// every other and next to both words. Any other text gets a full layout.
class NumberTextLayout {
public:
    NumberTextLayout();
    ~NumberTextLayout();
    NumberTextLayout(const NumberTextLayout&) = delete;
    NumberTextLayout& operator=(const NumberTextLayout&) = delete;

    // The font and the device whose resolution the text is laid out for.
    void setFont(const QFont& font, QPaintDevice* device);
    void setText(const QString& text);

    QString text() const { return text_; }
    // From the start of the line to the end of its last glyph's advance.
    qreal width() const { return width_; }
    // Whether the text was placed by the short cut; otherwise it was laid out in full.
    bool placedByShortCut() const { return !glyphs_.isEmpty(); }
    // Draws the line with its box's top left corner at `topLeft`, in the painter's pen.
    void draw(QPainter& painter, QPointF topLeft) const;

private:
    struct Line {
        QList<quint32> glyphs;
        QList<QPointF> positions;
        qreal width = 0;
        bool oneRun = true;
    };
    // A prefix, digits and suffix: the words are shaped once, the digits come from the font.
    struct Template {
        QString prefix;
        QString suffix;
        Line prefixLine;
        Line suffixLine;
        bool exact = false;
    };

    Line shape(const QString& text) const;
    bool place(const Template& words, QStringView digits, Line& line) const;
    void prepareTemplate(const QString& prefix, const QString& suffix);

    QFont font_;
    QPaintDevice* device_ = nullptr;
    QRawFont rawFont_;
    QList<quint32> digitGlyphs_; // '0' to '9'
    QList<QPointF> digitAdvances_;
    qreal baseline_ = 0;
    std::unique_ptr<Template> template_;

    QString text_;
    qreal width_ = 0;
    QList<quint32> glyphs_; // the short cut's line, empty after a full layout
    QList<QPointF> positions_;
    std::unique_ptr<QTextLayout> layout_; // the full layout, when the short cut was not taken
};
