// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ResultsExport.h"

#include "DecimalSeparator.h"
#include "MatrixWindow.h"
#include "ResultsCsv.h"
#include "ResultsJson.h"
#include "ResultsTabSeparated.h"
#include "TChart.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QStandardPaths>

#include <cmath>
#include <string>

namespace {

// Copies or saves the chart, the run's values and the matrix window's picture and tables. Each
// copy method puts one snapshot on the clipboard in several formats. Each save method takes its
// snapshot first, then hands save() a suggested name, a table of kinds and a callback giving the
// bytes for an index into that table. save() asks for the name, turns the answer into a path and
// kind, and writes the file. Asking and reporting go through replaceable functions, which start
// out as the dialog and message box here.
const QString SvgMimeType = QStringLiteral("image/svg+xml");

QByteArray png(const QImage& image)
{
    // Marked with the screen's resolution, so that a viewer shows it at the chart's size.
    QImage marked = image;
    // An inch is 0.0254 m, so 96 dots per inch at a pixel ratio of 1 gives 3779.53, rounded to
    // 3780 dots per metre; a ratio of 2 gives 7559.
    const double dotsPerMetre = 96.0 * image.devicePixelRatio() / 0.0254;
    marked.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerMetre)));
    marked.setDotsPerMeterY(static_cast<int>(std::lround(dotsPerMetre)));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    marked.save(&buffer, "PNG");
    return bytes;
}

QByteArray bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

std::optional<ResultsExport::SaveAnswer> askWithFileDialog(QWidget* parent,
                                                           const ResultsExport::SaveQuestion& q)
{
    // On the heap and watched: should the window go while the dialog is open, the dialog
    // goes with it, and nothing here touches it again.
    QPointer<QFileDialog> dialog = new QFileDialog(parent, q.caption);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(q.filters);
    dialog->selectNameFilter(q.selectedFilter);
    // The suggestion is split because the dialog takes the folder and the file name separately.
    dialog->setDirectory(QFileInfo(q.suggestedPath).absolutePath());
    dialog->selectFile(QFileInfo(q.suggestedPath).fileName());
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // exec() runs an event loop in which the parent can be destroyed, taking the dialog with it;
    // the QPointer is then null, and this must be tested before the dialog is read again.
    if (!dialog)
        return std::nullopt;
    std::optional<ResultsExport::SaveAnswer> answer;
    if (accepted && !dialog->selectedFiles().isEmpty())
        answer = ResultsExport::SaveAnswer{dialog->selectedFiles().constFirst(),
                                           dialog->selectedNameFilter()};
    // The parent would otherwise keep every finished dialog until it is itself destroyed.
    delete dialog.data();
    return answer;
}

void tellWithMessageBox(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text);
}

// Falls back to the home folder when the platform names none, so that the suggested path never
// starts at a bare slash.
QString folder(QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    return path.isEmpty() ? QDir::homePath() : path;
}

} // namespace

// The order matters: the position here is the index the save callbacks receive, which take 0 as
// PNG and anything else as SVG. The first entry also supplies the suggested suffix and the filter
// selected at first.
const ExportKind ResultsExport::ImageKinds[2] = {
    {QStringLiteral("PNG image (*.png)"), QStringLiteral("png")},
    {QStringLiteral("SVG image (*.svg)"), QStringLiteral("svg")},
};
// Here too the callback goes by position: 0 writes CSV, anything else JSON.
const ExportKind ResultsExport::ValueKinds[2] = {
    {QStringLiteral("CSV values (*.csv)"), QStringLiteral("csv")},
    {QStringLiteral("JSON results (*.json)"), QStringLiteral("json")},
};
const ExportKind ResultsExport::MatrixValueKinds[1] = {
    {QStringLiteral("CSV values (*.csv)"), QStringLiteral("csv")},
};

ResultsExport::ResultsExport(QWidget* window, TChart* chart, std::function<RunResults()> results)
    : QObject(window)
    , window_(window)
    , chart_(chart)
    , results_(std::move(results))
    , askSaveName_(askWithFileDialog)
    , tellFailure_(tellWithMessageBox)
{
}

void ResultsExport::copyImage()
{
    auto* mime = new QMimeData;
    // Rendered once, so the plain image and its PNG form show the same pass. The receiving program
    // picks whichever format it understands.
    const QImage image = chart_->image();
    mime->setImageData(image);
    mime->setData(QStringLiteral("image/png"), png(image));
    mime->setData(SvgMimeType, chart_->svg());
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
}

void ResultsExport::copyValues()
{
    // One set of results feeds both forms. Only the tab-separated text, offered as plain text, is
    // given the desktop's decimal separator.
    const RunResults results = results_();
    std::string tabs;
    WriteTabSeparated(tabs, results, DecimalSeparator());
    std::string csv;
    WriteCsv(csv, results);
    auto* mime = new QMimeData;
    mime->setText(QString::fromStdString(tabs));
    mime->setData(QStringLiteral("text/csv"), bytes(csv));
    QGuiApplication::clipboard()->setMimeData(mime);
}

