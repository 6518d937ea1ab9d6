// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The chart menu's copy and save actions in the window: what each puts on the clipboard
// or in a file, which kind a name and filter pick, that a failed or cancelled save leaves
// an earlier file as it was and says why once, and that all of it holds during a run, with
// Stop, the run's end or the window's close coming while the name is asked for.

#include "WindowTestSupport.h"

#include "ExportTarget.h"
#include "ResultsCsv.h"
#include "ResultsExport.h"
#include "TChart.h"
#include "TSpinEdit.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <unistd.h>

namespace {

using SaveAnswer = ResultsExport::SaveAnswer;
using SaveQuestion = ResultsExport::SaveQuestion;

// A file that cannot be opened reads as empty, so callers compare with content that is not empty:
// a missing file then fails the comparison.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A QVERIFY that fails here marks the running test as failed but returns from this helper alone.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The expected text comes from WriteCsv itself, so the tests that use it check that the right
// results reach the file or clipboard, not how CSV is formatted.
QString csvOf(const RunResults& results)
{
    std::string text;
    WriteCsv(text, results);
    return QString::fromStdString(text);
}

// The window after a finished run, its saves answered and their failures noted.
struct Exporting {
    // Sets the deck size and number of shuffles for a later run(), and replaces the name question
    // and the failure message with recorders, so that no dialog waits for a user. Both recorders
    // capture this, so the object has to stay where it was built while the window can still call
    // them.
    explicit Exporting(int deckSize = 10, int shuffles = 40)
    {
        window->SpinEdit1->setValue(deckSize);
        window->SpinEdit2->setValue(shuffles);
        // The question is noted before whileAsking runs and the answer is read after it, so a hook
        // that triggers another save would show up as a second entry in questions.
        exports().setAskSaveName([this](QWidget*, const SaveQuestion& question) {
            questions.append(question);
            if (whileAsking)
                whileAsking();
            return answer;
        });
        // Title and text are joined as "Save Image: The image could not be saved…", so one string
        // comparison covers both.
        exports().setTellFailure([this](QWidget*, const QString& title, const QString& text) {
            failures.append(title + QLatin1String(": ") + text);
        });
    }
    // The run takes place inside the click: when this returns it has finished or been stopped, and
    // tests read the results straight away. Whatever has to happen during a run must be set up
    // before the call.
    void run() { QTest::mouseClick(window->StartBtn, Qt::LeftButton); }
    ResultsExport& exports() { return window->Exports(); }
    const ChartMenu& menu() { return window->Chart1->contextMenu(); }

    OpenWindow window;
    // Empty stands for a cancelled question, which is the state a new Exporting starts in.
    std::optional<SaveAnswer> answer;
    // Called while the save waits for its name, to play what a user or the desktop does meanwhile;
    // may be left empty.
    std::function<void()> whileAsking;
    QList<SaveQuestion> questions;
    QStringList failures;
};

// Looks at the eight signature bytes alone; tests that care about the picture decode it as well.
bool isPng(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

// Judges by the root element: the loop body returns on its first pass, and bytes without a
// readable element give false.
bool isSvg(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    while (xml.readNextStartElement())
        return xml.name() == QLatin1String("svg");
    return false;
}

} // namespace

// Most tests build an Exporting, run it and trigger an action of the chart's menu, then look at
// the questions asked, the failures told and the bytes that arrived. Tests that act in mid-run
// keep an EachPass alive around run(), which calls them back with the number of the pass. The
// tables for names and kinds use positions in ResultsExport::ImageKinds and ValueKinds, so
// changing the order of those arrays changes what the rows mean.
class ResultsExportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void chooseTarget_data();
    void chooseTarget();
    void saveAsksInTheDesktopsFolderWithANameThatSaysWhatItShows();
    void savedKindFollowsNameAndFilter_data();
    void savedKindFollowsNameAndFilter();
    void savedImageIsTheChartOnScreen();
    void copyImagePutsPngAndSvg();
    void copyValuesPutsTabSeparatedAndCsv_data();
    void copyValuesPutsTabSeparatedAndCsv();
    void failedSaveLeavesEarlierFileAndSaysWhy_data();
    void failedSaveLeavesEarlierFileAndSaysWhy();
    void readOnlyFolder();
    void savedJsonFollowsTheSchema();
    void duringARun_data();
    void duringARun();
    void menuOpenedMidRunStaysAfterTheRunEnds();
    void windowGoneWhileAsking();

private:
    // A member, so that the folder named in HOME lasts as long as the test object and is removed
    // with it.
    QTemporaryDir home_;
};

