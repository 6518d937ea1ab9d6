// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "BatchExperiment.h"
#include "GeneratorState.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

// The program's options, read with QCommandLineParser:
//   the window: [--seed S | --generator-state HEX] and Qt's own window options;
//   -h/--help, -v/--version;
//   --batch [--deck-size N] [--shuffles K] [--no-reset] [--seed S | --generator-state HEX]
//           [--format csv|json|text] [--output FILE]
//   --batch --permutations FILE [--format csv|json|text] [--output FILE]
enum class ResultsFormat { Csv, Json, Text };

struct CommandLineRequest {
    enum class Action { Window, Help, Version, Batch, Error };
    Action action = Action::Window;
    QString error; // for Error: what is wrong, naming the option and what it takes

    // Where the program's generator starts, when --seed or --generator-state says.
    std::optional<GeneratorState> start;
    std::optional<std::uint64_t> seed;

    BatchSettings batch; // its start is left for the caller when none was given
    ResultsFormat format = ResultsFormat::Csv;
    QString output = QStringLiteral("-"); // "-" is standard output
    // With --permutations: the file of another program's decks, "-" for standard input.
    std::optional<QString> permutations;
};

class CommandLine {
public:
    CommandLine();

    CommandLineRequest parse(const QStringList& arguments);

    // The usage text; needs the application object, whose first argument it names.
    QString helpText() const { return parser_.helpText(); }

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption batch_;
    QCommandLineOption deckSize_;
    QCommandLineOption shuffles_;
    QCommandLineOption noReset_;
    QCommandLineOption format_;
    QCommandLineOption output_;
    QCommandLineOption permutations_;
    QCommandLineOption seed_;
    QCommandLineOption generatorState_;
    QList<QCommandLineOption> windowSystem_;
};
