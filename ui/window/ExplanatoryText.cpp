// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ExplanatoryText.h"

// Builds the list afresh on each call, in reading order, with a null string wherever a blank line
// parts two paragraphs. The window's form joins the entries with newlines and adds nothing else,
// so each entry becomes a line of its own in the box, and one wider than the box would wrap.
QStringList ExplanatoryText()
{
    return {
        QStringLiteral("Comparison of existing shuffle method "),
        QStringLiteral("with a method which is,  in theory, more "),
        QStringLiteral("statistically correct."),
        QString(),
        QStringLiteral("Old shuffle: Swap each card with any "),
        QStringLiteral("position in the deck."),
        QString(),
        QStringLiteral("New shuffle: Swap each card only with "),
        QStringLiteral("positions not yet swapped. "),
        QString(),
        QStringLiteral("Non-scientific result: Definite bias of old "),
        QStringLiteral("method toward having too many high "),
        QStringLiteral("value cards near the end of the deck "),
        QStringLiteral("when each shuffle is with a \"new "),
        QStringLiteral("deck\"."),
        QString(),
        QStringLiteral("Note: card values here range from 0 to "),
        QStringLiteral("Decksize-1.  So mean card value is "),
        QStringLiteral("(Decksize-1)/2"),
    };
}
