#include "ExactTheory.h"

#include "ExactShuffle.h"

ExactTheory::ExactTheory(std::int32_t n)
    : Old(ExactOldShuffle(n))
    , New(ExactNewShuffle(n))
{
}
