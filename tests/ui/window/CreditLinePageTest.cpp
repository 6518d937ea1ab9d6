// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// A click on the credit line where the desktop cannot open the address: the program's own
// window on the page, one however often clicked, that stays on its page whatever link is
// followed and says so when the page cannot be shown.

#include "WindowTestSupport.h"

#include "AboutPageWindow.h"
#include "CreditLineAddress.h"
#include "CreditLinePage.h"
#include "TStaticText.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Opening for writing truncates, so a second call on the same path replaces the old text. write()
// gives -1 on failure, which never equals a size. Empty content counts as success, 0 == 0, and
// leaves an empty file behind, as the "empty" row of pageThatCannotBeShown needs. The file is
// closed when it goes out of scope, so the bytes are written out before the caller goes on.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A page taller than the window, with a link of every kind at its top.
QByteArray linkPage()
{
    // The second link names page.html, so linksStayOnThePage has to save the page under exactly
    // that name for the link to point back at the page itself.
    QByteArray page = "<html><head><title>Links</title></head><body><p>"
                      "<a href=\"#end\">To the end</a> | "
                      "<a href=\"page.html#end\">The end, by the page's name</a> | "
                      "<a href=\"https://example.invalid/elsewhere\">Elsewhere</a> | "
                      "<a href=\"other.html\">Another page</a></p>";
    // These lines push the "end" heading out of view. Without them the scroll bar would have no
    // range, and a jump to #end could not be told from a link that did nothing.
    for (int i = 0; i < 300; ++i)
        page += "<p>A line of the page.</p>";
    page += "<h2 id=\"end\">The end</h2></body></html>";
    return page;
}

// Clicks the middle of the link whose text is `text`, as the user would.
void clickLink(QTextBrowser* browser, const QString& text)
{
    // The search runs from the start of the document and takes the first match, so the link texts
    // must not occur earlier in the page.
    QTextCursor link = browser->document()->find(text);
    // A failing check leaves only this helper, not the test that called it, so the caller has to
    // look at QTest::currentTestFailed() afterwards.
    QVERIFY2(!link.isNull(), qPrintable(text));
    // Setting the position drops the selection and leaves a bare cursor inside the word: for
    // "Elsewhere", 9 characters, it stands 4 past the start. cursorRect() then gives that spot in
    // viewport coordinates, which is why the click goes to the viewport and not to the browser.
    link.setPosition(link.selectionStart() + static_cast<int>(text.size() / 2));
    const QPoint middle = browser->cursorRect(link).center();
    QVERIFY2(browser->viewport()->rect().contains(middle), qPrintable(text));
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, middle);
}

// The addresses handed to it, answered with `works`.
struct Opener {
    bool works = false;
    QList<QUrl> asked;
    AddressOpener function()
    {
        // The lambda holds a pointer to this Opener, so the Opener must stay where it is while the
        // function may be called. It also means `works` is read at each call: a test can change
        // the answer after handing the function over, as linksStayOnThePage does.
        return [this](const QUrl& address) {
            asked.append(address);
            return works;
        };
    }
};

void clickCreditLine(OpenWindow& window)
{
    QTest::mouseClick(window->StaticText1, Qt::LeftButton, {}, QPoint(300, 10));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. The column names there must match the QFETCH names, and their types too.
class CreditLinePageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clickOnTheCreditLine_data();
    void clickOnTheCreditLine();
    void secondClickRaisesTheSameWindow();
    void closesWithTheProgram();
    void linksStayOnThePage_data();
    void linksStayOnThePage();
    void pageThatCannotBeShown_data();
    void pageThatCannotBeShown();
    void pageIsReadAfreshWhenReopened();
};

void CreditLinePageTest::clickOnTheCreditLine_data()
{
    QTest::addColumn<bool>("desktopOpensIt");
    QTest::newRow("the desktop opens it") << true;
    QTest::newRow("no program to open it with") << false;
}