// Qt Test calls this before the other slots, so the environment is in place before a save asks for
// the Pictures or Documents folder.
void ResultsExportTest::initTestCase()
{
    // The desktop's folders in a home of the test's own.
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toLocal8Bit());
    qunsetenv("XDG_PICTURES_DIR");
    qunsetenv("XDG_DOCUMENTS_DIR");
    // The user's folder names are read from user-dirs.dirs in the configuration folder. There is
    // none in this one, so QStandardPaths falls back to its standard folders below HOME.
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toLocal8Bit());
}

void ResultsExportTest::chooseTarget_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("filter");
    // Told to ChooseExportTarget rather than looked up, so the made-up paths below need not exist.
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("written");
    // Position in ImageKinds: 0 is the PNG entry, 1 the SVG one.
    QTest::addColumn<int>("kind");
    const QString png = ResultsExport::ImageKinds[0].filter;
    const QString svg = ResultsExport::ImageKinds[1].filter;
    QTest::newRow("suffix as the filter") << "/a/chart.png" << png << false << "/a/chart.png" << 0;
    QTest::newRow("suffix over the filter")
        << "/a/chart.svg" << png << false << "/a/chart.svg" << 1;
    QTest::newRow("suffix in capitals") << "/a/chart.SVG" << png << false << "/a/chart.SVG" << 1;
    // The filter decides twice here: it gives the kind, 1, and the suffix that turns /a/chart into
    // /a/chart.svg.
    QTest::newRow("no suffix: the filter's added")
        << "/a/chart" << svg << false << "/a/chart.svg" << 1;
    // The suffix .jpg matches neither image kind, so it counts as part of the name: chart.jpg
    // becomes chart.jpg.svg.
    QTest::newRow("a foreign suffix keeps it, the filter's added")
        << "/a/chart.jpg" << svg << false << "/a/chart.jpg.svg" << 1;
    // Looking for the last dot in the whole path would find ".svg/chart" and miss that the name
    // itself has no suffix.
    QTest::newRow("a dot in a folder's name is no suffix")
        << "/a.svg/chart" << png << false << "/a.svg/chart.png" << 0;
    QTest::newRow("unknown filter: the first kind")
        << "/a/chart"
        << "All files (*)" << false << "/a/chart.png" << 0;
    // Adding .svg would write to a different file from the one chosen, so just the kind, 1, is
    // taken from the filter.
    QTest::newRow("an existing file keeps its name")
        << "/a/notes" << svg << true << "/a/notes" << 1;
    // Were a suffix added to a device, the save would go to an ordinary file named /dev/full.png;
    // the full-disk test further down relies on this too.
    QTest::newRow("a device keeps its name") << "/dev/full" << png << true << "/dev/full" << 0;
}

void ResultsExportTest::chooseTarget()
{
    QFETCH(QString, path);
    QFETCH(QString, filter);
    QFETCH(bool, exists);
    QFETCH(QString, written);
    QFETCH(int, kind);
    const ExportTarget target = ChooseExportTarget(path, filter, ResultsExport::ImageKinds, exists);
    QCOMPARE(target.path, written);
    QCOMPARE(int(target.kind), kind);
}

void ResultsExportTest::saveAsksInTheDesktopsFolderWithANameThatSaysWhatItShows()
{
    // Both numbers come back in the suggested names: 52 cards and 300 shuffles.
    Exporting e(52, 300);
    e.run();
    // No answer is set, so both saves count as cancelled once their questions have been noted.
    e.menu().saveImage()->trigger();
    e.menu().saveValues()->trigger();
    QCOMPARE(e.questions.size(), 2);
    QCOMPARE(e.questions[0].caption, QString("Save Image\u2026"));
    // Images are offered in the Pictures folder, values in Documents, both with the same base
    // name.
    QCOMPARE(e.questions[0].suggestedPath,
             QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                 + "/shuffle-bias-52-cards-300-shuffles.png");
    QCOMPARE(e.questions[0].filters, QStringList({"PNG image (*.png)", "SVG image (*.svg)"}));
    QCOMPARE(e.questions[1].suggestedPath,
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                 + "/shuffle-bias-52-cards-300-shuffles.csv");
    QCOMPARE(e.questions[1].filters, QStringList({"CSV values (*.csv)", "JSON results (*.json)"}));
    QVERIFY(e.failures.isEmpty()); // cancelled: nothing written, nothing said
}

