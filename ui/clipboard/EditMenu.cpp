// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "EditMenu.h"

#include "ClipboardText.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace {

// Builds a text control's menu from a snapshot of its state, so later changes do not reach an open
// menu. Every entry goes through one helper, which labels it, enables it and ties it to the
// caller's callback. The menu is the context of those connections, so they end with it.
void add(QMenu& menu, const QString& text, QKeySequence::StandardKey key, bool enabled,
         const std::function<void()>& action)
{
    QString label = text;
    const QKeySequence shortcut(key);
    // The tab sets the shortcut in the menu's right-hand column; it is only shown, not registered.
    // UnknownKey gives an empty sequence, so Delete gets no tab.
    if (!shortcut.isEmpty())
        label += QLatin1Char('\t') + shortcut.toString(QKeySequence::NativeText);
    QAction* item = menu.addAction(label);
    item->setEnabled(enabled);
    QObject::connect(item, &QAction::triggered, &menu, action);
}

} // namespace

QMenu* CreateEditMenu(QWidget* parent, const EditMenuState& state, const EditMenuActions& actions)
{
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Read-only text can still be copied and selected, so those two entries do not ask this.
    const bool editable = !state.readOnly;
    add(*menu, QMenu::tr("&Undo"), QKeySequence::Undo, editable && state.canUndo, actions.undo);
    add(*menu, QMenu::tr("&Redo"), QKeySequence::Redo, editable && state.canRedo, actions.redo);
    menu->addSeparator();
    add(*menu, QMenu::tr("Cu&t"), QKeySequence::Cut, editable && state.hasSelection, actions.cut);
    add(*menu, QMenu::tr("&Copy"), QKeySequence::Copy, state.hasSelection, actions.copy);
    add(*menu, QMenu::tr("&Paste"), QKeySequence::Paste,
        editable && ClipboardMayHaveText(QClipboard::Clipboard), actions.paste);
    add(*menu, QMenu::tr("Delete"), QKeySequence::UnknownKey, editable && state.hasSelection,
        actions.remove);
    menu->addSeparator();
    add(*menu, QMenu::tr("Select All"), QKeySequence::SelectAll, state.hasText, actions.selectAll);
    return menu;
}