void CreditLinePageTest::clickOnTheCreditLine()
{
    QFETCH(bool, desktopOpensIt);
    OpenWindow window;
    Opener opener;
    opener.works = desktopOpensIt;
    // Set before the click, so that the test answers for the desktop and no real browser is
    // started.
    window->CreditLine().setOpener(opener.function());

    clickCreditLine(window);
    // Comparing the whole list also checks that the address was asked for once only.
    QCOMPARE(opener.asked, QList<QUrl>{CreditLineAddress()});
    AboutPageWindow* page = window->CreditLine().window();
    if (desktopOpensIt) {
        // When the desktop takes the address, no page window may even be created, hidden or not.
        QVERIFY(!page);
        QVERIFY(window->findChildren<AboutPageWindow*>().isEmpty());
        return;
    }
    QVERIFY(page);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QVERIFY(page->isWindow());
    QVERIFY(!page->isModal());
    QCOMPARE(page->parentWidget(), window.form.get());
    QCOMPARE(page->windowTitle(), QStringLiteral("About the experiment"));
    QVERIFY(
        !QAccessible::queryAccessibleInterface(page->browser())->text(QAccessible::Name).isEmpty());
    const QString shown = page->browser()->toPlainText();
    // Which branch runs depends on the address the program was built with, so a single build
    // checks only one of them.
    if (CreditLineAddress().isLocalFile()) {
        // The page shipped with the program, docs/about.html.
        QCOMPARE(page->browser()->source(), CreditLineAddress());
        QCOMPARE(page->browser()->documentTitle(), QStringLiteral("Card shuffling experiment"));
        QVERIFY2(shown.contains(QStringLiteral("Why the naive shuffle is biased")),
                 qPrintable(shown.left(300)));
        QVERIFY(shown.contains(QStringLiteral("Only Fisher\u2013Yates makes every order")));
        // The page's picture fits across, unless the screen is too narrow for it.
        const int screenWidth = page->screen()->availableGeometry().width();
        // The width is capped at nine tenths of the available screen, in whole pixels: 1366 gives
        // 12294 / 10 = 1229. Below the cap nothing may need sideways scrolling; otherwise the
        // window must be exactly at the cap.
        if (page->width() < screenWidth * 9 / 10)
            QCOMPARE(page->browser()->horizontalScrollBar()->maximum(), 0);
        else
            QCOMPARE(page->width(), screenWidth * 9 / 10);
    } else {
        // The build points the line at a web address, which is not fetched here.
        QVERIFY2(shown.contains(CreditLineAddress().toString()), qPrintable(shown));
    }
}

void CreditLinePageTest::secondClickRaisesTheSameWindow()
{
    OpenWindow window;
    Opener opener;
    // `works` is left false, so every click here falls through to the program's own window.
    window->CreditLine().setOpener(opener.function());
    clickCreditLine(window);
    AboutPageWindow* page = window->CreditLine().window();
    QVERIFY(page);
    // The window system activates windows in its own time, so this is polled rather than checked
    // once.
    QTRY_COMPARE(QApplication::activeWindow(), page);

    // Back to the main window, and a second click: the same window comes to the front.
    window->activateWindow();
    // The main window must really be active before the second click, or the later check could pass
    // on the page's earlier activation.
    QTRY_COMPARE(QApplication::activeWindow(), window.form.get());
    clickCreditLine(window);
    QCOMPARE(window->CreditLine().window(), page);
    QCOMPARE(window->findChildren<AboutPageWindow*>().size(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), page);
    QVERIFY(page->isVisible());

    QTest::keyClick(page->browser(), Qt::Key_Escape);
    // Escape must hide the window and not delete it, since the same pointer is used again below.
    QVERIFY(!page->isVisible());
    // Two clicks, two requests: the desktop is asked again each time, even when the page window
    // already exists.
    QCOMPARE(opener.asked.size(), 2);

    // Closed, it opens again on the next click, still the one window.
    clickCreditLine(window);
    QVERIFY(page->isVisible());
    QCOMPARE(window->CreditLine().window(), page);
    QCOMPARE(window->findChildren<AboutPageWindow*>().size(), 1);
}

void CreditLinePageTest::closesWithTheProgram()
{
    OpenWindow window;
    Opener opener;
    window->CreditLine().setOpener(opener.function());
    clickCreditLine(window);
    AboutPageWindow* page = window->CreditLine().window();
    QVERIFY(page);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // The page is a top-level window of its own, so it could otherwise stay on screen after the
    // main one has closed.
    QVERIFY(window->close());
    QVERIFY(!page->isVisible());
}

void CreditLinePageTest::linksStayOnThePage_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("desktopOpensIt");
    QTest::addColumn<QString>("handedOn"); // the address the opener gets, "" for none
    QTest::addColumn<bool>("scrolls");

    QTest::newRow("within the page") << "To the end" << true << "" << true;
    QTest::newRow("within the page, by its name")
        << "The end, by the page's name" << true << "" << true;
    QTest::newRow("an outside address")
        << "Elsewhere" << true << "https://example.invalid/elsewhere" << false;
    QTest::newRow("an outside address the desktop cannot open")
        << "Elsewhere" << false << "https://example.invalid/elsewhere" << false;
    // A bare file name in this column is resolved against the test's temporary folder; only texts
    // starting with "https:" are taken as complete addresses.
    QTest::newRow("another local page") << "Another page" << true << "other.html" << false;
    QTest::newRow("another local page the desktop cannot open")
        << "Another page" << false << "other.html" << false;
}

