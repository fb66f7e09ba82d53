/*
 * Keeps the level's named booleans in a map whose names come only from the constructor and
 * declare. Reading or setting another name traces it and adds nothing, so a misspelt flag reads as
 * false.
 */
#include "timeline/level_flags.h"

#include <rt/trace.h>

namespace timeline {

namespace {
void unknown(std::string_view name) {
    rt::trace("LevelFlags: unknown flag \"" + std::string(name) + "\"");
}
}  // namespace

LevelFlags::LevelFlags(const std::vector<std::string>& names) {
    for (const auto& n : names) values_.emplace(n, false);
}

void LevelFlags::declare(const std::string& name) {
    // emplace leaves an existing entry alone, so declaring a name again does not reset its value.
    values_.emplace(name, false);
}

bool LevelFlags::has(std::string_view name) const {
    return values_.find(name) != values_.end();
}

bool LevelFlags::get(std::string_view name) const {
    auto it = values_.find(name);
    if (it == values_.end()) {
        unknown(name);
        return false;
    }
    return it->second;
}

void LevelFlags::set(std::string_view name, bool value) {
    auto it = values_.find(name);
    if (it == values_.end()) {
        unknown(name);
        return;
    }
    it->second = value;
}

bool LevelFlags::all(const std::vector<std::string>& names) const {
    bool result = true;
    // get stands before the && so that each name is looked up, and an unknown one traced, even
    // once the result is false. An empty list gives true.
    for (const auto& n : names) result = get(n) && result;
    return result;
}

void LevelFlags::clearAll() {
    for (auto& [name, value] : values_) value = false;
}

}  // namespace timeline
