// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "NumberTextLayout.h"

#include <QLabel>

class QPaintEvent;

// A one-line label whose number changes often, as the pass count does ("After 12
// shuffles"): its text is laid out once when it is set, mostly without shaping it again
// (NumberTextLayout), and the label is fitted to its text only when the text's width
// changes. It looks, sizes and reads as a plain QLabel that adjustSize() follows.
class NumberLabel : public QLabel {
    Q_OBJECT

public:
    NumberLabel(const QString& text, QWidget* parent);

    // Hides QLabel::setText, which a caller through a QLabel pointer still reaches: the
    // label then draws the new text, and its size is left to that caller.
    void setText(const QString& text);

    // Whether the text shown was placed without shaping it (for tests).
    bool placedByShortCut() const { return layout_.placedByShortCut(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Whether the label draws exactly what QLabel would: one line of plain text, left
    // aligned, left to right, in an enabled label without margins or indent.
    bool drawsAsLabel() const;

    NumberTextLayout layout_;
};
