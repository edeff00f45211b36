// Which report files the progress view reads, reading several of them as one, and the note on
// the blocks that could not be read.
#pragma once

#include <string>
#include <vector>

#include "outcome.h"
#include "report_reader.h"

// Those of the install's report file and the account's own (where the drill writes when the
// install's cannot be written) that exist, each file once.
std::vector<std::string> ExistingReportPaths();

// Reads and merges the files into reading. The first that cannot be read stops it, with the
// message "cannot read PATH: REASON".
Outcome ReadReportFiles(const std::vector<std::string>& paths, ReportReading& reading);

// "2 report blocks could not be read and were left out", without a full stop.
std::string UnreadableBlocksText(std::int64_t blocks);
