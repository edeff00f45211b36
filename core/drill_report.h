// The end-of-drill report: the table text for the window and one dated block appended to the
// report file.
#pragma once

#include <ctime>
#include <string>

#include "letter_table.h"

// Returns the window text; appends a block to the file at reportPath (a host path) when it can
// be opened, and skips it silently otherwise.
std::string WriteDrillReport(const ActiveList& list, const std::string& reportPath,
                             std::time_t now = std::time(nullptr));
