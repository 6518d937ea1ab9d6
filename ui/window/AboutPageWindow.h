// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>
#include <utility>

class QTextBrowser;

// Hands an address to whatever opens it (the desktop, by default); false when it could not.
using AddressOpener = std::function<bool(const QUrl&)>;

// The page about the experiment in a window of the program's own, for a desktop that has
// nothing to open it with. It shows a local page as it is, never goes to another: a link
// within the page scrolls to its place, any other is handed to the opener, and a page that
// cannot be shown is replaced by a message that says why.
class AboutPageWindow : public QWidget {
    Q_OBJECT

public:
    AboutPageWindow(AddressOpener opener, QWidget* parent);

    // Shows the page at `address` (loaded afresh unless the window already shows it), or
    // raises the window when it is open.
    void open(const QUrl& address);

    // Where the page's links to elsewhere go.
    void setOpener(AddressOpener opener) { opener_ = std::move(opener); }

    // The address last asked for, which may not be the one shown if it could not be.
    QUrl address() const { return address_; }
    QTextBrowser* browser() const { return browser_; }

private:
    void load(const QUrl& address);
    void fitWidthToPage();
    void followLink(const QUrl& link);
    void showMessage(const QString& what, const QString& detail);

    AddressOpener opener_;
    QTextBrowser* browser_;
    QUrl address_;
};
