// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "TSpinEdit.h"

#include "EditMenu.h"
#include "PasteRoute.h"
#include "SpinEditAccessible.h"
#include "SpinEditStyle.h"
#include "SpinKeys.h"
#include "SpinText.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

std::optional<std::int32_t> ParseText(QStringView text)
{
    return ParseSpinText(std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size())));
}

// Control characters show as nothing and a screen reader skips them, while the number
// they break does not convert: pasted or dropped, they are left out.
QString withoutControlCharacters(QString text)
{
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return text;
}

} // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : QWidget(parent)
    , editor_(new QLineEdit(this))
    , pastes_(std::make_unique<PasteRoute>(
          editor_,
          PasteRoute::Control{
              [this] { return !editor_->isReadOnly(); },
              // A paste's text that comes after the focus has left the field is brought into
              // the range as leaving would have done.
              [this] {
                  return [this, focused = window()->focusWidget() == editor_](const QString& text) {
                      insertArrivedText(text, std::nullopt, focused);
                  };
              },
              // The middle button pastes the selection at the cursor, as Qt's line edit
              // does on X11.
              [this](QPoint) { editor_->deselect(); },
              [this](QPoint at) {
                  return [this, position = editor_->cursorPositionAt(at)](const QString& text) {
                      insertArrivedText(text, position, true);
                  };
              },
          }))
    , repeatTimer_(this)
{
    editor_->setFrame(false);
    // Typed text must arrive as key presses so that every character passes the filter.
    editor_->setAttribute(Qt::WA_InputMethodEnabled, false);
    editor_->installEventFilter(this);
    editor_->setText(QStringLiteral("0"));
    setStyle(SpinEditStyle::shared());

    // Includes click focus: pressing an arrow button moves the focus into the editor.
    setFocusPolicy(Qt::WheelFocus);
    setFocusProxy(editor_);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);

    repeatTimer_.setObjectName(QStringLiteral("repeatTimer"));
    connect(&repeatTimer_, &QTimer::timeout, this, &TSpinEdit::repeatTimeout);

    SpinEditAccessible::install();
    connect(editor_, &QLineEdit::textChanged, this, [this] {
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent event(this, Value());
            QAccessible::updateAccessibility(&event);
        }
    });

    layoutEditor();
}

TSpinEdit::~TSpinEdit() = default;

std::int32_t TSpinEdit::MinValue() const
{
    return minValue_;
}

void TSpinEdit::setMinValue(std::int32_t value)
{
    minValue_ = value;
    maxValue_ = std::max(maxValue_, value);
    updateGeometry();
}

std::int32_t TSpinEdit::MaxValue() const
{
    return maxValue_;
}

void TSpinEdit::setMaxValue(std::int32_t value)
{
    maxValue_ = value;
    minValue_ = std::min(minValue_, value);
    updateGeometry();
}

std::int32_t TSpinEdit::Increment() const
{
    return increment_;
}

void TSpinEdit::setIncrement(std::int32_t value)
{
    increment_ = value;
}

std::int32_t TSpinEdit::Value() const
{
    return ParseText(editor_->text()).value_or(minValue_);
}

void TSpinEdit::setValue(std::int32_t value)
{
    editor_->setText(QString::number(std::clamp(value, minValue_, maxValue_)));
}

QString TSpinEdit::text() const
{
    return editor_->text();
}

void TSpinEdit::setText(const QString& text)
{
    editor_->setText(text);
}

QLineEdit* TSpinEdit::lineEdit() const
{
    return editor_;
}

void TSpinEdit::setAccessibleText(const QString& name, const QString& description)
{
    setAccessibleName(name);
    setAccessibleDescription(description);
    editor_->setAccessibleName(name);
    editor_->setAccessibleDescription(description);
}

void TSpinEdit::stepUp()
{
    stepBy(+1);
}

void TSpinEdit::stepDown()
{
    stepBy(-1);
}

void TSpinEdit::stepBy(int direction)
{
    // 64 bits hold any 32-bit value plus or minus any 32-bit increment.
    const std::int64_t target = std::int64_t{Value()} + direction * std::int64_t{increment_};
    setValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(target, minValue_, maxValue_)));
}

void TSpinEdit::clampText()
{
    const auto value = ParseText(editor_->text());
    if (value && (*value < minValue_ || *value > maxValue_))
        setValue(*value);
}

QRect TSpinEdit::upButtonRect() const
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
}

QRect TSpinEdit::downButtonRect() const
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, this);
}

QSize TSpinEdit::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int digitsWidth = std::max(metrics.horizontalAdvance(QString::number(minValue_)),
                                     metrics.horizontalAdvance(QString::number(maxValue_)));
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // A few pixels beside the digits leave room for the text cursor.
    const QSize content(digitsWidth + 4, editor_->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
}

void TSpinEdit::initStyleOption(QStyleOptionSpinBox* option) const
{
    option->initFrom(this);
    option->frame = true;
    option->buttonSymbols = QAbstractSpinBox::UpDownArrows;
    // The arrows always answer, even at a limit, where a step just leaves the value.
    option->stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option->subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField
        | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    if (pressedArrow_ != QStyle::SC_None && pointerOnPressedArrow_) {
        option->activeSubControls = pressedArrow_;
        option->state |= QStyle::State_Sunken;
    } else {
        option->activeSubControls = QStyle::SC_None;
    }
}

