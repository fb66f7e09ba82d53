/*
 * Keeps named values in memory and saves them as one JSON file per store. Opening clears leftover
 * temp files, then loads the file, or sets it aside under another name if it cannot be read or
 * understood. Changes only raise a flag; the frame hook, flush() or the destructor writes them
 * out. A write goes to a temp file, is synced, and then renamed over the store, so a reader finds
 * either the old content or the new. When writing fails, the values stay usable in memory.
 */
#include "rt/store.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "rt/runtime.h"
#include "rt/trace.h"

namespace rt {

namespace {

using nlohmann::json;

constexpr int kFormatVersion = 1;
// Bounds the recursion in unwrap(), so a deeply nested file raises an error before it can exhaust
// the stack.
constexpr int kMaxDepth = 256;

// Every value is wrapped in a one-key object naming its type, so that a list of lists, an
// empty list, the text "true" and the bool true all come back as they went in.
json wrap(const StoreValue& value) {
    return std::visit(
        [](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return json{{"null", nullptr}};
            } else if constexpr (std::is_same_v<T, bool>) {
                return json{{"bool", v}};
            } else if constexpr (std::is_same_v<T, double>) {
                // JSON has no NaN or infinity; keep them as words.
                if (std::isnan(v)) return json{{"number", "nan"}};
                if (std::isinf(v)) return json{{"number", v > 0 ? "inf" : "-inf"}};
                return json{{"number", v}};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return json{{"text", v}};
            } else {
                json list = json::array();
                for (const StoreValue& item : v) list.push_back(wrap(item));
                return json{{"list", std::move(list)}};
            }
        },
        value.v);
}

// The inverse of wrap(). It throws on anything wrap() would not have produced, and open() turns
// that into setting the file aside.
StoreValue unwrap(const json& j, int depth) {
    if (depth > kMaxDepth) throw std::runtime_error("lists nested too deeply");
    if (!j.is_object() || j.size() != 1) throw std::runtime_error("a value is not a typed entry");
    const auto entry = j.begin();
    const std::string& kind = entry.key();
    const json& v = entry.value();
    // A known kind with the wrong sort of value matches none of these branches and falls through
    // to the errors at the end.
    if (kind == "null" && v.is_null()) return {};
    if (kind == "bool" && v.is_boolean()) return StoreValue(v.get<bool>());
    if (kind == "number") {
        if (v.is_number()) return StoreValue(v.get<double>());
        if (v == "nan") return StoreValue(std::nan(""));
        if (v == "inf") return StoreValue(HUGE_VAL);
        if (v == "-inf") return StoreValue(-HUGE_VAL);
    }
    if (kind == "text" && v.is_string()) return StoreValue(v.get<std::string>());
    if (kind == "list" && v.is_array()) {
        StoreList list;
        list.reserve(v.size());
        for (const json& item : v) list.push_back(unwrap(item, depth + 1));
        return StoreValue(std::move(list));
    }
    static const std::set<std::string> kKinds = {"null", "bool", "number", "text", "list"};
    if (kKinds.contains(kind)) {
        std::string shown = v.dump();
        if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
        throw std::runtime_error("a " + kind + " value of unknown form: " + shown);
    }
    throw std::runtime_error("a value of unknown type \"" + kind + "\"");
}

// Store names come from code, but they become file names: keep them to one plain name.
std::string safeName(const std::string& name) {
    std::string out;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '_' || c == '-' || c == '.';
        out += plain ? c : '_';
    }
    // A leading dot would make a hidden file or a folder reference: ".." becomes "_..", and "a/b"
    // has already become "a_b".
    if (out.empty() || out.front() == '.') out.insert(out.begin(), '_');
    return out;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write() may take only part of the bytes, so the loop carries on from done. A signal just
        // means another try; a result of 0 counts as failure, as it could otherwise loop forever.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

const StoreList& StoreValue::asList() const {
    // Static, so the reference returned for a value that is not a list stays valid.
    static const StoreList empty;
    return isList() ? std::get<StoreList>(v) : empty;
}

LocalStore::LocalStore(std::filesystem::path dir, std::string name)
    : dir_(std::move(dir)), name_(safeName(name)) {
    if (name_ != name) trace("store \"" + name + "\": file name used is \"" + name_ + "\"");
    open();
}

LocalStore::~LocalStore() {
    if (dirty_) write();
}

// A temp file outlives its writer only when the process died mid-write; the rename that
// would have replaced the store never came, so the store file itself is whole.
void LocalStore::removeStaleTemps() {
    const std::string prefix = name_ + ".json.tmp-";
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
        const std::string file = entry.path().filename().string();
        if (file.size() <= prefix.size() || file.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = file.substr(prefix.size());
        // At most nine digits, so the number fits both std::stol and pid_t; names with any other
        // character are left alone.
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        // Our own pid writes nothing while opening; another pid is stale only once it is gone.
        const bool writerGone = pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
        // A separate error code, and a failed removal is simply not counted.
        std::error_code removeError;
        if (pid > 0 && writerGone && std::filesystem::remove(entry.path(), removeError)) ++removed;
    }
    if (removed > 0)
        trace("store \"" + name_ + "\": removed " + std::to_string(removed) +
              " temp file(s) left by ended processes");
}

void LocalStore::open() {
    removeStaleTemps();
    std::error_code ec;
    const std::filesystem::path path = file();
    // No file is the normal first start: the store begins empty and nothing is reported.
    if (!std::filesystem::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        setAside("cannot be read");
        return;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        setAside("cannot be read");
        return;
    }
    try {
        json doc = json::parse(bytes.str());
        if (!doc.is_object()) throw std::runtime_error("not a store");
        if (!doc.contains("version") || doc["version"] != kFormatVersion) {
            throw std::runtime_error("unknown version");
        }
        if (!doc.contains("values") || !doc["values"].is_object()) {
            throw std::runtime_error("no values");
        }
        // Filled on the side and moved in only when every entry has been read, so one bad value
        // cannot leave a half-loaded store.
        std::map<std::string, StoreValue> values;
        for (const auto& [key, value] : doc["values"].items()) values[key] = unwrap(value, 0);
        values_ = std::move(values);
    } catch (const std::exception& e) {
        setAside(e.what());
    }
}

void LocalStore::setAside(const std::string& why) {
    values_.clear();
    std::error_code ec;
    const std::filesystem::path path = file();
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = path;
        aside += ".bad-" + std::to_string(n);
        // Takes the first free number, so files set aside earlier are kept: with .bad-1 present,
        // the next is .bad-2.
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(path, aside, ec);
        if (!ec) {
            trace("store \"" + name_ + "\": " + path.string() + " " + why + "; kept as " +
                  aside.string() + ", starting empty");
            return;
        }
        // A failed rename is not tried with other numbers; the store turns read-only on disk
        // instead.
        break;
    }
    // Never write over a file we could not keep.
    writable_ = false;
    trace("store \"" + name_ + "\": " + path.string() + " " + why +
          " and cannot be set aside; starting empty, changes stay in memory");
}

