// A class's outbox in the account's own folders: every report block the drill made for one class,
// kept on local disk, and its delivery to the child's report file in the class's reports/.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "class_folder.h"

enum class Delivery {
    kDone,         // the class file holds every block of the outbox
    kSquatted,     // a file of that name belongs to another account: nothing was written to it
    kUnreachable,  // the class folder or its file could not be opened or written (errno says why)
    kNoOutbox,     // the outbox could not be read or its record written (errno says why)
};

// The outbox is a folder of its own, made as needed: each block waits in a file of its own,
// numbered in the order posted, and "delivered" records the class file (device, inode and length)
// as the last delivery left it, with the number of the last block it then held. Since only this
// login's drills on this machine write the class file, its length says how much of the waiting
// blocks it holds, also after a delivery killed half way; blocks it holds are then removed.
class ClassOutbox {
  public:
    explicit ClassOutbox(std::string folder) : folder_(std::move(folder)) {}

    // Keeps the block as the outbox's next one, whole or not at all: it is written to a file of
    // its own, and only then given its number. Local files only: it never touches
    // the class folder, and never waits for a delivery. False when the block could not be kept.
    bool Post(std::string_view block) const;

    // Appends to the class file reports/reportName what it lacks of the outbox, under the
    // outbox's lock (so two drills of the account on this machine take turns). The file is made
    // 0640 where there is none; one owned by another account is never written. A class file that
    // was removed, replaced, cut short or written by someone else since the last delivery gets
    // the blocks not recorded as delivered, after whatever it holds now.
    Delivery Deliver(const ClassFolder& klass, const std::string& reportName) const;

  private:
    std::string folder_;
};
