#include "ProgramIdentity.h"

std::string_view ProgramVersion()
{
    return CARDSHUFFLE_VERSION;
}
