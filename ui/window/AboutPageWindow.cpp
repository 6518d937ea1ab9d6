// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "AboutPageWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeySequence>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

AboutPageWindow::AboutPageWindow(AddressOpener opener, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , opener_(std::move(opener))
    , browser_(new QTextBrowser(this))
{
    // The platform adds the program's name, as it does to the other windows' titles.
    setWindowTitle(QStringLiteral("About the experiment"));
    setObjectName(QStringLiteral("AboutPageWindow"));
    browser_->setObjectName(QStringLiteral("AboutPageBrowser"));
    browser_->setAccessibleName(QStringLiteral("Page about the experiment"));
    // Every link comes to followLink: the browser itself never leaves the page.
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &AboutPageWindow::followLink);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    setFocusProxy(browser_);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // Some 80 characters wide, about as wide as the page's own column.
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.averageCharWidth() * 80, metrics.lineSpacing() * 32);
}

void AboutPageWindow::open(const QUrl& address)
{
    if (!isVisible() || address != address_)
        load(address);
    if (!isVisible()) {
        fitWidthToPage();
        show();
    }
    raise();
    activateWindow();
}

void AboutPageWindow::load(const QUrl& address)
{
    address_ = address;
    if (!address.isLocalFile()) {
        // Fetching it is the desktop's work, and the desktop has just said it cannot.
        showMessage(QStringLiteral("The page about the experiment could not be opened: this "
                                   "desktop has no program to open its address with."),
                    QStringLiteral("Its address is %1").arg(address.toString()));
        return;
    }
    const QString path = address.toLocalFile();
    QFile file(path);
    QString reason;
    if (QFileInfo(path).isDir())
        reason = QStringLiteral("It is a folder.");
    else if (!file.open(QIODevice::ReadOnly))
        reason = file.errorString() + QLatin1Char('.');
    if (reason.isEmpty()) {
        // Loaded afresh even when it is the page last shown: it may have changed since.
        if (browser_->source() == address)
            browser_->reload();
        else
            browser_->setSource(address);
        // An empty file, or one that went between the look and the load.
        if (!browser_->document()->isEmpty())
            return;
        reason = QStringLiteral("It holds nothing to show.");
    }
    showMessage(QStringLiteral("The page about the experiment could not be read: %1.").arg(path),
                reason);
}

void AboutPageWindow::fitWidthToPage()
{
    // Wide enough for what the page cannot wrap (its picture, its tables), so that nothing
    // needs scrolling sideways, within what the screen offers. Laid out on a copy, at no
    // width at all, the page's ideal width is the width of its widest such piece.
    const std::unique_ptr<QTextDocument> copy(browser_->document()->clone(browser_));
    copy->setTextWidth(0);
    const int page = static_cast<int>(std::ceil(copy->idealWidth()));
    const int chrome = 2 * browser_->frameWidth()
        + browser_->verticalScrollBar()->sizeHint().width();
    int wanted = std::max(fontMetrics().averageCharWidth() * 80, page + chrome);
    if (const QScreen* shown = screen())
        wanted = std::min(wanted, shown->availableGeometry().width() * 9 / 10);
    resize(wanted, height());
}

void AboutPageWindow::followLink(const QUrl& link)
{
    const QUrl shown = browser_->source();
    const QUrl target = link.isRelative() ? shown.resolved(link) : link;
    if (target.adjusted(QUrl::RemoveFragment) == shown.adjusted(QUrl::RemoveFragment)) {
        if (target.hasFragment())
            browser_->scrollToAnchor(target.fragment());
        return;
    }
    // Anything else is for the desktop; whether it can open it or not, the page stays.
    opener_(target);
}

void AboutPageWindow::showMessage(const QString& what, const QString& detail)
{
    // Plain text in the browser, so that the address or the path can be selected and copied.
    browser_->setHtml(
        QStringLiteral("<p>%1</p><p>%2</p>").arg(what.toHtmlEscaped(), detail.toHtmlEscaped()));
}
