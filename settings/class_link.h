// The drill's link to its account's classes: their folders read by a helper process from the very
// start of the program, the values they set, and the report blocks sent to them. Nothing here
// waits on the file server.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// A class's values by name in capitals, each as the class's hive holds its bytes.
using ClassValues = std::map<std::string, std::vector<unsigned char>>;

// Starts the helper process that finds the account's classes under CLASS_ROOT (the machine hive's
// string value; one starting with "~/" lies in the account's home), reads their values and then
// delivers the report blocks waiting for them, again after each PostToClasses, until the program
// has ended (or, held up by a hung server, until the server answers). Does nothing, and starts
// nothing, where CLASS_ROOT is absent or empty; only the first call counts. It returns at once;
// call it before any thread starts, as it forks.
void StartClassLink();

// The values the account's classes set, in order of precedence: each child's own file
// children/LOGIN.reg of every class, then each class's settings.reg, the classes in the order of
// their names; a value only the later ones hold is theirs. They are the helper's fresh read when
// it is done; when it is not, the helper is waited for only once the folder of classes has
// answered (up to half a second), or, on a first start with nothing read before, up to 50 ms
// from StartClassLink for that answer. Otherwise they are those read last, which every fresh read
// keeps in the account's cache folder. Empty outside a class, and before StartClassLink.
ClassValues TakeClassValues();

// Keeps the time-up's report block in the outbox of each class that TakeClassValues found (or the
// helper has found since), in the account's data folder, and has the helper deliver it. Local
// files only; nothing outside a class.
void PostToClasses(std::string_view block);