bool LocalStore::has(const std::string& key) const {
    return values_.count(key) != 0;
}

// Returns a copy. A missing key gives the same value as a stored null; has() tells them apart.
StoreValue LocalStore::get(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? StoreValue{} : found->second;
}

void LocalStore::set(const std::string& key, StoreValue value) {
    values_[key] = std::move(value);
    changed();
}

void LocalStore::remove(const std::string& key) {
    // Removing a key that is not there causes no write.
    if (values_.erase(key)) changed();
}

void LocalStore::clear() {
    values_.clear();
    changed();
}

void LocalStore::changed() {
    dirty_ = true;
    // One hook serves the store for good. It writes only when dirty_ is set, so many changes
    // between two runs cost a single write.
    if (frameHook_ || !hasRuntime()) return;
    std::weak_ptr<LocalStore> self = weak_from_this();
    if (self.expired()) return;  // not shared: written by flush() and on destruction
    frameHook_ = true;
    // The hook holds a weak pointer, so it does not keep the store alive.
    runtime().onFrame(self, [self] {
        if (auto store = self.lock(); store && store->dirty_) store->write();
    });
}

bool LocalStore::flush() {
    // Writes even when nothing has changed.
    return write();
}

void LocalStore::cannotWrite(const std::string& why) {
    // One line per run of failures: the game goes on with the values in memory.
    if (!warned_) {
        trace("store \"" + name_ + "\": cannot write " + file().string() + ": " + why +
              "; progress is kept in memory only");
    }
    warned_ = true;
}

bool LocalStore::write() {
    if (!writable_) {
        // Lowered although nothing was saved, or the hook would come back here on every run.
        dirty_ = false;
        return false;
    }
    // Lowered before the attempt, so after a failure the hook does not retry until the next
    // change; flush() tries at once.
    dirty_ = false;
    json values = json::object();
    for (const auto& [key, value] : values_) values[key] = wrap(value);
    const std::string bytes =
        json{{"version", kFormatVersion}, {"values", std::move(values)}}.dump(1, '\t') + "\n";

    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec) {
        cannotWrite(ec.message());
        return false;
    }
    // The temp file sits beside the store, as a rename cannot cross file systems. The pid in its
    // name is what removeStaleTemps() looks for.
    std::filesystem::path temp = file();
    temp += ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        cannotWrite(std::strerror(errno));
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved now, because close() and unlink() may overwrite errno before it is reported.
    int err = errno;
    // close() stands first so that it runs even when writing has failed.
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), file().c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        cannotWrite(std::strerror(err));
        return false;
    }
    // The rename itself is durable once the folder is synced.
    int dirFd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to open the folder does not fail the write: the new file is already in place.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    // A success ends the run of failures, so the next one is reported again.
    warned_ = false;
    return true;
}

std::shared_ptr<LocalStore> localStore(const std::string& name) {
    return runtime().store(name);
}

}  // namespace rt
