/*
 * Writes LocalStore files into a temporary directory and opens them again to see what survived.
 * Opening a store reads its file, set changes memory, and flush, destruction or a runtime frame
 * writes the file. A file that cannot be understood is renamed and kept, and the store starts
 * empty. Tests that reopen a file end the first store's scope beforehand, so that its last write
 * cannot land on top of later steps. Captured trace lines show what was reported and how often.
 */
#include "rt/store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rt/runtime.h"
#include "rt/trace.h"

namespace {

namespace fs = std::filesystem;
using rt::LocalStore;
using rt::StoreList;
using rt::StoreValue;

class StoreTest : public ::testing::Test {
  protected:
    StoreTest() {
        std::random_device rd;
        // The random number keeps runs that share the system's temporary folder apart.
        dir = fs::temp_directory_path() / ("tarnwick-store-test-" + std::to_string(rd()));
        fs::create_directories(dir);
        previous_ = rt::setTraceSink([this](const std::string& l) { traces.push_back(l); });
    }
    ~StoreTest() override {
        // The sink pushes into a member of this fixture, so it must be replaced before the members
        // are destroyed.
        rt::setTraceSink(previous_);
        fs::remove_all(dir);
    }

    // Returns bare names in a set, because directory iteration has no defined order.
    std::set<std::string> filesInDir() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename());
        return names;
    }
    void writeFile(const fs::path& p, const std::string& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // a store opened next sees all the bytes.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // A file that cannot be opened reads as an empty string, the same as an empty file; check that
    // it exists where the difference matters.
    static std::string readFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
    std::vector<std::string> traces;

  private:
    rt::TraceSink previous_;
};

struct ValueCase {
    const char* key;
    StoreValue value;
};

// Holds pairs that a careless format would confuse, such as the text "true" and the bool true, or
// an empty list and a list holding one. The table is built once, and both the writing and the
// checking loop walk it. Keys must be unique, since the number of stored values is compared with
// the number of cases.
const std::vector<ValueCase>& valueCases() {
    static const std::vector<ValueCase> cases = {
        {"boolTrue", true},
        {"boolFalse", false},
        {"zero", 0},
        {"int", 49},
        {"negative", -3.5},
        {"tiny", 1e-300},
        {"huge", 1e300},
        {"third", 1.0 / 3},
        {"infinity", HUGE_VAL},
        {"textEmpty", ""},
        {"textTrue", "true"},
        {"textNumber", "5"},
        {"textSaved", "saved"},
        {"textOdd", "quote \" backslash \\ tab \t Ünïcødé ✓"},
        {"listEmpty", StoreList{}},
        {"listOfEmptyList", StoreList{StoreList{}}},
        {"slotRecord", StoreList{true, true, 5, "i5"}},
        {"nested", StoreList{StoreList{1, StoreList{"a", false}}, StoreList{}, "x"}},
        {"null", StoreValue{}},
    };
    return cases;
}

TEST_F(StoreTest, EveryValueTypeComesBackAsItWentInAcrossAReopen) {
    {
        LocalStore store(dir, "abcd");
        for (const auto& c : valueCases()) store.set(c.key, c.value);
        // NaN stays out of the table because it is not equal to itself, so the comparison in the
        // loop would fail even after a perfect round trip.
        store.set("nan", std::nan(""));
        ASSERT_TRUE(store.flush());
    }
    LocalStore reopened(dir, "abcd");
    for (const auto& c : valueCases()) {
        SCOPED_TRACE(c.key);
        // The key is checked first because an absent key also reads as null, which would pass for
        // the stored null case.
        ASSERT_TRUE(reopened.has(c.key));
        EXPECT_EQ(reopened.get(c.key), c.value);  // same alternative, same content
    }
    EXPECT_TRUE(reopened.get("nan").isNumber());
    EXPECT_TRUE(std::isnan(reopened.get("nan").asNumber()));
    EXPECT_TRUE(reopened.get("textTrue").isText());
    EXPECT_TRUE(reopened.get("boolTrue").isBool());
    // The extra one is the NaN entry.
    EXPECT_EQ(reopened.values().size(), valueCases().size() + 1);
    EXPECT_TRUE(traces.empty());
}

