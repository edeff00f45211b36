// A class folder's making, with the owners, modes and access lists that let the class's children
// drill and its teachers read and set, and the practice sets a teacher stores in it.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "outcome.h"

// Makes the class folder CLASS_ROOT/NAME for the class's group and its teachers' group, or, where
// it is there, puts its owners, modes and access lists right, never removing a file: the folder,
// settings.reg (made holding the empty settings key), children/ and reports/, as README's table
// gives them. Only root may; the folder above must exist, and nothing in the class folder may be
// a symbolic link. The message says what stopped it.
Outcome CreateClassFolder(const std::string& classFolder, const std::string& classGroup,
                          const std::string& teachersGroup);

// Makes exactly these characters the drill's set in the class's settings.reg.
Outcome StoreClassPracticeSet(const std::string& classFolder, const std::vector<char>& characters);

// Makes exactly these characters the drill's set for the child with that login, in
// children/LOGIN.reg, which is made where missing, readable by that child and written by the
// teachers; one made here is removed again when the set could not be stored in it.
Outcome StoreChildPracticeSet(const std::string& classFolder, const std::string& login,
                              const std::vector<char>& characters);
