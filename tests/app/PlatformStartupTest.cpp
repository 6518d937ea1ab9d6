// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The one line the program prints when Qt cannot start a window system, from the messages
// Qt 6.4 logs on the way (recorded from real failed starts).

#include "PlatformStartup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks how PlatformStartup turns the log of a failed start into one line. Each case passes its
// messages to note() in order, which must accept them, and then the fatal text to failureLine(),
// whose result is compared whole. Noted messages supply the cause; the fatal text supplies the
// list of plugins, and its first line stands in when no cause was noted. The final test feeds
// messages that note() must turn down and checks that they leave no trace in the line.
const std::string fatal
    = "This application failed to start because no Qt platform plugin could be initialized. "
      "Reinstalling the application may fix this problem.\n\n"
      "Available platform plugins are: minimal, linuxfb, offscreen, xcb, eglfs, vnc, "
      "vkkhrdisplay, minimalegl.\n";
// Must name the same plugins as the list in fatal, without its full stop, as the cases compare the
// whole line.
const std::string installed = "; installed plugins: minimal, linuxfb, offscreen, xcb, eglfs, "
                              "vnc, vkkhrdisplay, minimalegl";

struct Case {
    // Also ends the GoogleTest name, so it must be unique among the cases and hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<std::pair<std::string, std::string>> messages;
    std::string fatalMessage;
    std::string line;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class PlatformStartupTest : public testing::TestWithParam<Case> {};

TEST_P(PlatformStartupTest, SaysWhatQtFound)
{
    PlatformStartup startup;
    for (const auto& [category, message] : GetParam().messages)
        EXPECT_TRUE(startup.note(category, message)) << message;
    EXPECT_EQ(startup.failureLine(GetParam().fatalMessage), GetParam().line);
}

const std::string notFound = "Could not find the Qt platform plugin ";
const std::string notLoaded = "Could not load the Qt platform plugin ";

// A display that cannot be opened comes first and replaces the report that its plugin was not
// loaded; a missing plugin follows it. The installed list is added when a plugin is blamed, the
// advice about a desktop session when the display is the only cause. In ListOfPlugins, nosuch is
// noted twice but named once, and xcb gives way to display :87. An empty display name reads
// (none).
INSTANTIATE_TEST_SUITE_P(
    QtMessages, PlatformStartupTest,
    testing::Values(
        Case{"PluginNotInstalled",
             {{"qt.qpa.plugin", notFound + "\"nosuchplugin\" in \"\""}},
             fatal,
             "the Qt platform plugin \"nosuchplugin\" is not installed" + installed},
        Case{"DisplayNotAnswering",
             {{"qt.qpa.xcb", "could not connect to display :87"},
              {"qt.qpa.plugin", notLoaded + "\"xcb\" in \"\" even though it was found."}},
             fatal,
             "cannot open the display :87; start it from a desktop session"},
        Case{"NoDisplayNamed",
             {{"qt.qpa.xcb", "could not connect to display "},
              {"qt.qpa.plugin", notLoaded + "\"xcb\" in \"\" even though it was found."}},
             fatal,
             "cannot open the display (none); start it from a desktop session"},
        Case{"WaylandSessionWithoutItsPluginNorX",
             {{"qt.qpa.plugin", notFound + "\"wayland\" in \"\""},
              {"qt.qpa.xcb", "could not connect to display "},
              {"qt.qpa.plugin", notLoaded + "\"xcb\" in \"\" even though it was found."}},
             fatal,
             "cannot open the display (none); the Qt platform plugin \"wayland\" is not "
             "installed"
                 + installed},
        Case{"WaylandDisplayNotAnswering",
             {{"default", "Failed to create wl_display (No such file or directory)"},
              {"qt.qpa.plugin", notLoaded + "\"wayland\" in \"\" even though it was found."}},
             fatal,
             "cannot open the display of the Wayland session; start it from a desktop session"},
        Case{"PluginFoundButNotLoaded",
             {{"qt.qpa.plugin", notLoaded + "\"xcb\" in \"\" even though it was found."}},
             fatal,
             "the Qt platform plugin \"xcb\" could not be loaded" + installed},
        Case{"ListOfPlugins",
             {{"qt.qpa.plugin", notFound + "\"nosuch\" in \"\""},
              {"qt.qpa.xcb", "could not connect to display :87"},
              {"qt.qpa.plugin", notLoaded + "\"xcb\" in \"\" even though it was found."},
              {"qt.qpa.plugin", notFound + "\"nosuch\" in \"\""}},
             fatal,
             "cannot open the display :87; the Qt platform plugin \"nosuch\" is not installed"
                 + installed},
        Case{"NothingRecognised",
             {{"qt.qpa.fonts", "Populating font family aliases took 120 ms."}},
             "Something else went wrong.\nMore detail.",
             "Something else went wrong."},
        Case{"EmptyFatalMessage", {}, "", "no Qt platform plugin could be started"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Other messages are the application's own business and are shown as usual.
TEST(PlatformStartupNote, LeavesOtherMessagesAlone)
{
    PlatformStartup startup;
    // The category "default" alone is not enough: the wl_display message of the same category is
    // accepted above.
    EXPECT_FALSE(startup.note("default", "QStandardPaths: XDG_RUNTIME_DIR not set"));
    // The text alone is not enough either: under qt.qpa.xcb a display message like this is
    // accepted.
    EXPECT_FALSE(startup.note("qt.widgets", "could not connect to display :1"));
    // With nothing noted, the line is fatal up to its first newline, its full stop giving way to
    // the plugin list; display :1 must not appear.
    EXPECT_EQ(startup.failureLine(fatal),
              "This application failed to start because no Qt "
              "platform plugin could be initialized. Reinstalling "
              "the application may fix this problem."
                  + installed);
}

} // namespace
