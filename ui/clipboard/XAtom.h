// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

// An X atom looked up by name: the clipboard reader, the drop watch and the test clients
// that talk to the X server all name their atoms through this.

#include <xcb/xcb.h>

// XCB_ATOM_NONE when the server does not answer.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);
