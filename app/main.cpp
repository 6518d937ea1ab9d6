#include "TForm1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Without a display Qt would abort with a message about platform plugins; say plainly
// what is missing instead.
bool displayAvailable()
{
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

QtMessageHandler defaultHandler = nullptr;

// While the application starts, Qt's platform messages about a display it cannot reach
// are held back and its fatal error becomes one line and a plain exit, not an abort.
void startupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr,
                     "card-shuffling-experiment: cannot open the display %s; "
                     "start it from a desktop session\n",
                     display != nullptr && *display != '\0' ? display : "(none)");
        std::_Exit(EXIT_FAILURE);
    }
    if (context.category != nullptr && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    if (!displayAvailable()) {
        std::fputs("card-shuffling-experiment: no display found (DISPLAY is not set); "
                   "start it from a desktop session\n",
                   stderr);
        return EXIT_FAILURE;
    }

    defaultHandler = qInstallMessageHandler(startupMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(defaultHandler);
    QApplication::setApplicationDisplayName(QStringLiteral("Card shuffling experiment"));

    TForm1 window;
    Form1 = &window;
    window.show();
    QApplication::exec();
    Form1 = nullptr;
    return EXIT_SUCCESS;
}
