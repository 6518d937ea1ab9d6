// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

class QMouseEvent;

// A text that reports a click: a left button pressed and released over it.
class TStaticText : public QLabel {
    Q_OBJECT

public:
    explicit TStaticText(QWidget* parent);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
