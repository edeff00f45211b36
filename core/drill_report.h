// The end-of-drill report: the table text for the window and one dated block appended to the
// report file.
#pragma once

#include <ctime>
#include <string>

#include "letter_table.h"

// Returns the window text; appends a block to the file at reportPath when it can be opened for
// writing, else the same block to the account's own file at userReportPath (its folders made as
// needed). An empty reportPath (no settings) writes no file; nothing else is reported.
std::string WriteDrillReport(const ActiveList& list, const std::string& reportPath,
                             const std::string& userReportPath,
                             std::time_t now = std::time(nullptr));
