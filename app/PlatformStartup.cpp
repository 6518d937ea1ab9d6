// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "PlatformStartup.h"

#include <algorithm>

namespace {

// The text between the first pair of double quotes after `prefix`, if the message starts so.
bool quotedAfter(std::string_view message, std::string_view prefix, std::string& name)
{
    if (!message.starts_with(prefix))
        return false;
    message.remove_prefix(prefix.size());
    const std::size_t end = message.find('"');
    if (end == std::string_view::npos)
        return false;
    name = message.substr(0, end);
    return true;
}

// "a, b, c" from the fatal message's "Available platform plugins are: a, b, c.".
std::string availablePlugins(std::string_view fatalMessage)
{
    constexpr std::string_view intro = "Available platform plugins are: ";
    const std::size_t start = fatalMessage.find(intro);
    if (start == std::string_view::npos)
        return {};
    std::string_view list = fatalMessage.substr(start + intro.size());
    list = list.substr(0, list.find('\n'));
    while (!list.empty() && (list.back() == '.' || list.back() == ' '))
        list.remove_suffix(1);
    return std::string(list);
}

void addOnce(std::vector<std::string>& list, std::string item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(std::move(item));
}

} // namespace

bool PlatformStartup::note(std::string_view category, std::string_view message)
{
    std::string name;
    constexpr std::string_view xcbFailure = "could not connect to display";
    if (category == "qt.qpa.plugin") {
        if (quotedAfter(message, "Could not find the Qt platform plugin \"", name))
            addOnce(missingPlugins_, name);
        else if (quotedAfter(message, "Could not load the Qt platform plugin \"", name))
            addOnce(failedPlugins_, name);
    } else if (category == "qt.qpa.xcb" && message.starts_with(xcbFailure)) {
        std::string_view display = message.substr(xcbFailure.size());
        while (!display.empty() && display.front() == ' ')
            display.remove_prefix(1);
        addOnce(unreachableDisplays_, display.empty() ? "(none)" : std::string(display));
    } else if (message.starts_with("Failed to create wl_display")) {
        // The Wayland plugin says so without a category of its own.
        addOnce(unreachableDisplays_, "of the Wayland session");
        return true;
    }
    return category.starts_with("qt.qpa");
}

std::string PlatformStartup::failureLine(std::string_view fatalMessage) const
{
    std::vector<std::string> facts;
    for (const std::string& display : unreachableDisplays_)
        facts.push_back("cannot open the display " + display);
    for (const std::string& plugin : missingPlugins_)
        facts.push_back("the Qt platform plugin \"" + plugin + "\" is not installed");
    // A plugin that was found but did not load, with no display to blame, is a fault of
    // its own (a missing library, most often).
    const bool displayExplainsFailures = !unreachableDisplays_.empty();
    if (!displayExplainsFailures)
        for (const std::string& plugin : failedPlugins_)
            facts.push_back("the Qt platform plugin \"" + plugin + "\" could not be loaded");

    std::string line;
    for (const std::string& fact : facts)
        line += (line.empty() ? "" : "; ") + fact;

    const bool onlyDisplays = facts.size() == unreachableDisplays_.size();
    if (line.empty()) {
        // Nothing recognised: Qt's own words, on one line.
        std::string_view first = fatalMessage.substr(0, fatalMessage.find('\n'));
        line = first.empty() ? "no Qt platform plugin could be started" : std::string(first);
    }
    if (onlyDisplays && !facts.empty())
        return line + "; start it from a desktop session";
    const std::string available = availablePlugins(fatalMessage);
    if (!available.empty())
        line += "; installed plugins: " + available;
    return line;
}
