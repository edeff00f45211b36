// Which report files the progress view reads, reading several of them as one, and the notes on
// the files and blocks that could not be read.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "outcome.h"
#include "report_reader.h"

// Those of the install's report file and the account's own (where the drill writes when the
// install's cannot be written) that exist, each file once.
std::vector<std::string> ExistingReportPaths();

// Reads the report file at path into reading, in pieces, so that a file of any size can be
// read. Only a regular file is read: a FIFO or a device is refused at once, never waited on or
// read without end. When it fails, nothing is read and the message says why ("Permission
// denied").
Outcome ReadReportFile(const std::string& path, ReportReading& reading);

// A report file that could not be read, and why.
struct UnreadFile {
    std::string path;
    std::string reason;
};

// What several report files gave: the sessions of those that could be read, merged by time.
struct ReportFiles {
    ReportReading reading;
    std::vector<std::string> read;  // the paths read, in the order given
    std::vector<UnreadFile> unread;
};

// Reads each of the files that can be read; one that cannot keeps none of the others out.
ReportFiles ReadReportFiles(const std::vector<std::string>& paths);

// "cannot read PATH: REASON".
std::string CannotReadText(const UnreadFile& file);

// "PATH could not be read and was left out: REASON", without a full stop.
std::string LeftOutFileText(const UnreadFile& file);

// "2 report blocks could not be read and were left out", without a full stop.
std::string UnreadableBlocksText(std::int64_t blocks);
