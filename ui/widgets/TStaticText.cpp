// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "TStaticText.h"

#include <QMouseEvent>

// Carries one flag from press to release, so a click needs the left button for both and a release
// inside the label.
TStaticText::TStaticText(QWidget* parent)
    : QLabel(parent)
{
}

void TStaticText::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TStaticText::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    // Any release ends the press, even another button's.
    pressed_ = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}
