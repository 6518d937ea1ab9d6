// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>
#include <vector>

// Turns what Qt says while it looks for a window system into one line for the user.
// Qt reports a failed start in several warnings and then a fatal message that ends in a
// generic hint to reinstall; the facts are in the warnings (a plugin not installed, a
// display that did not answer) and in the fatal message's list of installed plugins.
class PlatformStartup {
public:
    // A message Qt logged while the application object was being made. True when it is
    // about starting the window system: kept for failureLine(), not to be shown as well.
    bool note(std::string_view category, std::string_view message);

    // The line to print for Qt's fatal message, without the program's name.
    std::string failureLine(std::string_view fatalMessage) const;

private:
    std::vector<std::string> missingPlugins_;
    std::vector<std::string> failedPlugins_;
    std::vector<std::string> unreachableDisplays_;
};
