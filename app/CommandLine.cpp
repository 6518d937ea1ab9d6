// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "CommandLine.h"

#include "Deck.h"
#include "ExperimentRun.h"
#include "RandomSource.h"

#include <QCoreApplication>

#include <limits>

namespace {

// The options QGuiApplication and QApplication take themselves: accepted for the window,
// which hands them on to Qt, and not listed in the usage text.
const char* const windowValueOptions[] = {"platform",    "platformpluginpath", "platformtheme",
                                          "plugin",      "qmljsdebugger",      "qwindowgeometry",
                                          "qwindowicon", "qwindowtitle",       "session",
                                          "display",     "geometry",           "style",
                                          "stylesheet"};
// These take no value, so they are listed apart: declared with a value, -reverse would swallow the
// argument after it.
const char* const windowFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString quoted(const QString& text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The text is read as 64 bits and compared with the range before it is narrowed, so a large number
// cannot wrap into it: "4294967298" would become 2 as 32 bits, but is refused here. Empty text,
// trailing letters and numbers beyond 64 bits leave ok false and give nullopt.
std::optional<std::int32_t> wholeNumber(const QString& text, std::int32_t lowest,
                                        std::int32_t highest)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

// The limits in the usage text come from the same constants and function that parse() checks
// against, so the two agree. The defaults and the "52 cards" are plain text, to be kept in step by
// hand.
CommandLine::CommandLine()
    : help_({QStringLiteral("h"), QStringLiteral("help")},
            QStringLiteral("Show this help and exit."))
    , version_({QStringLiteral("v"), QStringLiteral("version")},
               QStringLiteral("Show the program's version and exit."))
    , batch_(QStringLiteral("batch"),
             QStringLiteral("Run one experiment with no window and write its results."))
    , deckSize_(QStringLiteral("deck-size"),
                QStringLiteral("Cards in each deck, %1 to %2 (default 50).")
                    .arg(MinDeckSize)
                    .arg(MaxDeckSize),
                QStringLiteral("N"))
    , shuffles_(QStringLiteral("shuffles"),
                QStringLiteral("Shuffles of each deck, from 1 up to the most whose sums stay "
                               "within 32 bits: %1 for 52 cards (default 500).")
                    .arg(LargestShuffleCount(MaxDeckSize)),
                QStringLiteral("K"))
    , noReset_(QStringLiteral("no-reset"),
               QStringLiteral("Go on from the last shuffle's deck instead of the ordered one."))
    , format_(QStringLiteral("format"),
              QStringLiteral("csv (the chart's values), json (the values and the run) or text "
                             "(the window's texts); default csv."),
              QStringLiteral("FORMAT"))
    , output_(QStringLiteral("output"),
              QStringLiteral("Write the results to FILE, replaced only once it is whole; - or "
                             "none: standard output."),
              QStringLiteral("FILE"))
    , permutations_(QStringLiteral("permutations"),
                    QStringLiteral("Test another program's shuffle: read its decks from FILE "
                                   "(- for standard input), one a line, the cards 0 to N-1 in "
                                   "deck order separated by blanks or commas."),
                    QStringLiteral("FILE"))
    , seed_(QStringLiteral("seed"),
            QStringLiteral("Seed the random source with S, 0 to 18446744073709551615, instead "
                           "of the clock, so that a session or run can be repeated."),
            QStringLiteral("S"))
    , generatorState_(QStringLiteral("generator-state"),
                      QStringLiteral("Start the random source where a run's JSON says it stood "
                                     "(repeat.generator_state), to repeat that run."),
                      QStringLiteral("HEX"))
{
    parser_.setApplicationDescription(
        QStringLiteral("Compare a naive card shuffle with the Fisher-Yates shuffle. With no "
                       "option it opens the window; with --batch it runs one experiment and "
                       "writes its results.\nQt's window options (-platform, -display, -style "
                       "and the like) are taken when the window opens."));
    // Qt's own options are single-dash words such as -platform.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help and version are added as ordinary options, so the parser only notes that they were
    // given; parse() turns them into actions and the caller does the printing.
    parser_.addOptions({help_, version_, batch_, deckSize_, shuffles_, noReset_, format_, output_,
                        permutations_, seed_, generatorState_});
    // The value name is what makes the parser take the next argument along: in "-platform
    // offscreen" the second word would otherwise be left over and refused as an unexpected
    // argument.
    for (const char* name : windowValueOptions)
        windowSystem_.append(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : windowFlagOptions)
        windowSystem_.append(QCommandLineOption(QString::fromLatin1(name)));
    for (QCommandLineOption& option : windowSystem_) {
        // Set before addOption(), because the parser keeps its own copy of the option. The copies
        // in windowSystem_ stay for parse(), which looks them up when --batch is given.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(option);
    }
}

// The first element of the arguments must be the program's name, which the parser skips. The order
// of the checks decides the answer: unknown options and stray arguments come first, then help and
// version, then options that do not go together, and values last. So "--help --deck-size x" shows
// the help, while "--help x" is an error.
CommandLineRequest CommandLine::parse(const QStringList& arguments)
{
    CommandLineRequest request;
    // Returns a copy of the request as filled so far, so an Error request may already hold a seed
    // or a deck size; callers must look at the action before anything else.
    const auto fail = [&request](const QString& message) {
        request.action = CommandLineRequest::Action::Error;
        request.error = message;
        return request;
    };
    // QCommandLineParser's parse() hands a failure back, where its process() would print a message
    // and end the program itself.
    if (!parser_.parse(arguments))
        return fail(parser_.errorText());
    if (!parser_.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument %1")
                        .arg(quoted(parser_.positionalArguments().constFirst())));
    if (parser_.isSet(help_)) {
        request.action = CommandLineRequest::Action::Help;
        return request;
    }
    if (parser_.isSet(version_)) {
        request.action = CommandLineRequest::Action::Version;
        return request;
    }

    const bool batch = parser_.isSet(batch_);
    // --seed and --generator-state are not in this list, since the window takes them too.
    for (const QCommandLineOption* option :
         {&deckSize_, &shuffles_, &noReset_, &format_, &output_, &permutations_})
        if (!batch && parser_.isSet(*option))
            return fail(QStringLiteral("--%1 is used only with --batch").arg(option->names()[0]));
    // A batch run makes only a QCoreApplication, so these options would have no effect there; they
    // are refused instead of being silently dropped.
    for (const QCommandLineOption& option : windowSystem_)
        if (batch && parser_.isSet(option))
            return fail(QStringLiteral("-%1 is a window option, of no use with --batch")
                            .arg(option.names()[0]));

    // Another program's decks bring their own deck size and count, and no generator.
    if (parser_.isSet(permutations_))
        for (const QCommandLineOption* option :
             {&deckSize_, &shuffles_, &noReset_, &seed_, &generatorState_})
            if (parser_.isSet(*option))
                return fail(QStringLiteral("--%1 is of no use with --permutations, whose decks "
                                           "say it all")
                                .arg(option->names()[0]));
    // Both set request.start. Were both let through, the state would replace the one made from the
    // seed, yet the seed would still be recorded with a run it did not start.
    if (parser_.isSet(seed_) && parser_.isSet(generatorState_))
        return fail(QStringLiteral("--seed and --generator-state cannot be given together"));
    if (parser_.isSet(seed_)) {
        const QString text = parser_.value(seed_);
        bool ok = false;
        // Base 10 is fixed, so "010" is ten and "0x10" is refused. One more than the largest
        // value, 18446744073709551616, overflows and leaves ok false.
        const qulonglong seed = text.toULongLong(&ok, 10);
        // toULongLong takes "-1" as the largest value.
        if (!ok || text.trimmed().startsWith(QLatin1Char('-')))
            return fail(QStringLiteral("--seed takes a whole number from 0 to %1, not %2")
                            .arg(std::numeric_limits<std::uint64_t>::max())
                            .arg(quoted(text)));
        // The run starts from the state; the number itself is kept so that it can be recorded with
        // the results.
        request.seed = seed;
        request.start = SeededState(seed);
    }
    if (parser_.isSet(generatorState_)) {
        const QString text = parser_.value(generatorState_);
        // request.seed stays empty on this path, as a state given directly has no seed to record.
        request.start = ParseGeneratorState(text.toStdString());
        if (!request.start)
            return fail(QStringLiteral("--generator-state takes the 64 or 72 hexadecimal digits "
                                       "that a run's JSON records, not %1")
                            .arg(quoted(text)));
    }
    // A window request ends here with the action it was created with, carrying at most a start and
    // a seed.
    if (!batch)
        return request;

    // Set before the values below are checked; fail() replaces it with Error if one of them is
    // bad.
    request.action = CommandLineRequest::Action::Batch;
    // The deck size must be settled before the shuffles, whose upper limit depends on it.
    if (parser_.isSet(deckSize_)) {
        const QString text = parser_.value(deckSize_);
        const std::optional<std::int32_t> n = wholeNumber(text, MinDeckSize, MaxDeckSize);
        if (!n)
            return fail(QStringLiteral("--deck-size takes a whole number from %1 to %2, not %3")
                            .arg(MinDeckSize)
                            .arg(MaxDeckSize)
                            .arg(quoted(text)));
        request.batch.deckSize = *n;
    }
    if (parser_.isSet(shuffles_)) {
        const QString text = parser_.value(shuffles_);
        // Without --deck-size this is the limit for the deck size BatchSettings starts with.
        const std::int32_t most = LargestShuffleCount(request.batch.deckSize);
        const std::optional<std::int32_t> k = wholeNumber(text, 1, most);
        if (!k)
            return fail(QStringLiteral("--shuffles takes a whole number from 1 to %1 for a deck "
                                       "of %2 cards, not %3")
                            .arg(most)
                            .arg(request.batch.deckSize)
                            .arg(quoted(text)));
        request.batch.shuffles = *k;
    }
    request.batch.resetEachShuffle = !parser_.isSet(noReset_);
    if (parser_.isSet(format_)) {
        const QString text = parser_.value(format_);
        // The match is exact: "CSV" or an empty value is refused. Without --format the request
        // keeps Csv.
        if (text == QLatin1String("csv"))
            request.format = ResultsFormat::Csv;
        else if (text == QLatin1String("json"))
            request.format = ResultsFormat::Json;
        else if (text == QLatin1String("text"))
            request.format = ResultsFormat::Text;
        else
            return fail(
                QStringLiteral("--format takes csv, json or text, not %1").arg(quoted(text)));
    }
    if (parser_.isSet(output_)) {
        request.output = parser_.value(output_);
        // An empty name can still arrive, as in --output=, and is caught here, before a whole run
        // is spent on results with nowhere to go.
        if (request.output.isEmpty())
            return fail(QStringLiteral("--output takes a file name, or - for standard output"));
    }
    if (parser_.isSet(permutations_)) {
        // Set only when the option is given: RunCommandLine() chooses between the two kinds of
        // batch run by whether this holds a value.
        request.permutations = parser_.value(permutations_);
        if (request.permutations->isEmpty())
            return fail(
                QStringLiteral("--permutations takes a file name, or - for standard input"));
    }
    // With neither option given, request.start stays empty, which is how RunBatchRequest() knows
    // to seed from the clock.
    if (request.start)
        request.batch.start = *request.start;
    // Copied even when empty; RunBatchRequest() fills it in when it takes a seed from the clock.
    request.batch.seed = request.seed;
    return request;
}
