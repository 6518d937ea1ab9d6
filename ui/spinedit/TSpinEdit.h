// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

class PasteRoute;
class QLineEdit;
class QStyleOptionSpinBox;

// A numeric spin field: a line edit with up and down arrow buttons on its right side.
// The text is the truth: Value() converts it as it stands, so a reading taken while the
// user types sees what has been typed so far. Only focus leaving the field, a step or
// setValue() bring the text into the range.
class TSpinEdit : public QWidget {
    Q_OBJECT
public:
    // Holding an arrow button steps once after RepeatDelay, then every RepeatInterval.
    static constexpr std::chrono::milliseconds RepeatDelay{400};
    static constexpr std::chrono::milliseconds RepeatInterval{100};

    explicit TSpinEdit(QWidget* parent = nullptr);
    ~TSpinEdit() override;

    // Setting one limit past the other moves the other along; the text is not touched.
    std::int32_t MinValue() const;
    void setMinValue(std::int32_t value);
    std::int32_t MaxValue() const;
    void setMaxValue(std::int32_t value);
    std::int32_t Increment() const;
    void setIncrement(std::int32_t value);

    // The text converted now; never clamped; a text that does not convert reads as MinValue().
    std::int32_t Value() const;
    // Writes the value, clamped to the range, as the text.
    void setValue(std::int32_t value);

    QString text() const;
    // Writes the text unchecked, as pasting would.
    void setText(const QString& text);

    // The editor, which is also this widget's focus proxy.
    QLineEdit* lineEdit() const;

    // What a screen reader calls the field and says about it. Both go on the editor too:
    // it takes the keyboard focus, so that is where a reader lands.
    void setAccessibleText(const QString& name, const QString& description);

    // What leaving the field does: a number outside the range is replaced by the nearer
    // limit; a text that does not convert is left as it is.
    void clampText();

    // Adds or subtracts Increment() from Value() and writes the result, clamped, as the text.
    void stepUp();
    void stepDown();

    // Where the arrow buttons lie, in this widget's coordinates.
    QRect upButtonRect() const;
    QRect downButtonRect() const;

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void initStyleOption(QStyleOptionSpinBox* option) const;
    // Pastes, drops and the context menu never wait for another program. A drop's text goes
    // to `position`, a paste's to the cursor; the leaving rule applies at once when asked
    // for and the field does not have the focus.
    void insertArrivedText(const QString& text, std::optional<int> position,
                           bool leaveRuleUnlessFocused);
    void showEditMenu(const QPoint& globalPos);
    QStyle::SubControl arrowAt(const QPoint& pos) const;
    void stepBy(int direction);
    void stepPressedArrow();
    void repeatTimeout();
    void cancelPress();
    void layoutEditor();

    QLineEdit* editor_;
    std::unique_ptr<PasteRoute> pastes_;
    QTimer repeatTimer_;
    std::int32_t minValue_ = 0;
    std::int32_t maxValue_ = 99;
    std::int32_t increment_ = 1;
    QStyle::SubControl pressedArrow_ = QStyle::SC_None;
    bool pointerOnPressedArrow_ = false;
};
