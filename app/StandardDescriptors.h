// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Opens descriptors 0, 1 and 2 on /dev/null where they are closed, so that nothing the
// program opens later takes their place. A launcher may start the program with stderr
// closed (2>&-); the X server's socket would then become descriptor 2 and every warning
// would be written into the X connection. Call it first thing in main(), before any other
// descriptor is opened. Uses only async-signal-safe calls. False when /dev/null could not
// be opened.
bool OpenStandardDescriptors();
