// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "RightClick.h"

#include "MouseDrag.h"

#include <cstdlib>

namespace {

bool beyondThreshold(PixelPoint from, PixelPoint to)
{
    return std::abs(to.x - from.x) > MouseDrag::ZoomThreshold
        || std::abs(to.y - from.y) > MouseDrag::ZoomThreshold;
}

} // namespace

void RightClick::press(PixelPoint at)
{
    start_ = at;
    strayed_ = false;
}

void RightClick::move(PixelPoint to)
{
    // The flag stays set until the next press, so a pointer that strays and comes back to its
    // start still makes no click.
    if (start_ && beyondThreshold(*start_, to))
        strayed_ = true;
}

bool RightClick::release(PixelPoint at)
{
    if (!start_)
        return false;
    // The release point is measured too, as no move need have reported it.
    const bool click = !strayed_ && !beyondThreshold(*start_, at);
    start_.reset();
    return click;
}
