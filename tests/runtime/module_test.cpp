// Content modules: progress, completion, every failure as ioError, unloading that stops all.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <fstream>

#include "rt/store.h"
#include "rt/testing/driver.h"
#include "rt/text_field.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ModuleTest : ::testing::Test {
    rt::testing::Driver d{{.publishDir = TARNWICK_TEST_PUBLISH}};

    // A missing field yields a readable marker instead of an empty string, so a failed comparison
    // names the path. The cast gives null both for an absent object and for one that is not a text
    // field.
    std::string text(const std::string& path) {
        auto* t = dynamic_cast<TextField*>(d.find(path));
        return t ? t->text() : "<missing " + path + ">";
    }
};

}  // namespace

TEST_F(ModuleTest, LoadReportsProgressAcrossFramesThenCompletes) {
    auto loader = make<ContentLoader>();
    std::vector<double> progress;
    bool complete = false;
    loader->addEventListener(ev::progress, "p", [&](Event& e) {
        progress.push_back(e.bytesLoaded);
        EXPECT_GT(e.bytesTotal, 0);
    });
    loader->addEventListener(ev::complete, "c", [&](Event&) { complete = true; });
    // Set before load so that the module arrives in small pieces; the test needs at least three
    // progress events.
    const_cast<Settings&>(d.runtime().settings()).loadChunkBytes = 16 * 1024;
    loader->load("fixture_module.pak");
    EXPECT_FALSE(complete) << "the outcome comes on later frames";
    d.frames(200);
    ASSERT_TRUE(complete);
    ASSERT_GT(progress.size(), 2u);
    // The byte counts are running totals, so they must not fall, and the last one equals the full
    // size.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), loader->bytesTotal());
    ASSERT_NE(loader->content(), nullptr);
    loader->unloadAndStop();
}

TEST_F(ModuleTest, EveryFailureIsAnIoErrorWithAClearTrace) {
    fs::path publish = TARNWICK_TEST_PUBLISH;
    std::ofstream(publish / "not_a_library.pak") << "this is text, not code";
    // A module cut off inside its program headers, and one cut off inside its code.
    const std::string whole = readAll(publish / "fixture_module.pak");
    // In a 64-bit ELF file the header takes 64 bytes and a program header 56, so 100 bytes usually
    // end inside the first program header.
    std::ofstream(publish / "truncated_100.pak", std::ios::binary) << whole.substr(0, 100);
    std::ofstream(publish / "truncated_4k.pak", std::ios::binary) << whole.substr(0, 4096);
    struct Case {
        std::string path, reason;
    };
    std::vector<Case> cases{
        {"missing_module.pak", "no such module file"},
        {"not_a_library.pak", "not a content module"},
        {"truncated_100.pak", "truncated module"},
        {"truncated_4k.pak", "truncated module"},
        {"fixture_noentry.pak", "no entry"},
        {"fixture_wrongabi.pak", "module ABI 100 is not 1"},
        {"fixture_nocreate.pak", "no create function"},
        {"fixture_throwentry.pak", "module code threw: fixture entry refuses"},
        {"../test-publish/../CMakeCache.txt", "not inside the publish folder"},
        {"/etc/passwd", "not inside the publish folder"},
        {"", "not inside the publish folder"},
        {std::string(300, 'a') + ".pak", "path is too long"},
    };
    for (auto& c : cases) {
        // A new loader and emptied traces for each case, so what is found below belongs to this
        // path alone.
        auto loader = make<ContentLoader>();
        std::string error;
        bool complete = false;
        loader->addEventListener(ev::ioError, "e", [&](Event& e) { error = e.text; });
        loader->addEventListener(ev::complete, "c", [&](Event&) { complete = true; });
        d.clearTraces();
        loader->load(c.path);
        d.frames(5);
        EXPECT_FALSE(complete) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
        EXPECT_TRUE(d.traced("ContentLoader: ")) << c.path;
        EXPECT_EQ(loader->content(), nullptr);
    }
}

