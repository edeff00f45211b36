// The locale's environment variables set for one test case and put back after it.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// Sets LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order, to values (nullptr: unset), and puts
// the ones before back when it goes.
class LocaleEnvironment {
  public:
    explicit LocaleEnvironment(const std::vector<const char*>& values) {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            const char* before = std::getenv(kVariables[i]);
            saved_.push_back(before ? std::optional<std::string>(before) : std::nullopt);
            Set(kVariables[i], values[i]);
        }
    }
    ~LocaleEnvironment() {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            Set(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

  private:
    static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    static void Set(const char* name, const char* value) {
        if (value == nullptr) {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    }
    std::vector<std::optional<std::string>> saved_;
};
