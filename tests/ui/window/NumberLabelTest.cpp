// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The count text's label draws from a cached layout: it must look, size and read exactly
// as a plain label that is fitted to its text after every change.

#include "NumberLabel.h"
#include "WindowFonts.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace {

QImage picture(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class NumberLabelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void looksAndSizesAsAFittedLabel_data();
    void looksAndSizesAsAFittedLabel();
    void numberPlacedWithoutShaping();
    void readsAsALabel();
};

void NumberLabelTest::looksAndSizesAsAFittedLabel_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("height"); // 0: fitted to the text
    QTest::addColumn<bool>("throughQLabel");

    const int standard = Qt::AlignLeft | Qt::AlignVCenter;
    QTest::newRow("as the window has it") << standard << 0 << false;
    QTest::newRow("set through a QLabel pointer") << standard << 0 << true;
    QTest::newRow("taller, centred") << standard << 30 << false;
    QTest::newRow("taller, odd spare, centred") << standard << 24 << false;
    QTest::newRow("taller, top") << int(Qt::AlignLeft | Qt::AlignTop) << 30 << false;
    QTest::newRow("taller, bottom") << int(Qt::AlignLeft | Qt::AlignBottom) << 30 << false;
    QTest::newRow("right aligned") << int(Qt::AlignRight | Qt::AlignVCenter) << 0 << false;
}

void NumberLabelTest::looksAndSizesAsAFittedLabel()
{
    QFETCH(int, alignment);
    QFETCH(int, height);
    QFETCH(bool, throughQLabel);

    QWidget form;
    form.setBackgroundRole(QPalette::Button);
    form.setAutoFillBackground(true);
    form.setFont(WindowFont());
    form.resize(400, 100);
    const QString first = QStringLiteral("Nbr. of shuffles");
    QLabel plain(first, &form);
    NumberLabel cached(first, &form);
    for (QLabel* label : {&plain, static_cast<QLabel*>(&cached)}) {
        label->setAlignment(Qt::Alignment(alignment));
        label->adjustSize();
    }
    cached.move(0, 50);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Texts whose width grows, stays and shrinks, as a run's count does, and texts the
    // label lays out in full: without a number, with two, with one at either end, and in
    // a right-to-left script.
    const QStringList texts{QStringLiteral("After 1 shuffles"),
                            QStringLiteral("After 7 shuffles"),
                            QStringLiteral("After 10 shuffles"),
                            QStringLiteral("After 11 shuffles"),
                            QStringLiteral("After 99999 shuffles"),
                            QStringLiteral("After 100000 shuffles"),
                            QStringLiteral("After 2 shuffles"),
                            first,
                            QStringLiteral("1 of 2 shuffles"),
                            QStringLiteral("42 shuffles"),
                            QStringLiteral("Shuffle 42"),
                            QStringLiteral("\u0628\u0639\u062f 12 \u062e\u0644\u0637"),
                            QStringLiteral("After 3 shuffles")};
    for (const QString& text : texts) {
        plain.setText(text);
        if (throughQLabel)
            static_cast<QLabel&>(cached).setText(text);
        else
            cached.setText(text);
        for (QLabel* label : {&plain, static_cast<QLabel*>(&cached)}) {
            if (throughQLabel || label == &plain)
                label->adjustSize();
            if (height > 0)
                label->resize(label->width(), height);
        }
        QVERIFY2(cached.size() == plain.size(), qPrintable(text));
        const QImage expected = picture(&plain);
        QVERIFY(!expected.isNull());
        QVERIFY2(picture(&cached) == expected, qPrintable(text));
    }
}

// The window's count text takes the short cut in the font the window has on a system
// with the fonts it installs; the comparisons above then check the short cut's picture.
void NumberLabelTest::numberPlacedWithoutShaping()
{
    QWidget form;
    form.setFont(WindowFont());
    if (QFontInfo(form.font()).family() != QLatin1String("Liberation Sans"))
        QSKIP("the window's font is not Liberation Sans here");
    NumberLabel label(QStringLiteral("Nbr. of shuffles"), &form);
    QVERIFY(!label.placedByShortCut());
    for (const char* text : {"After 1 shuffles", "After 37 shuffles", "After 100000 shuffles"}) {
        label.setText(QString::fromLatin1(text));
        QVERIFY2(label.placedByShortCut(), text);
    }
    label.setText(QStringLiteral("1 of 2 shuffles"));
    QVERIFY(!label.placedByShortCut());

    // An underline is drawn by the full layout only.
    QFont underlined = form.font();
    underlined.setUnderline(true);
    label.setFont(underlined);
    label.setText(QStringLiteral("After 5 shuffles"));
    QVERIFY(!label.placedByShortCut());
}

void NumberLabelTest::readsAsALabel()
{
    QWidget form;
    NumberLabel label(QStringLiteral("Nbr. of shuffles"), &form);
    label.setText(QStringLiteral("After 12 shuffles"));
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(reading != nullptr);
    QCOMPARE(reading->role(), QAccessible::StaticText);
    QCOMPARE(reading->text(QAccessible::Name), QStringLiteral("After 12 shuffles"));
}

QTEST_MAIN(NumberLabelTest)
#include "NumberLabelTest.moc"