TEST_F(StoreTest, AbsentKeyReadsAsAbsentNotFalse) {
    LocalStore store(dir, "abcd");
    EXPECT_FALSE(store.has("saved"));
    EXPECT_TRUE(store.get("saved").isNull());
    EXPECT_FALSE(store.get("saved").isBool());
}

TEST_F(StoreTest, RemoveAndClearAreWrittenToo) {
    {
        LocalStore store(dir, "abcd");
        store.set("a", 1);
        store.set("b", 2);
        store.remove("a");
        store.flush();
    }
    {
        LocalStore store(dir, "abcd");
        EXPECT_FALSE(store.has("a"));
        EXPECT_EQ(store.get("b"), StoreValue(2));
        store.clear();
    }  // written on destruction
    LocalStore store(dir, "abcd");
    EXPECT_TRUE(store.values().empty());
}

TEST_F(StoreTest, AtomicWriteLeavesOnlyTheStoreFile) {
    LocalStore store(dir, "abcd");
    for (int i = 1; i <= 49; ++i) store.set("inven" + std::to_string(i), StoreList{});
    ASSERT_TRUE(store.flush());
    // This second flush has to replace a file that already exists, where the first one created it.
    store.set("saved", "saved");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(filesInDir(), (std::set<std::string>{"abcd.json"}));
}

struct BadFile {
    const char* what;
    std::string bytes;
    const char* reason = "";  // what the trace gives as the cause
};

TEST_F(StoreTest, BadFileOpensEmptyAndIsKeptAside) {
    // The garbage case passes its length of 19 because it starts with a zero byte, at which a
    // plain C string would end. The last case opens 100,000 lists: a parser that recursed once per
    // bracket without a limit could run out of stack instead of reporting an error.
    const std::vector<BadFile> cases = {
        {"truncated", R"({"version":1,"values":{"saved":{"text":"sav)"},
        {"garbage", std::string("\x00\xff\xfe not json at all", 19)},
        {"empty", ""},
        {"top-level list", "[1, 2, 3]"},
        {"unwrapped value", R"({"version":1,"values":{"saved":"saved"}})"},
        {"unknown type tag", R"({"version":1,"values":{"a":{"date":"2020"}}})",
         "unknown type \"date\""},
        {"number of unknown form", R"({"version":1,"values":{"a":{"number":"twelve"}}})",
         "a number value of unknown form: \"twelve\""},
        {"bool of unknown form", R"({"version":1,"values":{"a":{"bool":1}}})",
         "a bool value of unknown form: 1"},
        {"list of unknown form", R"({"version":1,"values":{"a":{"list":{}}}})",
         "a list value of unknown form"},
        {"wrong version", R"({"version":99,"values":{}})"},
        {"values not an object", R"({"version":1,"values":[]})"},
        {"deep nesting", "{\"version\":1,\"values\":{\"a\":" + std::string(100000, '[') + "}}"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh directory for each case makes the kept copy get number 1 every time.
        fs::remove_all(dir);
        fs::create_directories(dir);
        traces.clear();
        writeFile(dir / "abcd.json", c.bytes);
        {
            LocalStore store(dir, "abcd");
            EXPECT_TRUE(store.values().empty());
            ASSERT_EQ(traces.size(), 1u);
            EXPECT_NE(traces[0].find("abcd.json.bad-1"), std::string::npos) << traces[0];
            EXPECT_NE(traces[0].find(c.reason), std::string::npos) << traces[0];
            // Without this check a missing copy would read as empty and match the case whose file
            // is empty.
            ASSERT_TRUE(fs::exists(dir / "abcd.json.bad-1"));
            EXPECT_EQ(readFile(dir / "abcd.json.bad-1"), c.bytes);
            // The store must stay usable after a bad file: this write creates a new abcd.json and
            // leaves the kept copy as it was.
            store.set("langvar", 1);
            EXPECT_TRUE(store.flush());
        }
        LocalStore again(dir, "abcd");
        EXPECT_EQ(again.get("langvar"), StoreValue(1));
        EXPECT_EQ(readFile(dir / "abcd.json.bad-1"), c.bytes);
    }
}

TEST_F(StoreTest, OpeningRemovesTempFilesOfEndedWritersOnly) {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // process.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    // Until it is waited for, an ended child remains as a zombie and its pid still counts as
    // taken.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);  // its pid now names nobody
    // The parent process stands in for a writer that is still running.
    const std::string dead = std::to_string(child), alive = std::to_string(::getppid());
    {
        LocalStore store(dir, "abcd");
        store.set("saved", "saved");
        ASSERT_TRUE(store.flush());
    }
    // These must survive the opening: the store itself, a temp file of a live process, one of
    // another store, and one whose suffix is not a pid.
    const std::set<std::string> kept = {"abcd.json", "abcd.json.tmp-" + alive,
                                        "other.json.tmp-" + dead, "abcd.json.tmp-x1"};
    for (const std::string& name : kept)
        if (name != "abcd.json") writeFile(dir / name, "half a store");
    writeFile(dir / ("abcd.json.tmp-" + dead), "half a store");
    // This process is alive too, yet a temp file under its own pid is removed. Together with the
    // ended child's file that makes the two in the trace.
    writeFile(dir / ("abcd.json.tmp-" + std::to_string(::getpid())), "half a store");
    // Drops earlier lines so that the count below covers the opening alone.
    traces.clear();
    LocalStore store(dir, "abcd");
    EXPECT_EQ(store.get("saved"), StoreValue("saved"));
    EXPECT_EQ(filesInDir(), kept);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("removed 2 temp"), std::string::npos) << traces[0];
}

