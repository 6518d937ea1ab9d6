// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "BreakLookahead.h"

#include <algorithm>

namespace {

// A space at which Qt's line breaking ends a word; a no-break space joins its neighbours.
bool isBreakingSpace(QChar c)
{
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

} // namespace

BreakLookahead::BreakLookahead(const QString& text, qsizetype reach)
    : text_(text)
    , reach_(reach)
{
}

qsizetype BreakLookahead::nextAfter(qsizetype position)
{
    const qsizetype length = text_.size();
    if (nextSpace_ <= position) {
        nextSpace_ = position + 1;
        while (nextSpace_ < length && !isBreakingSpace(text_.at(nextSpace_)))
            ++nextSpace_;
    }
    if (nextSpace_ - position <= reach_)
        return std::min(nextSpace_, length);
    return std::min({nextSpace_, nextBreakAfter(position), length});
}

qsizetype BreakLookahead::nextBreakAfter(qsizetype position)
{
    if (nextBreak_ <= position) {
        if (!breaks_)
            breaks_.emplace(QTextBoundaryFinder::Line, text_);
        breaks_->setPosition(position);
        const qsizetype next = breaks_->toNextBoundary();
        nextBreak_ = next < 0 ? text_.size() : next;
    }
    return nextBreak_;
}
