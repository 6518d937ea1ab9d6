# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

# Cross-compiling the whole program for arm64 with Debian's g++-aarch64-linux-gnu, against
# Debian's arm64 packages installed beside this machine's own (multiarch: their libraries
# in /usr/lib/aarch64-linux-gnu, their CMake files under /usr/lib/aarch64-linux-gnu/cmake),
# and with this machine's Qt tools (moc, uic, rcc). scripts/package-arm64 builds the arm64
# package with it; the core alone is cross-built against the cross toolchain's own root
# with aarch64-linux-gnu.cmake (scripts/test-arm64).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# The arm64 packages are in the machine's own root, in their architecture's folders, where
# the searches look first; build tools are the machine's.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Qt's tools are this machine's (qt6-base-dev-tools), described by its own CMake files.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# pkg-config, which Qt's CMake files ask about some libraries, reads only the arm64 files.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# Programs built run under qemu-user with the arm64 loader and libraries of the same root.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
# The Debian package made from such a build is for arm64 (CPack would ask dpkg, which
# answers for this machine).
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
