// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The window and the batch mode, started alike, give the same numbers: a session of the
// real window from a fixed start (as --seed makes it) against a batch run from there, CSV
// byte for byte and the status texts as the text form prints them.

#include "BatchExperiment.h"
#include "DecimalSeparator.h"
#include "RandomSource.h"
#include "ResultsCsv.h"
#include "ResultsExport.h"
#include "ResultsJson.h"
#include "ResultsText.h"
#include "TChart.h"
#include "TForm1.h"
#include "TSpinEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Settings {
    int deckSize;
    int shuffles;
    bool reset;
};

std::vector<double> yValues(TLineSeries* series)
{
    std::vector<double> values;
    for (int i = 0; i < series->Count(); ++i)
        values.push_back(series->YValue(i));
    return values;
}

// A window's run to its end, its chart's lines and texts gathered as an export would.
RunResults windowRun(TForm1& form, const Settings& settings)
{
    form.SpinEdit1->setValue(settings.deckSize);
    form.SpinEdit2->setValue(settings.shuffles);
    form.ResetBox->setChecked(settings.reset);
    QTest::mouseClick(form.StartBtn, Qt::LeftButton);
    PassFigures figures;
    figures.passes = settings.shuffles; // for the CSV, only the lines and the mean count
    return MakeRunResults(settings.deckSize, figures, yValues(form.Series1), yValues(form.Series2));
}

RunResults batchRun(const Settings& settings, const GeneratorState& start)
{
    BatchSettings batch;
    batch.deckSize = settings.deckSize;
    batch.shuffles = settings.shuffles;
    batch.resetEachShuffle = settings.reset;
    batch.start = start;
    const std::atomic<bool> noStop{false};
    return RunBatch(batch, noStop);
}

// As a QString, so that a failure shows both texts.
QString csv(const RunResults& results)
{
    std::string text;
    WriteCsv(text, results);
    return QString::fromStdString(text);
}

} // namespace

class WindowBatchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { FixProgramStart(std::nullopt); }

    void sameCsvAsTheBatch_data()
    {
        QTest::addColumn<int>("deckSize");
        QTest::addColumn<int>("shuffles");
        QTest::addColumn<bool>("reset");
        QTest::newRow("52 cards, 300 shuffles") << 52 << 300 << true;
        QTest::newRow("3 cards, 2 shuffles") << 3 << 2 << true; // the field's least
        QTest::newRow("20 cards, no reset") << 20 << 150 << false;
    }

    // The first run of a session started from a fixed start is the batch run from it;
    // the second goes on from there, as the batch does from where the first left off.
    void sameCsvAsTheBatch()
    {
        QFETCH(int, deckSize);
        QFETCH(int, shuffles);
        QFETCH(bool, reset);
        const Settings settings{deckSize, shuffles, reset};
        const GeneratorState start = SeededState(4711);
        FixProgramStart(start);

        TForm1 form; // seeds the program's generator, which the fixed start overrides
        const RunResults first = windowRun(form, settings);
        const GeneratorState afterFirst = *ProgramGeneratorState();
        const RunResults second = windowRun(form, settings);
        QCOMPARE(int(first.oldAverages.size()), deckSize);

        QCOMPARE(csv(batchRun(settings, start)), csv(first));
        QCOMPARE(csv(batchRun(settings, afterFirst)), csv(second));
        QVERIFY(csv(first) != csv(second));

        // A new session started the same way shows the same charts again.
        TForm1 again;
        QCOMPARE(csv(windowRun(again, settings)), csv(first));
    }

    void savedValuesAreTheBatchs_data() { sameCsvAsTheBatch_data(); }

    // What Save Values… writes, CSV and JSON, is the batch's output byte for byte.
    void savedValuesAreTheBatchs()
    {
        QFETCH(int, deckSize);
        QFETCH(int, shuffles);
        QFETCH(bool, reset);
        const Settings settings{deckSize, shuffles, reset};
        const GeneratorState start = SeededState(99);
        FixProgramStart(start);
        TForm1 form;
        windowRun(form, settings);
        const RunResults batch = batchRun(settings, start);

        QTemporaryDir dir;
        for (const QString name : {"v.csv", "v.json"}) {
            form.Exports().setAskSaveName([&](QWidget*, const ResultsExport::SaveQuestion&) {
                return ResultsExport::SaveAnswer{dir.filePath(name), {}};
            });
            form.Chart1->contextMenu().saveValues()->trigger();
            QFile saved(dir.filePath(name));
            QVERIFY(saved.open(QIODevice::ReadOnly));
            std::string expected;
            if (name.endsWith(".csv"))
                WriteCsv(expected, batch);
            else
                WriteJson(expected, batch);
            QCOMPARE(QString::fromUtf8(saved.readAll()), QString::fromStdString(expected));
        }
    }

    // The text form's first three lines are the window's three status texts.
    void textFormIsTheWindowsTexts()
    {
        const Settings settings{50, 500, true};
        FixProgramStart(SeededState(12));
        TForm1 form;
        windowRun(form, settings);

        std::string text;
        WriteText(text, batchRun(settings, SeededState(12)), DecimalSeparator());
        const QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), form.MeanLbl->text());
        QCOMPARE(lines.value(1), form.Countlbl->text());
        QCOMPARE(lines.value(2), form.VarLbl->text());
    }
};

QTEST_MAIN(WindowBatchTest)
#include "WindowBatchTest.moc"
