// The progress view's result of a step that can fail: it worked, or this message says why not.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

class Outcome {
  public:
    // It worked.
    Outcome() = default;
    // It did not; message, one sentence or clause for the user, says why.
    static Outcome Failure(std::string message) {
        Outcome outcome;
        outcome.failed_ = true;
        outcome.message_ = std::move(message);
        return outcome;
    }

    bool Worked() const { return !failed_; }
    // Why it did not work; empty when it worked.
    const std::string& Message() const { return message_; }

  private:
    bool failed_ = false;
    std::string message_;
};
