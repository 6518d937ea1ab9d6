// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "AboutPageWindow.h"

#include <QPointer>
#include <QUrl>

class QWidget;

// Where a click on the credit line goes: to the desktop, which opens the address with the
// user's own browser, or, when it cannot, to the program's own page window.
class CreditLinePage {
public:
    // The desktop's opener, QDesktopServices::openUrl.
    static AddressOpener DesktopOpener();

    // The page window, when one is needed, is `owner`'s.
    explicit CreditLinePage(QWidget& owner, AddressOpener opener = DesktopOpener());

    // Hands `address` to the opener, and shows it in the page window when that fails.
    void follow(const QUrl& address);
    // Closes the page window if it is open.
    void close();

    // Replaces the opener, for the page window's links too.
    void setOpener(AddressOpener opener);
    // The page window once it was needed; none before.
    AboutPageWindow* window() const { return window_; }

private:
    QWidget& owner_;
    AddressOpener opener_;
    QPointer<AboutPageWindow> window_;
};