TEST_F(ModuleTest, UnloadAndStopDropsEverythingTheModuleStarted) {
    d.load("fixture_module.pak");
    // Read before unloading, because the counters are queried by this number again once the module
    // is gone.
    int domain = d.loader()->domain();
    d.advance(350);
    EXPECT_EQ(text("fixtureRoot.ticks"), "...");
    auto& rt = d.runtime();
    // These counts have to be above zero first; otherwise the zeros after unloading would prove
    // nothing.
    EXPECT_GT(rt.scheduler().pendingForDomain(domain), 0u);
    EXPECT_GT(rt.tweens().activeForDomain(domain), 0u);
    EXPECT_TRUE(d.stage().hasStageListener(ev::mouseUp, "fixtureUp"));
    EXPECT_TRUE(d.stage().hasListener(ev::mouseDown, "fixtureDown"));
    EXPECT_EQ(d.audio().playingCount(), 1);

    d.unload();
    EXPECT_EQ(rt.scheduler().pendingForDomain(domain), 0u);
    EXPECT_EQ(rt.tweens().activeForDomain(domain), 0u);
    EXPECT_FALSE(d.stage().hasStageListener(ev::mouseUp, "fixtureUp"));
    EXPECT_FALSE(d.stage().hasListener(ev::mouseDown, "fixtureDown"));
    EXPECT_EQ(d.audio().playingCount(), 0);
    EXPECT_EQ(Runtime::liveObjects(domain), 0);
    EXPECT_EQ(d.stage().numChildren(), 0);
    // Runs the clock well past the earlier 350 and then sends a click, so that a leftover timer,
    // tween or listener could show itself in the trace.
    d.advance(6000);
    d.clickAt(10, 10);  // nothing of the module may run any more
    EXPECT_FALSE(d.traced("still alive"));
}

TEST_F(ModuleTest, TwoHundredLoadsEachStartFresh) {
    for (int i = 0; i < 200; ++i) {
        d.load("fixture_module.pak");
        // A load count that survived unloading would read 2 on the second pass, so the text must
        // be 1 in each of the 200.
        ASSERT_EQ(text("fixtureRoot.loads"), "1") << "load " << i << " saw an earlier copy's state";
        d.advance(120);
        d.unload();
    }
    EXPECT_EQ(d.runtime().scheduler().pending(), 0u);
    EXPECT_EQ(d.runtime().tweens().active(), 0u);
}

TEST_F(ModuleTest, UnloadAskedFromInsideTheModulesOwnCallbacks) {
    fs::path lib = fs::path(TARNWICK_TEST_PUBLISH) / "fixture_selfquit.pak";
    auto mapped = [&] {
        // RTLD_NOLOAD gives a handle only if the library is already mapped, so the probe does not
        // load it. A successful call still adds a reference, and without dlclose the probe itself
        // would keep the library mapped.
        void* h = dlopen(lib.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (h) dlclose(h);
        return h != nullptr;
    };
    for (bool byClick : {true, false}) {
        d.load("fixture_selfquit.pak");
        int domain = d.loader()->domain();
        // The host unloads from within a call made by the module, once after a click and once as
        // time advances. The library's code is then still on the call stack, so closing it has to
        // wait, while its scheduled work must be gone at once.
        d.stage().addEventListener("quitLevel", "hostQuit", [&](Event&) { d.unload(); });
        if (byClick)
            d.click("quitRoot.btn");
        else
            d.advance(100);
        EXPECT_EQ(d.runtime().scheduler().pendingForDomain(domain), 0u) << byClick;
        d.frames(1);
        EXPECT_EQ(d.runtime().librariesAwaitingClose(), 0u) << byClick;
        EXPECT_FALSE(mapped()) << "the library is closed once nothing of it runs";
        // The stage is shared by both passes, so the listener is taken off before the second one
        // adds its own.
        d.stage().removeEventListener("quitLevel", "hostQuit");
    }
}
