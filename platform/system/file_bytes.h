// Regular files only, never waiting on a FIFO or acting on a device: opening and reading them,
// appending a block to one whole or not at all, and replacing one in a single step.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The calls below fail with errno EISDIR for a folder and EINVAL for anything else that is there
// but is not a regular file (a FIFO, a device, a socket); other failures leave the errno of the
// system call that failed.

// The bytes of the regular file at path (links followed), or nothing when there is none there or
// it cannot be read. Anything but a regular file (a FIFO, a device, a folder) gives nothing at
// once: it is never read, and its open never waits for a writer.
std::optional<std::string> ReadFileBytes(const std::string& path);

// The bytes from fd's position to the end of its file, or nothing when a read fails (errno says
// why).
std::optional<std::string> ReadToEnd(int fd);

// Hands the bytes of the regular file at path to piece, in order, a piece at a time, so that a
// large file is never held whole. False when there is none there or it cannot be read (errno
// says why); pieces handed over before a failed read stay handed over.
bool ReadFileInPieces(const std::string& path, const std::function<void(std::string_view)>& piece);

// Hands the bytes from fd to its end to piece, as ReadFileInPieces does; false at a read that
// fails (errno says why).
bool ReadDescriptorInPieces(int fd, const std::function<void(std::string_view)>& piece);

// A descriptor for reading the regular file at path (links followed), or -1 when there is none
// there or it cannot be opened; anything but a regular file gives -1 at once, as above. The
// caller closes it.
int OpenRegularFile(const std::string& path);

// Closes fd, keeping the errno of the failure before it.
void CloseKeepingErrno(int fd);

// fd itself when it is open on a regular file; otherwise closes it and returns -1, with errno
// EISDIR for a folder and EINVAL for anything else (or fstat's own).
int KeepIfRegular(int fd);

// Writes all of bytes to fd, again after a short write; false at the first write that fails or
// writes nothing.
bool WriteAll(int fd, std::string_view bytes);

// Appends bytes to the regular file at path (links followed; made when there is nothing there)
// while holding an exclusive lock (flock) on it, so that writers who lock it as well never mix
// their blocks. A write that falls short (a full disk) is cut back to the length the file had
// when the lock was taken, which takes back this block and nothing another writer added.
// False when the path cannot be opened as a regular file, or its lock is not had within 2 s (a
// writer that hangs, or an account holding it); a write that fell short is not reported.
bool AppendWhole(const std::string& path, std::string_view bytes);

// Replaces the regular file at path (the file at the end of any links) with bytes, or makes it
// when there is nothing there: the bytes go to a new file of its own in the same folder, which
// is flushed to disk and then renamed over the old one, so the file is at every moment the old
// one or the whole new one. The new file keeps the old one's permissions. Returns 0, or the
// errno of the step that failed, in which case the old file is as it was and the new one is
// removed.
int ReplaceFile(const std::string& path, std::string_view bytes);

// The text for an errno that the calls above left: "not a regular file" for EINVAL, else the
// system's own text ("No space left on device").
std::string FileErrorText(int error);
