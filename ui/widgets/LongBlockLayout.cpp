// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "LongBlockLayout.h"

#include "BreakLookahead.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <climits>
#include <cmath>

namespace {

// A line starting a run longer than this without a place to end a word is broken anywhere
// straight away. The line is done again by Qt's rule if it takes in the whole run, so the
// figure only decides how much is read twice, never where a line breaks: some ten times a
// line of the box's text.
constexpr qsizetype LongRun = 256;

} // namespace

LongBlockLayout::LongBlockLayout(QTextDocument* document)
    : QPlainTextDocumentLayout(document)
    , blockCount_(document->blockCount())
{
}

bool LongBlockLayout::isLong(const QTextBlock& block)
{
    return block.isValid() && block.length() > LongestQtBlock;
}

QRectF LongBlockLayout::blockBoundingRect(const QTextBlock& block) const
{
    // Qt lays out a block that has no lines yet when asked for its rectangle.
    if (isLong(block) && block.layout()->lineCount() == 0)
        const_cast<LongBlockLayout*>(this)->layOutLongBlock(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void LongBlockLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QTextDocument* doc = document();
    const QTextBlock block = doc->findBlock(from);
    const bool inOneBlock = block
        == doc->findBlock(std::max(0, from + charsRemoved + charsAdded - 1));
    if (!inOneBlock || doc->blockCount() != blockCount_ || !isLong(block)) {
        blockCount_ = doc->blockCount();
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        return;
    }
    // As Qt does for a change inside one block: that block is laid out again and repainted,
    // or everything below it too when its height changed.
    const qreal heightBefore = blockBoundingRect(block).height();
    layOutLongBlock(block);
    if (blockBoundingRect(block).height() == heightBefore)
        Q_EMIT updateBlock(block);
    else
        Q_EMIT update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
}

// Qt's plain text layout of a block, line for line, but for the lines that start a long run.
void LongBlockLayout::layOutLongBlock(const QTextBlock& block)
{
    QTextDocument* doc = document();
    const qreal margin = doc->documentMargin();
    QTextLayout* layout = block.layout();
    QTextOption option = doc->defaultTextOption();
    layout->setTextOption(option);
    const QTextOption::WrapMode wrapMode = option.wrapMode();
    QTextOption anywhere = option;
    anywhere.setWrapMode(QTextOption::WrapAnywhere);

    qreal extraMargin = 0;
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        extraMargin = QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
    // Qt keeps the width it wraps to to itself; its frame is that wide, or wider only by a
    // line too wide to break, which a wrapping box does not have.
    const qreal width = frameBoundingRect(doc->rootFrame()).width();
    const qreal availableWidth = (width > 0 ? width : qreal(INT_MAX)) - 2 * margin - extraMargin;

    const QString text = block.text();
    BreakLookahead lookahead(text, LongRun);
    qreal height = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        bool brokenAnywhere = false;
        qsizetype runEnd = 0;
        if (wrapMode == QTextOption::WrapAtWordBoundaryOrAnywhere) {
            runEnd = lookahead.nextAfter(line.textStart());
            brokenAnywhere = runEnd - line.textStart() > LongRun;
        }
        if (brokenAnywhere)
            layout->setTextOption(anywhere);
        line.setLineWidth(availableWidth);
        if (brokenAnywhere) {
            layout->setTextOption(option);
            // The whole run fitted after all: the line is Qt's to break by words.
            if (line.textStart() + line.textLength() >= runEnd)
                line.setLineWidth(availableWidth);
        }
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0)
            height += std::ceil(line.leading());
    }
    layout->endLayout();

    const int linesBefore = doc->lineCount();
    QTextBlock(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    if (doc->lineCount() != linesBefore)
        Q_EMIT documentSizeChanged(documentSize());
}