void ResultsExportTest::savedKindFollowsNameAndFilter_data()
{
    QTest::addColumn<bool>("values");
    QTest::addColumn<QString>("name");
    // Position in ImageKinds or ValueKinds, whichever the row's first column picks.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("kind");
    QTest::newRow("PNG") << false << "c.png" << 0 << "c.png"
                         << "png";
    QTest::newRow("SVG by its name, PNG's filter") << false << "c.svg" << 0 << "c.svg"
                                                   << "svg";
    QTest::newRow("SVG by the filter") << false << "c" << 1 << "c.svg"
                                       << "svg";
    QTest::newRow("CSV") << true << "v.csv" << 0 << "v.csv"
                         << "csv";
    // The name wins over the filter: filter 0 is CSV, yet v.json has to hold JSON.
    QTest::newRow("JSON by its name") << true << "v.json" << 0 << "v.json"
                                      << "json";
    QTest::newRow("JSON by the filter") << true << "v" << 1 << "v.json"
                                        << "json";
}

void ResultsExportTest::savedKindFollowsNameAndFilter()
{
    QFETCH(bool, values);
    QFETCH(QString, name);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    Exporting e;
    e.run();
    const auto& kinds = values ? ResultsExport::ValueKinds : ResultsExport::ImageKinds;
    e.answer = SaveAnswer{dir.filePath(name), kinds[filter].filter};
    (values ? e.menu().saveValues() : e.menu().saveImage())->trigger();
    QVERIFY(e.failures.isEmpty());
    // Listing the whole folder proves more than that the file exists: it also rules out a second
    // file under the name as typed, such as "c" beside "c.svg", or a temporary one left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    const QByteArray bytes = readAll(dir.filePath(written));
    if (kind == "png")
        QVERIFY(isPng(bytes));
    else if (kind == "svg")
        QVERIFY(isSvg(bytes));
    else if (kind == "csv")
        QCOMPARE(QString::fromUtf8(bytes), csvOf(e.window->ShownResults()));
    else {
        // The default of -1 keeps a missing deck_size from passing as a number; 10 is the deck
        // size Exporting sets by default.
        const QJsonObject json = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(json.value("deck_size").toInt(-1), 10);
    }
}

void ResultsExportTest::savedImageIsTheChartOnScreen()
{
    QTemporaryDir dir;
    Exporting e;
    e.run();
    // Delivers what the run left queued, so that the chart has settled before it is saved and
    // later grabbed for comparison.
    QCoreApplication::processEvents();
    // The empty filter matches no kind, so the suffix of c.png alone picks PNG.
    e.answer = SaveAnswer{dir.filePath("c.png"), {}};
    e.menu().saveImage()->trigger();
    QImage saved;
    QVERIFY(saved.loadFromData(readAll(dir.filePath("c.png")), "PNG"));
    TChart* chart = e.window->Chart1;
    // The file holds device pixels: a chart of 400 by 300 on a screen with ratio 2 is saved as 800
    // by 600.
    QCOMPARE(saved.size(), chart->size() * chart->devicePixelRatioF());
    // A PNG keeps no pixel ratio, only the resolution that shows it at the chart's size.
    QCOMPARE(saved.dotsPerMeterX(), qRound(96 * chart->devicePixelRatioF() / 0.0254));
    // QCOMPARE on images compares the pixel ratio as well as the pixels. The loaded image has
    // ratio 1, so without this line the test would fail on a scaled screen.
    saved.setDevicePixelRatio(chart->devicePixelRatioF());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             chart->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void ResultsExportTest::copyImagePutsPngAndSvg()
{
    Exporting e;
    e.run();
    e.menu().copyImage()->trigger();
    // The clipboard owns this object and may replace it at the next copy, so it is read at once
    // and not kept.
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime != nullptr);
    QImage png;
    QVERIFY(png.loadFromData(mime->data("image/png"), "PNG"));
    png.setDevicePixelRatio(e.window->Chart1->devicePixelRatioF());
    QCOMPARE(png.convertToFormat(QImage::Format_RGB32), e.window->Chart1->image());
    QVERIFY(isSvg(mime->data("image/svg+xml")));
    // Besides the two encoded forms, programs that ask Qt for a plain image must find one.
    QVERIFY(mime->hasImage());
}

