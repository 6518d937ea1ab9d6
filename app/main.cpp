// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "CommandLineEntry.h"
#include "PlatformStartup.h"
#include "ProgramIcon.h"
#include "ScaleFactors.h"
#include "StandardDescriptors.h"
#include "TForm1.h"

#include <QApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// On X11 and Wayland desktops a session says where its display is; without one Qt would
// only report that no platform plugin could be started.
bool displayAvailable()
{
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}
#else
// Windows and macOS have one display, and no variable names it.
bool displayAvailable()
{
    return true;
}
#endif

QtMessageHandler defaultHandler = nullptr;
PlatformStartup* startup = nullptr;

// While the application starts, Qt's platform messages are gathered, and its fatal error
// becomes one line that says what was found, and a plain exit, not an abort.
void startupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray text = message.toLocal8Bit();
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "card-shuffling-experiment: %s\n",
                     startup->failureLine(text.toStdString()).c_str());
        std::_Exit(EXIT_FAILURE);
    }
    const char* category = context.category != nullptr ? context.category : "";
    if (!startup->note(category, text.toStdString()))
        defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    // First of all, before Qt opens its connection to the display on a free number.
    if (!OpenStandardDescriptors()) {
        // Heard only where stderr is open and /dev/null is not.
        std::fputs("card-shuffling-experiment: cannot open /dev/null\n", stderr);
        return EXIT_FAILURE;
    }
    if (const std::optional<int> status = RunCommandLine(argc, argv))
        return *status;
    if (!displayAvailable()) {
        std::fputs("card-shuffling-experiment: no display found (DISPLAY is not set); "
                   "start it from a desktop session\n",
                   stderr);
        return EXIT_FAILURE;
    }

    // Qt would make of some of them a window that never reaches the screen, and say nothing.
    const std::string scaleFailure = ScaleFactorFailure(std::getenv("QT_SCALE_FACTOR"),
                                                        std::getenv("QT_SCREEN_SCALE_FACTORS"));
    if (!scaleFailure.empty()) {
        std::fprintf(stderr, "card-shuffling-experiment: %s\n", scaleFailure.c_str());
        return EXIT_FAILURE;
    }

    PlatformStartup platformStartup;
    startup = &platformStartup;
    defaultHandler = qInstallMessageHandler(startupMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(defaultHandler);
    startup = nullptr;
    QApplication::setApplicationDisplayName(QStringLiteral("Card shuffling experiment"));
    // The desktop entry's name: desktops match the window to its entry and icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(CARDSHUFFLE_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());

    TForm1 window;
    Form1 = &window;
    window.show();
    QApplication::exec();
    Form1 = nullptr;
    return EXIT_SUCCESS;
}
