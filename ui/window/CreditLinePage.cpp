// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "CreditLinePage.h"

#include <QDesktopServices>
#include <QWidget>

#include <utility>

AddressOpener CreditLinePage::DesktopOpener()
{
    return [](const QUrl& address) { return QDesktopServices::openUrl(address); };
}

CreditLinePage::CreditLinePage(QWidget& owner, AddressOpener opener)
    : owner_(owner)
    , opener_(std::move(opener))
{
}

void CreditLinePage::follow(const QUrl& address)
{
    // The user's own browser shows the page best; the program's window is for a desktop
    // with none (no xdg-open, a minimal session), where the click would otherwise do nothing.
    if (opener_(address))
        return;
    if (!window_)
        window_ = new AboutPageWindow(opener_, &owner_);
    window_->open(address);
}

void CreditLinePage::close()
{
    if (window_)
        window_->close();
}

void CreditLinePage::setOpener(AddressOpener opener)
{
    opener_ = std::move(opener);
    if (window_)
        window_->setOpener(opener_);
}
