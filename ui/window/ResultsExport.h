#pragma once

#include "ExportTarget.h"
#include "RunResults.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QByteArray>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

class QWidget;
class TChart;

// The window's side of the chart menu's Copy Image, Save Image…, Copy Values and Save
// Values…: the chart gives the pictures, the core the values' forms (RunResults and its
// CSV, JSON and tab-separated text); this asks for a name, writes the file whole or not at
// all (WriteWholeFile), and says so in a message box when that fails.
//
// What is copied or saved is taken when the item is chosen, before any question, so it is
// the pass on screen then, even while a run goes on. While the file dialog is open the
// run waits (the dialog's event loop runs inside the run's), Stop and a close request
// are only noted, and the window may even go: nothing is touched after that.
class ResultsExport : public QObject {
public:
    struct SaveQuestion {
        QString caption;
        QString suggestedPath; // in the folder the desktop keeps such files in
        QStringList filters;
        QString selectedFilter;
    };
    struct SaveAnswer {
        QString path;
        QString filter;
    };
    // Asks for the name to save as; nothing when cancelled. By default a QFileDialog.
    using AskSaveName
        = std::function<std::optional<SaveAnswer>(QWidget* parent, const SaveQuestion& question)>;
    // Tells of a failed save. By default a warning message box.
    using TellFailure
        = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

    // `results` gives the run as the window shows it. `window` owns this object; it and
    // `chart` outlive it.
    ResultsExport(QWidget* window, TChart* chart, std::function<RunResults()> results);

    void setAskSaveName(AskSaveName ask) { askSaveName_ = std::move(ask); }
    void setTellFailure(TellFailure tell) { tellFailure_ = std::move(tell); }

    void copyImage();
    void saveImage();
    void copyValues();
    void saveValues();

    static const ExportKind ImageKinds[2]; // PNG, SVG
    static const ExportKind ValueKinds[2]; // CSV, JSON

private:
    // Asks for a name (suggested: `base` and the first kind's suffix) and writes what
    // `bytesOf` gives for the kind the name or filter picks; `what` names it in a failure.
    void save(const QString& caption, const QString& base, std::span<const ExportKind> kinds,
              const std::function<QByteArray(std::size_t kind)>& bytesOf, const QString& what);

    QWidget* window_;
    TChart* chart_;
    std::function<RunResults()> results_;
    AskSaveName askSaveName_;
    TellFailure tellFailure_;
    bool asking_ = false; // a second save while the first asks is not started
};
