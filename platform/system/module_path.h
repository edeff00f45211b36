// The running executable's own path and folder, and the path-trimming helper used on it.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "win_types.h"

using HMODULE = void*;

// Copies the executable's full path into buffer (at most size - 1 characters, always
// NUL-terminated when size > 0). Returns the number of characters copied; when the path does not
// fit it returns size and the copy is cut. Returns 0 when the path cannot be read.
DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size);

// Removes the last path component and the '/' before it, in place; a path at the root keeps its
// separator ("/run" -> "/"), and a name without any '/' leaves nothing.
void PathRemoveFileSpecA(char* path);

// The executable's folder, as the two calls above give it; empty when its path cannot be read.
std::string ExecutableFolder();
