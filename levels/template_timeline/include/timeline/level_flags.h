#pragma once
// The level's Boolean flags, read and written by their text name. Only the names the level
// declares exist; any other name is a fault in the level's data: it traces and reads false.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace timeline {

class LevelFlags {
  public:
    LevelFlags() = default;
    explicit LevelFlags(const std::vector<std::string>& names);

    // Adds a name (false) unless it is declared already.
    void declare(const std::string& name);
    bool has(std::string_view name) const;
    // A declared flag that was never set reads false; an unknown name traces and reads false.
    bool get(std::string_view name) const;
    // An unknown name traces and changes nothing.
    void set(std::string_view name, bool value);
    // True when every named flag is true (unknown names trace and count as false).
    bool all(const std::vector<std::string>& names) const;
    void clearAll();

    const std::map<std::string, bool, std::less<>>& values() const { return values_; }

  private:
    std::map<std::string, bool, std::less<>> values_;
};

}  // namespace timeline
