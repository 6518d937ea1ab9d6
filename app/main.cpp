#include "TForm1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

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

} // namespace

int main(int argc, char* argv[])
{
    if (!displayAvailable()) {
        std::fputs("card-shuffling-experiment: no display found (DISPLAY is not set); "
                   "start it from a desktop session\n",
                   stderr);
        return EXIT_FAILURE;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Card shuffling experiment"));

    TForm1 window;
    Form1 = &window;
    window.show();
    QApplication::exec();
    Form1 = nullptr;
    return EXIT_SUCCESS;
}
