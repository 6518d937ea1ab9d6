// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "StandardDescriptors.h"

#if defined(_WIN32)

// A Windows program's standard handles are no numbers that a later file could take.
bool OpenStandardDescriptors()
{
    return true;
}

#else

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool OpenStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // Read and write, as daemon(3) does. Every lower number is open by now, so the
        // lowest free one, which open() returns, is this one.
        if (open("/dev/null", O_RDWR | O_NOCTTY) != descriptor)
            return false;
    }
    return true;
}

#endif
