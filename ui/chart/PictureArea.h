// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "LineBand.h"

// Where a picture kept for part of a widget lies: whole widget pixels whose outer edges
// also fall on whole device pixels, so that what is painted into it lands on the device
// pixels it would take in a picture of the whole widget, at any device pixel ratio.
struct PictureArea {
    PixelBox widget; // widget pixels, edges included
    PixelBox device; // the picture's device pixels, counted from the widget's top-left

    bool isEmpty() const { return widget.isEmpty(); }
    int deviceWidth() const { return device.right - device.left + 1; }
    int deviceHeight() const { return device.bottom - device.top + 1; }
};

// The least such area holding `wanted` (widget pixels; what lies outside the widget is
// left out) in a widget of width x height pixels at `scale` device pixels per pixel.
// Each edge moves out to the nearest pixel edge that is a device pixel edge too, or to
// the widget's edge, whose device pixel is the widget's size times the scale, rounded,
// as Qt sizes a widget's backing store. Empty for an empty box, widget or a scale that
// is not a positive number.
PictureArea alignedPictureArea(PixelBox wanted, int width, int height, double scale);