void CreditLinePageTest::linksStayOnThePage()
{
    QFETCH(QString, link);
    QFETCH(bool, desktopOpensIt);
    QFETCH(QString, handedOn);
    QFETCH(bool, scrolls);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("page.html"));
    QVERIFY(writeFile(path, linkPage()));
    // The other page really exists, so staying on the first one cannot be put down to a failed
    // load.
    QVERIFY(writeFile(folder.filePath(QStringLiteral("other.html")),
                      "<html><body><p>Not this page.</p></body></html>"));
    const QUrl address = QUrl::fromLocalFile(path);

    QWidget owner;
    Opener opener;
    // The opener still answers false here, which is what makes follow() open the page window.
    CreditLinePage creditLine(owner, opener.function());
    creditLine.follow(address);
    AboutPageWindow* page = creditLine.window();
    QVERIFY(page);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QTextBrowser* browser = page->browser();
    const QString before = browser->toPlainText();
    QVERIFY(before.contains(QStringLiteral("A line of the page.")));
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    QVERIFY(browser->verticalScrollBar()->maximum() > 0);

    // follow() has already asked for the page's own address; dropping that leaves only what the
    // link hands on.
    opener.asked.clear();
    opener.works = desktopOpensIt;
    clickLink(browser, link);
    // Stops here if clickLink failed, as the checks below would only report the missing click
    // again.
    if (QTest::currentTestFailed())
        return;

    const QList<QUrl> expected = handedOn.isEmpty()
        ? QList<QUrl>{}
        : QList<QUrl>{handedOn.startsWith(QLatin1String("https:"))
                          ? QUrl(handedOn)
                          : QUrl::fromLocalFile(folder.filePath(handedOn))};
    QCOMPARE(opener.asked, expected);
    // The source must equal the address without a fragment, so even a jump to #end may scroll the
    // page but not change its source.
    QCOMPARE(browser->source(), address);
    QCOMPARE(browser->toPlainText(), before);
    QCOMPARE(browser->verticalScrollBar()->value() > 0, scrolls);
    QVERIFY(page->isVisible());
}

void CreditLinePageTest::pageThatCannotBeShown_data()
{
    QTest::addColumn<QString>("kind"); // "missing", "folder", "empty" or "web"

    QTest::newRow("missing file") << "missing";
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("web address, not fetched") << "web";
}

void CreditLinePageTest::pageThatCannotBeShown()
{
    QFETCH(QString, kind);
    const bool web = kind == QLatin1String("web");

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path = folder.filePath(QStringLiteral("about.html"));
    // For "missing" nothing more is done: the path lies in a fresh folder and no file is ever made
    // there.
    QUrl address = QUrl::fromLocalFile(path);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("empty"))
        QVERIFY(writeFile(path, {}));
    else if (web)
        address = QUrl(QStringLiteral("https://example.invalid/card-shuffling/about.html"));

    QWidget owner;
    Opener opener;
    CreditLinePage creditLine(owner, opener.function());
    creditLine.follow(address);
    QCOMPARE(opener.asked, QList<QUrl>{address});
    AboutPageWindow* page = creditLine.window();
    QVERIFY(page);
    QVERIFY(QTest::qWaitForWindowExposed(page));

    const QString shown = page->browser()->toPlainText();
    // The wording differs by case: a web address could not be "opened", while a local file that
    // was tried could not be "read".
    const QString says = web ? QStringLiteral("The page about the experiment could not be opened")
                             : QStringLiteral("The page about the experiment could not be read");
    QVERIFY2(shown.contains(says), qPrintable(shown));
    // Where it was looked for, as text that can be selected and copied.
    const QString where = web ? address.toString() : path + QLatin1Char('.');
    QVERIFY2(shown.contains(where), qPrintable(shown));
    QVERIFY(page->browser()->textInteractionFlags() & Qt::TextSelectableByMouse);
}

void CreditLinePageTest::pageIsReadAfreshWhenReopened()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("about.html"));
    const QUrl address = QUrl::fromLocalFile(path);
    QVERIFY(writeFile(path, "<html><body><p>The first page.</p></body></html>"));

    QWidget owner;
    Opener opener;
    CreditLinePage creditLine(owner, opener.function());
    creditLine.follow(address);
    AboutPageWindow* page = creditLine.window();
    QVERIFY(page);
    QVERIFY(page->browser()->toPlainText().contains(QStringLiteral("The first page.")));

    // Taken away while the window was closed: the message, not the old page.
    creditLine.close();
    // If the file could not be removed, the next follow() would rightly show the old page, so the
    // removal is checked too.
    QVERIFY(QFile::remove(path));
    creditLine.follow(address);
    QVERIFY2(page->browser()->toPlainText().contains(QStringLiteral("could not be read")),
             qPrintable(page->browser()->toPlainText()));

    // Back again: the page, though the window was showing the message for it.
    creditLine.close();
    QVERIFY(writeFile(path, "<html><body><p>The second page.</p></body></html>"));
    creditLine.follow(address);
    QVERIFY2(page->browser()->toPlainText().contains(QStringLiteral("The second page.")),
             qPrintable(page->browser()->toPlainText()));
    // Closing and following again reuses one window throughout, which is also why `page` could be
    // read after each close().
    QCOMPARE(creditLine.window(), page);
}

// Supplies a main() with the application object that widgets need. The .moc include below it is
// required because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(CreditLinePageTest)
#include "CreditLinePageTest.moc"
