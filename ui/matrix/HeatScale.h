// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QRgb>

// The matrix's colours: one diverging scale, blue below, white at its centre, red above
// (the RdBu scheme, which the common kinds of colour blindness still tell apart), for
// t from -1 to 1. Observed and exact shares are placed on it by their ratio to the fair
// share, on a log scale so that twice and half as often lie equally far from fair; the
// standard scores linearly. Values beyond the ends take the end's colour.
namespace HeatScale {

// Ratios from 1/RatioLimit to RatioLimit span the scale; 1 (fair) is its centre.
constexpr double RatioLimit = 2.0;
// Standard scores from -ScoreLimit to ScoreLimit span it; 0 is its centre.
constexpr double ScoreLimit = 4.0;

// -1 … 1 for a share's ratio to fair; 0 for a ratio that is not a number, -1 for 0.
double RatioPosition(double ratio);
// -1 … 1 for a standard score (infinities clamped); 0 for one that is not a number.
double ScorePosition(double score);
// The colour at t, clamped to -1 … 1.
QRgb Colour(double t);

} // namespace HeatScale
