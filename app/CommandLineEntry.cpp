// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "CommandLineEntry.h"

#include "BatchRun.h"
#include "CommandLine.h"
#include "PermutationsRun.h"
#include "ProgramIdentity.h"
#include "RandomSource.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

namespace {

// Bad arguments, as GNU programs report them.
constexpr int UsageStatus = 2;

QString programName()
{
    return QString::fromUtf8(ProgramName.data(), static_cast<qsizetype>(ProgramName.size()));
}

} // namespace

// Parsing comes before any application object exists, because the answer decides which kind is
// needed. argc is a reference since QCoreApplication keeps one to it for as long as it lives.
std::optional<int> RunCommandLine(int& argc, char** argv)
{
    // Built by hand, as QCoreApplication::arguments() needs an application object. argv[0] is
    // included because the parser skips the first element.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CommandLine commandLine;
    const CommandLineRequest request = commandLine.parse(arguments);

    switch (request.action) {
    case CommandLineRequest::Action::Window:
        // Done before returning, so the start is fixed by the time the caller opens the window.
        if (request.start)
            FixProgramStart(*request.start);
        return std::nullopt;
    case CommandLineRequest::Action::Error:
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", ProgramName.data(),
                     request.error.toLocal8Bit().constData(), ProgramName.data());
        return UsageStatus;
    case CommandLineRequest::Action::Version:
        // As GNU programs print it: the name and version, then the copyright and licence.
        std::printf("%s %s\nCopyright 2026 The Card Shuffle developers\n"
                    "MIT licence: free to use, copy, change and pass on with this notice, without "
                    "warranty.\nIts whole text is in LICENSE beside the source and in the "
                    "copyright file of the installed documentation.\n",
                    ProgramName.data(), std::string(ProgramVersion()).c_str());
        // Output is buffered, so a full disk may show only at the flush; the exit status therefore
        // comes from there.
        return std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLineRequest::Action::Help: {
        // Must outlive the helpText() call below, which reads the program's first argument from
        // it.
        const QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName(programName());
        std::fputs(commandLine.helpText().toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    case CommandLineRequest::Action::Batch: {
        const QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName(programName());
        // The application object stays alive until the run has returned its status.
        return request.permutations ? RunPermutationsRequest(request) : RunBatchRequest(request);
    }
    }
    return UsageStatus;
}
