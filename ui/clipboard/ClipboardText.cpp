#include "ClipboardText.h"

#include <QGuiApplication>

#if CARDSHUFFLE_CLIPBOARD_XCB
#include "SelectionTransfer.h"
#endif

namespace {

#if CARDSHUFFLE_CLIPBOARD_XCB
// Enough for a paste key held down; each read holds an X connection open.
constexpr qsizetype MaxWaitingReads = 4;
#endif

bool readsThroughX()
{
#if CARDSHUFFLE_CLIPBOARD_XCB
    return QGuiApplication::platformName() == QLatin1String("xcb");
#else
    return false;
#endif
}

} // namespace

void ReadClipboardText(QClipboard::Mode mode, QObject* receiver,
                       std::function<void(const QString&)> done)
{
    // Even the data this program holds itself is asked for through the X server: Qt may
    // still believe it holds the clipboard when another program has just taken it, and
    // then its own read waits for that program.
    if (!readsThroughX()) {
        done(QGuiApplication::clipboard()->text(mode));
        return;
    }
#if CARDSHUFFLE_CLIPBOARD_XCB
    if (receiver->findChildren<SelectionTransfer*>(Qt::FindDirectChildrenOnly).size()
        >= MaxWaitingReads)
        return;
    // A child of the receiver: gone with it, and with it any late answer.
    new SelectionTransfer(mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD", receiver,
                          std::move(done));
#else
    Q_UNUSED(receiver);
#endif
}

bool ClipboardMayHaveText(QClipboard::Mode mode)
{
    if (!readsThroughX())
        return !QGuiApplication::clipboard()->text(mode).isEmpty();
#if CARDSHUFFLE_CLIPBOARD_XCB
    return SelectionTransfer::HasOwner(mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD");
#else
    return false;
#endif
}