void ResultsExportTest::copyValuesPutsTabSeparatedAndCsv_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QChar>("separator");
    QTest::newRow("English: point") << "en_US" << QChar('.');
    QTest::newRow("German: comma") << "de_DE" << QChar(',');
}

void ResultsExportTest::copyValuesPutsTabSeparatedAndCsv()
{
    QFETCH(QString, locale);
    QFETCH(QChar, separator);
    // Set before the window is built and the values are copied, so that both see the row's locale
    // as the default.
    QLocale::setDefault(QLocale(locale));
    Exporting e(7, 30);
    e.run();
    e.menu().copyValues()->trigger();
    // Put back before the first check, because a failing check returns from the function and would
    // leave the German locale to later tests.
    QLocale::setDefault(QLocale::c());
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(QString::fromUtf8(mime->data("text/csv")), csvOf(e.window->ShownResults()));

    // Every cell after the header reads back, in the locale, as the chart's number.
    const QStringList rows = mime->text().split('\n', Qt::SkipEmptyParts);
    // One header and seven cards; SkipEmptyParts drops the empty piece after a final line break.
    QCOMPARE(rows.size(), 1 + 7);
    QCOMPARE(rows[0].split('\t').size(), 4);
    const QLocale reading(locale);
    for (int j = 0; j < 7; ++j) {
        const QStringList cells = rows[j + 1].split('\t');
        QCOMPARE(cells.size(), 4);
        // Checks that the other locale's separator is absent: in German a cell may read "0,5" but
        // not "0.5".
        QVERIFY2(!cells[1].contains(separator == ',' ? '.' : ','), qPrintable(rows[j + 1]));
        bool ok = false;
        // Reading the cell back avoids fixing the number of digits in the test. An unreadable cell
        // gives 0, which could equal a true 0 in the chart, so ok is checked as well.
        QCOMPARE(reading.toDouble(cells[1], &ok), e.window->Series1->YValue(j));
        QVERIFY2(ok, qPrintable(cells[1]));
        QCOMPARE(reading.toDouble(cells[2], &ok), e.window->Series2->YValue(j));
        QVERIFY(ok);
    }
}

void ResultsExportTest::failedSaveLeavesEarlierFileAndSaysWhy_data()
{
    QTest::addColumn<QString>("target"); // in a fresh folder, {} for its path
    QTest::addColumn<QString>("reason"); // empty: no failure, nothing said
    QTest::newRow("a folder that does not exist") << "{}/gone/c.png"
                                                  << "No such file or directory";
    // The test creates this folder itself before it saves.
    QTest::newRow("a name that is a folder") << "{}/earlier.png"
                                             << "Is a directory";
    // Linux's /dev/full opens for writing but refuses the data with this error, so the failure
    // comes after the open has succeeded.
    QTest::newRow("a full disk") << "/dev/full"
                                 << "No space left on device";
    // The empty target leaves Exporting without an answer.
    QTest::newRow("cancelled") << ""
                               << "";
}

void ResultsExportTest::failedSaveLeavesEarlierFileAndSaysWhy()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString earlier = dir.filePath("earlier.csv");
    writeFile(earlier, "earlier\r\n");
    // The folder takes the very name the image is to be saved under, so the save meets a directory
    // in its place.
    if (target.endsWith("earlier.png"))
        QVERIFY(QDir(dir.path()).mkdir("earlier.png"));
    target.replace("{}", dir.path());
    Exporting e;
    e.run();
    if (!target.isEmpty())
        e.answer = SaveAnswer{target, {}};
    e.menu().saveImage()->trigger();
    if (target.isEmpty()) { // and a cancelled Save Values over the earlier file
        e.menu().saveValues()->trigger();
        QVERIFY(e.failures.isEmpty());
    } else {
        // Exactly one message per failed save: neither silence nor a second report for the same
        // cause.
        QCOMPARE(e.failures.size(), 1);
        // The title is the menu text without its ellipsis, and the reason is the system's own
        // wording, so the texts in the table hold for an English or C locale.
        QCOMPARE(e.failures[0],
                 QString("Save Image: The image could not be saved as \u201c%1\u201d: %2.")
                     .arg(target, reason));
    }
    QCOMPARE(readAll(earlier), QByteArray("earlier\r\n"));
    // Nothing half-written beside it.
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The folder made for one of the rows is expected and is taken out; in the other rows this
    // removes nothing.
    left.removeAll("earlier.png");
    QCOMPARE(left, QStringList{"earlier.csv"});
}