QStyle::SubControl TSpinEdit::arrowAt(const QPoint& pos) const
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QStyle::SubControl hit = style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, pos,
                                                                  this);
    return hit == QStyle::SC_SpinBoxUp || hit == QStyle::SC_SpinBoxDown ? hit : QStyle::SC_None;
}

void TSpinEdit::layoutEditor()
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    editor_->setGeometry(
        style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this));
}

bool TSpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != editor_)
        return QWidget::eventFilter(watched, event);
    // Pastes and drops are the field's own, so that the window goes on while the text comes.
    if (pastes_->handle(event))
        return true;

    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up) {
            stepUp();
            return true;
        }
        if (key->key() == Qt::Key_Down) {
            stepDown();
            return true;
        }
        if (IsRefusedSpinKey(*key, LocaleDecimalPoint())) {
            // Swallowed here, so it neither edits the text nor reaches the window.
            QApplication::beep();
            return true;
        }
        break;
    }
    case QEvent::ContextMenu:
        showEditMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::ShortcutFocusReason)
            editor_->selectAll();
        update();
        break;
    }
    case QEvent::FocusOut: {
        // A context menu or another window taking over does not mean leaving the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            clampText();
        update();
        break;
    }
    default:
        break;
    }
    return false;
}

void TSpinEdit::insertArrivedText(const QString& arrived, std::optional<int> position,
                                  bool leaveRuleUnlessFocused)
{
    // As Qt's paste: unchecked, replacing the selection; nothing to paste leaves it. A drop
    // goes where it was dropped.
    const QString text = withoutControlCharacters(arrived);
    if (position)
        editor_->setCursorPosition(std::min(*position, static_cast<int>(editor_->text().size())));
    else if (text.isEmpty() && !editor_->hasSelectedText())
        return;
    editor_->insert(text);
    // Text that comes while the focus is elsewhere is brought into the range at once, as
    // leaving would have done: nothing else would before the next Start.
    if (leaveRuleUnlessFocused && window()->focusWidget() != editor_)
        clampText();
}

void TSpinEdit::showEditMenu(const QPoint& globalPos)
{
    const EditMenuState state{editor_->isReadOnly(), editor_->isUndoAvailable(),
                              editor_->isRedoAvailable(), editor_->hasSelectedText(),
                              !editor_->text().isEmpty()};
    const EditMenuActions actions{
        [this] { editor_->undo(); },
        [this] { editor_->redo(); },
        [this] { editor_->cut(); },
        [this] { editor_->copy(); },
        [this] { pastes_->pasteClipboard(); },
        [this] { editor_->del(); },
        [this] { editor_->selectAll(); },
    };
    CreateEditMenu(editor_, state, actions)->popup(globalPos);
}

void TSpinEdit::paintEvent(QPaintEvent*)
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    QPainter painter(this);
    style()->drawComplexControl(QStyle::CC_SpinBox, &option, &painter, this);
}

void TSpinEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutEditor();
}

void TSpinEdit::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
        layoutEditor();
        updateGeometry();
        break;
    case QEvent::EnabledChange:
        if (!isEnabled())
            cancelPress();
        break;
    case QEvent::ActivationChange:
        if (!isActiveWindow())
            cancelPress();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void TSpinEdit::hideEvent(QHideEvent* event)
{
    cancelPress();
    QWidget::hideEvent(event);
}

void TSpinEdit::mousePressEvent(QMouseEvent* event)
{
    const QStyle::SubControl arrow = arrowAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || pressedArrow_ != QStyle::SC_None
        || arrow == QStyle::SC_None) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressedArrow_ = arrow;
    pointerOnPressedArrow_ = true;
    repeatTimer_.start(RepeatDelay);
    update();
}

void TSpinEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (pressedArrow_ == QStyle::SC_None) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const bool onArrow = arrowAt(event->position().toPoint()) == pressedArrow_;
    if (onArrow != pointerOnPressedArrow_) {
        pointerOnPressedArrow_ = onArrow;
        update();
    }
}

void TSpinEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || pressedArrow_ == QStyle::SC_None) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (arrowAt(event->position().toPoint()) == pressedArrow_)
        stepPressedArrow();
    cancelPress();
}

void TSpinEdit::stepPressedArrow()
{
    if (pressedArrow_ == QStyle::SC_SpinBoxUp)
        stepUp();
    else if (pressedArrow_ == QStyle::SC_SpinBoxDown)
        stepDown();
}

void TSpinEdit::repeatTimeout()
{
    // After the first repeat the shorter interval applies.
    repeatTimer_.setInterval(RepeatInterval);
    if (pointerOnPressedArrow_)
        stepPressedArrow();
}

void TSpinEdit::cancelPress()
{
    repeatTimer_.stop();
    if (pressedArrow_ == QStyle::SC_None)
        return;
    pressedArrow_ = QStyle::SC_None;
    pointerOnPressedArrow_ = false;
    update();
}
