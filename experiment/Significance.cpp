// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "Significance.h"

// Boost.Math's root finders, which gamma.hpp brings in for the inverse functions, include
// <iostream> only for debugging output that is never built here. With libstdc++ before
// GCC 13 that include alone constructs the standard streams and their locale when the
// program starts: measured at the window's first paint under Xvfb, 32.6 MB of peak memory
// with it against 32.3 MB without (median of 30 starts). The include is kept out by
// setting libstdc++'s guard for it first, but only for the versions where that was
// checked: libstdc++ 12 (from 13 on the library constructs the streams itself, whatever
// is included, so there is nothing to save) and Boost 1.74. With any other version
// <iostream> comes in as usual: an update costs at most the memory, never the build.
#include <boost/version.hpp>
#include <ostream>
#if defined(__GLIBCXX__) && _GLIBCXX_RELEASE == 12 && BOOST_VERSION == 107400                      \
    && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#endif
#include <boost/math/special_functions/gamma.hpp>

#include <cmath>
#include <stdexcept>
#include <string>

using std::isfinite; // unqualified below, so that a software Extended finds its own

double ChiSquareUpperTail(std::int32_t degreesOfFreedom, Extended statistic)
{
    if (degreesOfFreedom < 1)
        throw std::invalid_argument("a chi-square law needs at least one degree of freedom, not "
                                    + std::to_string(degreesOfFreedom));
    if (!(statistic >= 0) || !isfinite(statistic))
        throw std::invalid_argument("a chi-square statistic is a finite value of at least 0");
    // Q(df/2, T/2), the regularized upper incomplete gamma function, worked out in double:
    // Boost's default of long double inside takes three times as long, for digits that
    // the two shown never need. Beyond the range of a double the tail is far below
    // anything a double holds.
    const double half = static_cast<double>(statistic / 2);
    if (std::isinf(half))
        return 0;
    using InDouble = boost::math::policies::policy<boost::math::policies::promote_double<false>>;
    return boost::math::gamma_q(static_cast<double>(degreesOfFreedom) / 2, half, InDouble());
}

Significance FairShuffleSignificance(std::int32_t deckSize, std::int32_t passes,
                                     Extended deviationSum)
{
    if (deckSize < 2)
        throw std::invalid_argument("a significance figure needs a deck of at least 2 cards, not "
                                    + std::to_string(deckSize));
    if (passes < 1)
        throw std::invalid_argument("a significance figure needs at least one pass, not "
                                    + std::to_string(passes));
    if (!(deviationSum >= 0) || !isfinite(deviationSum))
        throw std::invalid_argument("a deviation sum is a finite value of at least 0");

    const Extended n = deckSize;
    Significance result;
    result.degreesOfFreedom = deckSize - 1;
    result.statistic = 12 * static_cast<Extended>(passes) * deviationSum / (n * (n + 1));
    result.pValue = ChiSquareUpperTail(result.degreesOfFreedom, result.statistic);
    return result;
}
