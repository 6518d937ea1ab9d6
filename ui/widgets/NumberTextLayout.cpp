// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "NumberTextLayout.h"

#include <QPainter>
#include <QTextLayout>

#include <optional>

namespace {

// ASCII digits only, because place() uses the offset from '0' as an index into digitGlyphs_.
// Digits of other scripts count as part of the words around the number.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Where the one run of digits sits in the text, if it has exactly one.
struct DigitRun {
    qsizetype begin;
    qsizetype end;
};
// "After 12 shuffles" gives begin 6 and end 8, end being one past the last digit. A text without
// digits, or with a second run as in "3 of 10", gives nothing and is shaped whole by setText().
std::optional<DigitRun> digitRun(const QString& text)
{
    qsizetype begin = 0;
    while (begin < text.size() && !isDigit(text[begin]))
        ++begin;
    if (begin == text.size())
        return std::nullopt;
    qsizetype end = begin;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    for (qsizetype rest = end; rest < text.size(); ++rest)
        if (isDigit(text[rest]))
            return std::nullopt;
    return DigitRun{begin, end};
}

// Every ordered pair of digits once (a de Bruijn sequence), so that a check of it sees
// each digit next to each other.
QString everyDigitPair()
{
    // With the digits 0 to 2 alone this would build "0010211220": ten characters holding all nine
    // pairs. The closing '0' supplies the last pair, from the highest digit back to 0.
    QString pairs;
    for (char first = '0'; first <= '9'; ++first) {
        pairs += QLatin1Char(first);
        for (char second = char(first + 1); second <= '9'; ++second) {
            pairs += QLatin1Char(first);
            pairs += QLatin1Char(second);
        }
    }
    return pairs + QLatin1Char('0');
}

} // namespace

NumberTextLayout::NumberTextLayout() = default;
NumberTextLayout::~NumberTextLayout() = default;

void NumberTextLayout::setFont(const QFont& font, QPaintDevice* device)
{
    font_ = font;
    device_ = device;
    rawFont_ = QRawFont::fromFont(font_);
    digitGlyphs_ = rawFont_.glyphIndexesForString(QStringLiteral("0123456789"));
    digitAdvances_ = rawFont_.advancesForGlyphIndexes(digitGlyphs_);
    // The template was checked against the old font's glyphs and advances, so it can't serve the
    // new one.
    template_.reset();
    const QString text = text_;
    // setText() returns early for an unchanged text; clearing text_ first makes it lay the same
    // text out again in the new font.
    text_.clear();
    setText(text);
}

NumberTextLayout::Line NumberTextLayout::shape(const QString& text) const
{
    QTextLayout layout(text, font_, device_);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    Line result;
    result.width = line.isValid() ? line.horizontalAdvance() : 0;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // An empty text has no glyph run, so oneRun is false for it; prepareTemplate() therefore
    // accepts an empty prefix or suffix separately.
    result.oneRun = runs.size() == 1 && layout.lineCount() == 1;
    if (!runs.isEmpty()) {
        result.glyphs = runs.front().glyphIndexes();
        result.positions = runs.front().positions();
    }
    return result;
}

// Joins the shaped prefix, one glyph per digit and the shaped suffix by adding up widths. With a
// prefix 40 wide and digits 8 wide, "12" puts its digits at 40 and 48 and moves the suffix by 56.
bool NumberTextLayout::place(const Template& words, QStringView digits, Line& line) const
{
    line.glyphs = words.prefixLine.glyphs;
    line.positions = words.prefixLine.positions;
    qreal x = words.prefixLine.width;
    for (const QChar digit : digits) {
        const auto at = digit.unicode() - u'0';
        // Glyph 0 means the font lacks the digit; the caller then falls back to QTextLayout, which
        // can take it from another font.
        if (at < 0 || at >= digitGlyphs_.size() || digitGlyphs_[at] == 0)
            return false;
        line.glyphs.append(digitGlyphs_[at]);
        line.positions.append({x, baseline_});
        x += digitAdvances_[at].x();
    }
    for (qsizetype i = 0; i < words.suffixLine.glyphs.size(); ++i) {
        line.glyphs.append(words.suffixLine.glyphs[i]);
        line.positions.append(words.suffixLine.positions[i] + QPointF(x, 0));
    }
    line.width = x + words.suffixLine.width;
    return true;
}