void ResultsExport::saveImage()
{
    // Both forms now: the pass on screen, whichever is chosen.
    const QImage image = chart_->image();
    // The callback captures these locals by reference, which holds because save() calls it before
    // returning and does not keep it.
    const QByteArray svg = chart_->svg();
    const RunResults results = results_();
    save(
        window_, QStringLiteral("Save Image"),
        folder(QStandardPaths::PicturesLocation) + QLatin1Char('/')
            + ExportBaseName(results.deckSize, results.shufflesDone),
        ImageKinds, [&](std::size_t kind) { return kind == 0 ? png(image) : svg; },
        QStringLiteral("image"));
}

void ResultsExport::saveValues()
{
    const RunResults results = results_();
    save(
        window_, QStringLiteral("Save Values"),
        folder(QStandardPaths::DocumentsLocation) + QLatin1Char('/')
            + ExportBaseName(results.deckSize, results.shufflesDone),
        ValueKinds,
        [&](std::size_t kind) {
            // Made only once a name is chosen, and only in the chosen form, but from the results
            // taken before the question.
            std::string text;
            if (kind == 0)
                WriteCsv(text, results);
            else
                WriteJson(text, results);
            return bytes(text);
        },
        QStringLiteral("values"));
}

void ResultsExport::save(QWidget* parent, const QString& caption, const QString& base,
                         std::span<const ExportKind> kinds,
                         const std::function<QByteArray(std::size_t kind)>& bytesOf,
                         const QString& what)
{
    // The dialog's event loop can deliver another save command while this one waits; it is
    // dropped, not queued.
    if (asking_)
        return;
    QStringList filters;
    for (const ExportKind& kind : kinds)
        filters << kind.filter;
    // Watches this object across the question, since asking_ and tellFailure_ are members and must
    // not be touched if it has been destroyed.
    const QPointer<ResultsExport> alive(this);
    asking_ = true;
    // A copy runs, since the window, and this with it, may be gone when the question ends.
    const auto askSaveName = askSaveName_;
    const std::optional<SaveAnswer> answer = askSaveName(
        parent,
        {caption + QStringLiteral("\u2026"), base + QLatin1Char('.') + kinds.front().suffix,
         filters, kinds.front().filter});
    if (!alive)
        return; // the window went while the question was open
    // Cleared before the cancel check, or one cancelled question would block every later save.
    asking_ = false;
    if (!answer || answer->path.isEmpty())
        return;
    // The index in target.kind refers to the same table the filters were built from, so it can go
    // straight to bytesOf.
    const ExportTarget target = ChooseExportTarget(answer->path, answer->filter, kinds,
                                                   QFileInfo::exists(answer->path));
    // A returned value is the reason for failure; an empty optional means the file was written.
    if (const std::optional<QString> reason = WriteWholeFile(target.path, bytesOf(target.kind)))
        tellFailure_(parent, caption,
                     QStringLiteral("The %1 could not be saved as \u201c%2\u201d: %3.")
                         .arg(what, QDir::toNativeSeparators(target.path), *reason));
}

void ResultsExport::copyMatrixImage(MatrixWindow& matrix)
{
    auto* mime = new QMimeData;
    const QImage image = matrix.image();
    mime->setImageData(image);
    mime->setData(QStringLiteral("image/png"), png(image));
    mime->setData(SvgMimeType, matrix.svg());
    QGuiApplication::clipboard()->setMimeData(mime);
}

void ResultsExport::saveMatrixImage(MatrixWindow& matrix)
{
    const QImage image = matrix.image();
    const QByteArray svg = matrix.svg();
    // The matrix window, not the main one, becomes the parent of the dialog and of any failure
    // message.
    QWidget* parent = &matrix;
    save(
        parent, QStringLiteral("Save Image"),
        folder(QStandardPaths::PicturesLocation) + QLatin1Char('/')
            + MatrixExportBaseName(matrix.deckSize(), matrix.passes()),
        ImageKinds, [&](std::size_t kind) { return kind == 0 ? png(image) : svg; },
        QStringLiteral("image"));
}

void ResultsExport::copyMatrixValues(MatrixWindow& matrix)
{
    // Unlike copyValues(), the plain text and the text/csv form carry the same CSV.
    const QByteArray csv = bytes(matrix.valuesCsv());
    auto* mime = new QMimeData;
    mime->setText(QString::fromUtf8(csv));
    mime->setData(QStringLiteral("text/csv"), csv);
    QGuiApplication::clipboard()->setMimeData(mime);
}

void ResultsExport::saveMatrixValues(MatrixWindow& matrix)
{
    // With a single kind to choose from, the callback ignores its index and returns this snapshot.
    const QByteArray csv = bytes(matrix.valuesCsv());
    QWidget* parent = &matrix;
    save(
        parent, QStringLiteral("Save Values"),
        folder(QStandardPaths::DocumentsLocation) + QLatin1Char('/')
            + MatrixExportBaseName(matrix.deckSize(), matrix.passes()),
        MatrixValueKinds, [&](std::size_t) { return csv; }, QStringLiteral("values"));
}
