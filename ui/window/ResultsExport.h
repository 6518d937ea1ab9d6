// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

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

class MatrixWindow;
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

    // The same for the position × card window: its picture, and its tables as CSV (both
    // methods' counts with the exact ones); questions and failures are asked and told
    // over it.
    void copyMatrixImage(MatrixWindow& matrix);
    void saveMatrixImage(MatrixWindow& matrix);
    void copyMatrixValues(MatrixWindow& matrix);
    void saveMatrixValues(MatrixWindow& matrix);

    static const ExportKind ImageKinds[2]; // PNG, SVG
    static const ExportKind ValueKinds[2]; // CSV, JSON
    static const ExportKind MatrixValueKinds[1]; // CSV

private:
    // Asks for a name (suggested: `base` and the first kind's suffix) and writes what
    // `bytesOf` gives for the kind the name or filter picks; `what` names it in a failure.
    // The question and any failure are shown over `parent`.
    void save(QWidget* parent, const QString& caption, const QString& base,
              std::span<const ExportKind> kinds,
              const std::function<QByteArray(std::size_t kind)>& bytesOf, const QString& what);

    QWidget* window_;
    TChart* chart_;
    std::function<RunResults()> results_;
    AskSaveName askSaveName_;
    TellFailure tellFailure_;
    bool asking_ = false; // a second save while the first asks is not started
};
