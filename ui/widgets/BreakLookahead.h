// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QTextBoundaryFinder>

#include <optional>

// Where, after a position in a paragraph, Qt's line breaking may next end a word: a space
// other than a no-break space, or a line break opportunity. Asked for positions that only
// grow, as the lines of a paragraph are laid out, it reads each character a bounded number
// of times, so a run of a million characters without such a place costs no more than
// reading it.
class BreakLookahead {
public:
    // `reach`: how far ahead the caller needs to know exactly (see nextAfter).
    BreakLookahead(const QString& text, qsizetype reach);

    // The first such place after `position`, or the text's length when there is none.
    // When a space lies within `reach` of `position`, that space is given, which may come
    // after a nearer break opportunity.
    qsizetype nextAfter(qsizetype position);

private:
    qsizetype nextBreakAfter(qsizetype position);

    const QString& text_;
    const qsizetype reach_;
    qsizetype nextSpace_ = -1;
    qsizetype nextBreak_ = -1;
    // The line break opportunities, found over the whole text once they are first needed:
    // ordinary text, with a space every few characters, never needs them.
    std::optional<QTextBoundaryFinder> breaks_;
};