void NumberTextLayout::prepareTemplate(const QString& prefix, const QString& suffix)
{
    // Stored before the checks, so words that fail one are remembered and not tested again for
    // every new number.
    template_ = std::make_unique<Template>();
    Template& words = *template_;
    words.prefix = prefix;
    words.suffix = suffix;
    // A glyph run draws no underline, overline or strike-out line.
    if (font_.underline() || font_.overline() || font_.strikeOut())
        return;
    if (!rawFont_.isValid() || digitGlyphs_.size() != 10 || digitAdvances_.size() != 10)
        return;
    words.prefixLine = shape(prefix);
    words.suffixLine = shape(suffix);
    const Line digitsAlone = shape(QStringLiteral("0"));
    if (!words.prefixLine.oneRun && !prefix.isEmpty())
        return;
    if (!words.suffixLine.oneRun && !suffix.isEmpty())
        return;
    if (!digitsAlone.oneRun || digitsAlone.positions.isEmpty())
        return;
    // Glyph positions count from the top of the line, so a lone digit's y is the height place()
    // needs for every digit.
    baseline_ = digitsAlone.positions.front().y();

    QStringList checks{everyDigitPair()};
    for (char digit = '0'; digit <= '9'; ++digit)
        checks.append(QString(QLatin1Char(digit)));
    // Kerning or ligatures can make the joined line differ from the shaped one. The pair string
    // tests digits beside each other, the single digits test each one against both words; one
    // difference leaves these words to full shaping.
    for (const QString& digits : checks) {
        const Line full = shape(prefix + digits + suffix);
        Line placed;
        if (!full.oneRun || !place(words, digits, placed) || placed.glyphs != full.glyphs
            || placed.positions != full.positions || placed.width != full.width)
            return;
    }
    words.exact = true;
}

void NumberTextLayout::setText(const QString& text)
{
    // The second condition matters for an empty text, which equals the initial text_ before
    // anything has been laid out.
    if (text == text_ && (placedByShortCut() || layout_))
        return;
    text_ = text;
    glyphs_.clear();
    positions_.clear();
    layout_.reset();

    if (const auto digits = digitRun(text)) {
        const QString prefix = text.left(digits->begin);
        const QString suffix = text.mid(digits->end);
        // Going from "After 12 shuffles" to "After 13 shuffles" keeps both words, so the template
        // is reused and nothing is shaped.
        if (!template_ || template_->prefix != prefix || template_->suffix != suffix)
            prepareTemplate(prefix, suffix);
        Line line;
        if (template_->exact
            && place(*template_,
                     QStringView(text).sliced(digits->begin, digits->end - digits->begin), line)) {
            glyphs_ = std::move(line.glyphs);
            positions_ = std::move(line.positions);
            width_ = line.width;
            return;
        }
    }

    layout_ = std::make_unique<QTextLayout>(text, font_, device_);
    layout_->beginLayout();
    const QTextLine line = layout_->createLine();
    layout_->endLayout();
    width_ = line.isValid() ? line.horizontalAdvance() : 0;
}

void NumberTextLayout::draw(QPainter& painter, QPointF topLeft) const
{
    // Both branches hold positions relative to the line's top left corner, so the same point
    // serves either.
    if (placedByShortCut()) {
        QGlyphRun run;
        run.setRawFont(rawFont_);
        run.setGlyphIndexes(glyphs_);
        run.setPositions(positions_);
        painter.drawGlyphRun(topLeft, run);
    } else if (layout_) {
        layout_->draw(&painter, topLeft);
    }
}
