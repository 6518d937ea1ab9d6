#pragma once

#include <QLabel>
#include <QStaticText>

class QPaintEvent;

// A one-line label whose text changes often, as the pass count does: the text is laid out
// once when it is set and drawn from that layout, and the label is fitted to its text
// only when the text's width changes. It looks, sizes and reads as a plain QLabel that
// adjustSize() follows.
class StaticTextLabel : public QLabel {
    Q_OBJECT

public:
    StaticTextLabel(const QString& text, QWidget* parent);

    // Hides QLabel::setText, which a caller through a QLabel pointer still reaches: the
    // label then draws the new text, and its size is left to that caller.
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void prepare();
    // Whether the cached layout draws exactly what QLabel would: one line of plain text,
    // left aligned, in an enabled label without margins or indent.
    bool drawsAsLabel() const;

    QStaticText layout_;
};