TEST_F(StoreTest, SecondBadFileIsKeptBesideTheFirst) {
    writeFile(dir / "abcd.json", "first");
    { LocalStore store(dir, "abcd"); }
    // The first bad file was renamed to number 1, so this one has to take the next free number
    // instead of overwriting it.
    writeFile(dir / "abcd.json", "second");
    { LocalStore store(dir, "abcd"); }
    EXPECT_EQ(readFile(dir / "abcd.json.bad-1"), "first");
    EXPECT_EQ(readFile(dir / "abcd.json.bad-2"), "second");
}

TEST_F(StoreTest, UnwritableDirectoryTracesOnceAndTheGameGoesOn) {
    // A regular file stands where a folder is needed, so creating the path below it fails even for
    // a user whom permission bits would not stop.
    writeFile(dir / "notAFolder", "x");
    LocalStore store(dir / "notAFolder" / "tarnwick", "abcd");
    store.set("timeCount", 1);
    EXPECT_FALSE(store.flush());
    store.set("timeCount", 2);
    EXPECT_FALSE(store.flush());
    // Both flushes report failure to the caller, but the trace appears once; otherwise a store
    // written each frame would flood the log. The values stay readable from memory.
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("cannot write"), std::string::npos) << traces[0];
    EXPECT_EQ(store.get("timeCount"), StoreValue(2));
}

TEST_F(StoreTest, StoreNameCannotLeaveItsFolder) {
    LocalStore store(dir, "../escape");
    store.set("a", true);
    store.flush();
    EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.json"));
    // Whatever name the store settles on, its file must sit directly in the given folder.
    EXPECT_EQ(store.file().parent_path(), dir);
}

TEST_F(StoreTest, RuntimeSharesOneStorePerNameAndWritesItEachFrame) {
    rt::Settings settings;
    settings.storeDir = dir;
    rt::Runtime runtime{settings};
    auto store = rt::localStore("abcd");
    // Both calls must return the same object; two stores on one file would overwrite each other's
    // changes.
    EXPECT_EQ(store, runtime.store("abcd"));
    store->set("saved", "saved");
    EXPECT_FALSE(fs::exists(dir / "abcd.json"));
    runtime.frame();
    EXPECT_FALSE(store->dirty());
    // A separate store reads the file from disk, so this does not merely see the shared object's
    // memory.
    EXPECT_EQ(LocalStore(dir, "abcd").get("saved"), StoreValue("saved"));
}

}  // namespace