void ResultsExportTest::readOnlyFolder()
{
    QTemporaryDir dir;
    const QString earlier = dir.filePath("v.csv");
    writeFile(earlier, "earlier\r\n");
    // Takes away the right to create or replace files in the folder. Reading and entering stay
    // allowed for others as well, because a temporary folder is closed to them by default and the
    // save below may run as another user.
    QVERIFY(QFile::setPermissions(
        dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    Exporting e;
    e.run();
    e.answer = SaveAnswer{earlier, {}};
    // Root writes anywhere: the save is made as nobody, as a user's would be.
    const bool root = geteuid() == 0;
    // Only the effective user changes. The real user stays root, which is what lets seteuid(0)
    // switch back after the save.
    if (root)
        QVERIFY(seteuid(65534) == 0);
    e.menu().saveValues()->trigger();
    if (root)
        QVERIFY(seteuid(0) == 0);
    // The owner's write permission has to return, or the temporary folder could not delete its
    // file at the end.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(e.failures,
             QStringList{QString("Save Values: The values could not be saved as \u201c%1\u201d: "
                                 "Permission denied.")
                             .arg(earlier)});
    QCOMPARE(readAll(earlier), QByteArray("earlier\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"v.csv"});
}

void ResultsExportTest::savedJsonFollowsTheSchema()
{
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        QSKIP("no python3");
    // Python may be installed without the jsonschema module, so importing it is tried first; the
    // test is then skipped rather than failed.
    QProcess probe;
    probe.start(python, {"-c", "import jsonschema"});
    if (!probe.waitForFinished() || probe.exitCode() != 0)
        QSKIP("no python3-jsonschema");

    QTemporaryDir dir;
    Exporting e(52, 60);
    QStringList files;
    // Before any run, after one, stopped part way.
    for (const QString name : {"none.json", "done.json", "stopped.json"}) {
        if (name == "done.json")
            e.run();
        if (name == "stopped.json") {
            // Far more than 25 shuffles, so the run cannot reach its end before Stop is pressed.
            e.window->SpinEdit2->setValue(100000);
            // Lives to the end of this block, so it has to be declared before run() and in the
            // same scope. Stop pressed at pass 25 must give shuffles_done 25 in the file, while
            // shuffles_asked stays 100000.
            EachPass stop(*e.window, [&](int pass) {
                if (pass == 25)
                    e.window->StopBtn->click();
            });
            e.run();
        }
        e.answer = SaveAnswer{dir.filePath(name), {}};
        // For none.json this happens before the first run: saving must work then too, and its
        // output must fit the schema like the others.
        e.menu().saveValues()->trigger();
        files << dir.filePath(name);
    }
    QVERIFY(e.failures.isEmpty());
    const QJsonObject stopped
        = QJsonDocument::fromJson(readAll(dir.filePath("stopped.json"))).object();
    QCOMPARE(stopped.value("stopped").toBool(), true);
    QCOMPARE(stopped.value("shuffles_done").toInt(), 25);
    QCOMPARE(stopped.value("shuffles_asked").toInt(), 100000);

    QProcess validate;
    // Python prints the validator's complaint on standard error; merging the channels puts it in
    // the message of the last check.
    validate.setProcessChannelMode(QProcess::MergedChannels);
    // With -c, sys.argv[0] is "-c" itself, so the schema is argument 1 and the saved files follow
    // from 2 on. The first file that does not fit raises an exception and makes the exit code
    // non-zero.
    validate.start(python,
                   QStringList{"-c",
                               "import json, sys, jsonschema\n"
                               "schema = json.load(open(sys.argv[1]))\n"
                               "v = jsonschema.Draft202012Validator(schema)\n"
                               "for name in sys.argv[2:]:\n"
                               "    v.validate(json.load(open(name)))\n",
                               CARDSHUFFLE_RESULTS_SCHEMA}
                       + files);
    QVERIFY(validate.waitForFinished());
    QVERIFY2(validate.exitCode() == 0, validate.readAll().constData());
}

void ResultsExportTest::duringARun_data()
{
    // Names what the hook does while the save waits for its name; the empty string does nothing.
    QTest::addColumn<QString>("whileAsking");
    QTest::newRow("nothing") << "";
    QTest::newRow("Stop pressed") << "stop";
    QTest::newRow("the window closed") << "close";
    QTest::newRow("Save Values again") << "again";
}

// Save Values… chosen mid-run saves the pass on screen then, whatever comes while the
// name is asked for; the run goes on (or stops) as it would have.
void ResultsExportTest::duringARun()
{
    QFETCH(QString, whileAsking);
    QTemporaryDir dir;
    // 100000 shuffles are far from done at pass 60, so the run ends through Stop or the close and
    // not by itself.
    Exporting e(52, 100000);
    e.answer = SaveAnswer{dir.filePath("v.csv"), {}};
    QString shown;
    int savedAt = 0;
    e.whileAsking = [&] {
        // Taken before the hook stops or closes anything, so it is the state the file must match
        // even if the window changes afterwards.
        shown = csvOf(e.window->ShownResults());
        if (whileAsking == "stop")
            e.window->StopBtn->click();
        else if (whileAsking == "close")
            e.window->close();
        else if (whileAsking == "again")
            e.menu().saveValues()->trigger(); // not started while the first asks
    };
    // Pass 30 opens the save and its question from within the run. Pass 60 is the later Stop that
    // ends the run in the rows where the hook has not ended it already.
    EachPass save(*e.window, [&](int pass) {
        if (pass == 30) {
            savedAt = pass;
            e.menu().saveValues()->trigger();
        } else if (pass == 60) {
            e.window->StopBtn->click();
        }
    });
    e.run();
    // Shows that the callback was reached; without the save the checks below would mean little.
    QCOMPARE(savedAt, 30);
    // In the "again" row the hook triggers Save Values a second time, and a second question would
    // make this 2.
    QCOMPARE(e.questions.size(), 1);
    QVERIFY(e.failures.isEmpty());
    QCOMPARE(QString::fromUtf8(readAll(dir.filePath("v.csv"))), shown);
    // One header and 52 cards, each line ended by CR LF, make 53. This also rules out that two
    // empty texts were found equal.
    QVERIFY(shown.count("\r\n") == 53);
    // Stop or the close ends the run after the pass on screen; otherwise the later Stop.
    QCOMPARE(ShownPasses(*e.window), whileAsking == "stop" || whileAsking == "close" ? 30 : 60);
    QVERIFY(!e.window->isRunning());
}

void ResultsExportTest::menuOpenedMidRunStaysAfterTheRunEnds()
{
    QTemporaryDir dir;
    Exporting e(20, 200);
    QMenu* menu = e.window->Chart1->contextMenu().menu();
    // Opens the menu with a real right click in the middle of the plot at pass 10, so it is on
    // screen for the remaining 190 passes.
    EachPass open(*e.window, [&](int pass) {
        if (pass == 10)
            QTest::mouseClick(e.window->Chart1, Qt::RightButton, {},
                              e.window->Chart1->plotArea().center());
    });
    e.run(); // the run goes on under the menu to its end
    QCOMPARE(ShownPasses(*e.window), 200);
    QVERIFY(menu->isVisible());
    e.answer = SaveAnswer{dir.filePath("v.json"), {}};
    // Triggered with the menu still open. The file must hold the finished run, 200 shuffles, and
    // not the 10 that were done when the menu was opened.
    e.menu().saveValues()->trigger();
    menu->hide();
    const QJsonObject json = QJsonDocument::fromJson(readAll(dir.filePath("v.json"))).object();
    QCOMPARE(json.value("shuffles_done").toInt(), 200);
    // The default of true makes a missing "stopped" fail the check.
    QCOMPARE(json.value("stopped").toBool(true), false);
}

// The window destroyed while the name is asked for (its parent gone, say): nothing is
// written and nothing touched.
void ResultsExportTest::windowGoneWhileAsking()
{
    QTemporaryDir dir;
    auto* e = new Exporting;
    e->run();
    e->answer = SaveAnswer{dir.filePath("c.png"), {}};
    // A QPointer turns null when its object is destroyed, so the check below proves that the hook
    // ran and the window is gone.
    QPointer<TForm1> window = e->window.form.get();
    // Destroys the form while its own save action is still under way; from here on e->window must
    // not be used to reach it.
    e->whileAsking = [&] { e->window.form.reset(); };
    e->menu().saveImage()->trigger();
    QVERIFY(window.isNull());
    // The question still hands back c.png as its answer, so the missing file shows that the answer
    // was dropped.
    QVERIFY(!QFile::exists(dir.filePath("c.png")));
    delete e;
}

// The window, chart and clipboard need a full QApplication, unlike tests that handle paths alone.
QTEST_MAIN(ResultsExportTest)
#include "ResultsExportTest.moc"
