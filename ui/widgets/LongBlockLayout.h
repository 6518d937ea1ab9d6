// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPlainTextDocumentLayout>

// The text box's document layout: Qt's plain text layout, except for long paragraphs.
//
// A paragraph wrapped at word boundaries "or anywhere" is broken by Qt line by line: each
// line first reaches for the next place where a word may end, and only when that word is
// too wide for the line is the line done again, broken anywhere. In a paragraph with a run
// of many thousand characters without a space or another break opportunity, every line of
// the run reaches to its end, so the paragraph takes time that grows with the square of the
// run's length (a 1 MB line without spaces: about 45 s). Here a line that starts such a run
// is broken anywhere at once, which is what Qt comes to for it; every other line is left to
// Qt's rule. Paragraphs up to a few thousand characters are Qt's own to lay out.
class LongBlockLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    explicit LongBlockLayout(QTextDocument* document);

    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // The longest paragraph Qt lays out on its own, in characters.
    static constexpr int LongestQtBlock = 4096;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    static bool isLong(const QTextBlock& block);
    void layOutLongBlock(const QTextBlock& block);

    // The document's paragraph count as Qt's layout last saw it: only a change inside one
    // paragraph that leaves the count alone is laid out here rather than by Qt.
    int blockCount_;
};
