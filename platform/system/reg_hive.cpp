// The hive's keys in memory: value lookup by name through an index, and key lookup by path.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reg_hive.h"

#include <algorithm>
#include <utility>

#include "ascii_case.h"

namespace {

// Values are indexed by the capitalised name so that lookups and repeats ignore ASCII case.
std::string Capitalised(std::string_view name) {
    std::string capitalised(name);
    std::ranges::transform(capitalised, capitalised.begin(), AsciiCapital);
    return capitalised;
}

}  // namespace

HiveKey::HiveKey(std::string path, std::vector<HiveLine> lines, std::string text)
    : path_(std::move(path)) {
    lines_.reserve(lines.size());
    valueLines_.reserve(lines.size());
    for (HiveLine& line : lines) {
        // Values go through SetValue so that a name given twice updates its first line instead of
        // adding a second; comments keep their place.
        if (HiveValue* value = std::get_if<HiveValue>(&line)) {
            SetValue(std::move(*value));
        } else {
            lines_.push_back(std::move(line));
        }
    }
    // The text is stored only after the loop because each SetValue above clears text_; stored
    // earlier, the section as read would be lost.
    text_ = std::move(text);
}

const HiveValue* HiveKey::FindValue(std::string_view name) const {
    auto found = valueLines_.find(Capitalised(name));
    return found == valueLines_.end() ? nullptr : &std::get<HiveValue>(lines_[found->second]);
}

void HiveKey::SetValue(HiveValue value) {
    text_.clear();
    // try_emplace records lines_.size(), the place the new line is about to take, only when the
    // name is new. An existing entry keeps pointing at the earlier line.
    auto [found, added] = valueLines_.try_emplace(Capitalised(value.name), lines_.size());
    if (added) {
        lines_.emplace_back(std::move(value));
        return;
    }
    HiveValue& existing = std::get<HiveValue>(lines_[found->second]);
    // The earlier line keeps the name as first written: setting "path" over "Path" changes type
    // and data but not the spelling.
    existing.type = value.type;
    existing.data = std::move(value.data);
}

HiveKey* FindKey(Hive& hive, std::string_view path) {
    auto found = std::ranges::find_if(
        hive.keys, [&](const HiveKey& key) { return SameIgnoringAsciiCase(key.Path(), path); });
    return found == hive.keys.end() ? nullptr : &*found;
}
