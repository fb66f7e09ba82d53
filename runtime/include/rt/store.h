#pragma once
// A named local key-value store that survives restarts: bool, number, text and nested lists.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace rt {

struct StoreValue;
using StoreList = std::vector<StoreValue>;

struct StoreValue {
    std::variant<std::monostate, bool, double, std::string, StoreList> v;

    StoreValue() = default;
    StoreValue(bool b) : v(b) {}
    StoreValue(int n) : v(double(n)) {}
    StoreValue(double d) : v(d) {}
    StoreValue(const char* s) : v(std::string(s)) {}
    StoreValue(std::string s) : v(std::move(s)) {}
    StoreValue(StoreList l) : v(std::move(l)) {}

    bool isNull() const { return v.index() == 0; }
    bool isBool() const { return v.index() == 1; }
    bool isNumber() const { return v.index() == 2; }
    bool isText() const { return v.index() == 3; }
    bool isList() const { return v.index() == 4; }
    bool asBool() const { return isBool() && std::get<bool>(v); }
    double asNumber() const { return isNumber() ? std::get<double>(v) : 0; }
    std::string asText() const { return isText() ? std::get<std::string>(v) : std::string(); }
    const StoreList& asList() const;
    bool operator==(const StoreValue&) const = default;
};

class LocalStore : public std::enable_shared_from_this<LocalStore> {
  public:
    // Opens (or creates) the store `name` in dir. A file that cannot be read as a store opens
    // as an empty store; the bad file is renamed aside (name.json.bad-N), never deleted. Temp
    // files of writers that have ended are removed.
    LocalStore(std::filesystem::path dir, std::string name);
    // Writes what is not written yet.
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    bool has(const std::string& key) const;
    StoreValue get(const std::string& key) const;  // null when absent
    void set(const std::string& key, StoreValue value);
    void remove(const std::string& key);
    void clear();
    // Writes atomically (temp file, fsync, rename). False (and a trace) when it cannot; the
    // values stay in memory and the game goes on. Changes are also written once per frame.
    bool flush();
    bool dirty() const { return dirty_; }
    const std::map<std::string, StoreValue>& values() const { return values_; }
    std::filesystem::path file() const { return dir_ / (name_ + ".json"); }
    const std::string& name() const { return name_; }

  private:
    void open();
    void removeStaleTemps();
    void setAside(const std::string& why);
    void changed();
    bool write();
    void cannotWrite(const std::string& why);

    std::filesystem::path dir_;
    std::string name_;
    std::map<std::string, StoreValue> values_;
    bool dirty_ = false;
    bool frameHook_ = false;
    bool warned_ = false;
    bool writable_ = true;  // false when a bad file could not be set aside
};

// The run-time's store of a name, shared by everyone who opens it (levels call this).
std::shared_ptr<LocalStore> localStore(const std::string& name);

}  // namespace rt
