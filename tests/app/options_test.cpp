// The command line of `tarnwick`: defaults, each option, and the errors that end with code 2.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "options.h"

namespace fs = std::filesystem;

namespace {

class OptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("tarnwick-options-" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by a crashed run could otherwise leak its
        // contents into this test.
        fs::remove_all(root);
        fs::create_directories(root / "bin" / "Publish");
        fs::create_directories(root / "other");
        // The environment is filled by hand, so the results do not depend on the variables or home
        // folder of the machine running the tests.
        env.executableDir = root / "bin";
        env.xdgDataHome = (root / "data").string();
        env.home = (root / "home").string();
    }
    void TearDown() override { fs::remove_all(root); }

    tarnwick::ParsedOptions parse(std::vector<std::string> args) {
        return tarnwick::parseOptions(args, env);
    }

    fs::path root;
    tarnwick::Environment env;
};

TEST_F(OptionsTest, DefaultsArePublishBesideTheProgramAndTheUsersDataFolder) {
    const auto p = parse({});
    ASSERT_FALSE(p.exitCode) << p.message;
    EXPECT_EQ(p.options.publishDir, root / "bin" / "Publish");
    EXPECT_EQ(p.options.storeDir, root / "data" / "tarnwick");
    EXPECT_FALSE(p.options.windowed);
    EXPECT_FALSE(p.options.muted);
    EXPECT_EQ(p.options.frames, 0);
}

TEST_F(OptionsTest, StoreFallsBackToHomeWithoutAnAbsoluteXdgDataHome) {
    // An empty value counts as unset, and the XDG rules say a relative path must be ignored, so
    // both lead to the same folder under home.
    for (const std::string xdg : {"", "relative/data"}) {
        env.xdgDataHome = xdg;
        const auto p = parse({});
        ASSERT_FALSE(p.exitCode) << p.message;
        EXPECT_EQ(p.options.storeDir, root / "home" / ".local" / "share" / "tarnwick") << xdg;
    }
}

TEST_F(OptionsTest, EachOption) {
    const fs::path other = root / "other";
    auto p = parse({"--window", "--mute", "--frames", "90", "--publish", other.string(),
                    "--store-dir", (root / "saves").string()});
    ASSERT_FALSE(p.exitCode) << p.message;
    EXPECT_TRUE(p.options.windowed);
    EXPECT_TRUE(p.options.muted);
    EXPECT_EQ(p.options.frames, 90);
    EXPECT_EQ(p.options.publishDir, other);
    EXPECT_EQ(p.options.storeDir, root / "saves");

    p = parse({"--window"});
    EXPECT_TRUE(p.options.windowed);
    EXPECT_FALSE(p.options.muted);
}

TEST_F(OptionsTest, RelativeFoldersAreMadeAbsolute) {
    // The current folder belongs to the whole process. It is restored before the first assertion,
    // because a failing ASSERT returns at once and would leave later tests inside a folder that
    // TearDown removes.
    const fs::path saved = fs::current_path();
    fs::current_path(root);
    const auto p = parse({"--publish", "other", "--store-dir", "saves"});
    fs::current_path(saved);
    ASSERT_FALSE(p.exitCode) << p.message;
    EXPECT_EQ(p.options.publishDir, root / "other");
    EXPECT_EQ(p.options.storeDir, root / "saves");
}

TEST_F(OptionsTest, HelpEndsWithCodeZeroAndTheUsage) {
    // `--bogus` alone ends with code 2; here the `--help` before it decides the outcome.
    const auto p = parse({"--window", "--help", "--bogus"});
    // This asks whether an exit code is present, not whether it is non-zero: a present 0 passes,
    // and the value is checked by the dereference below.
    ASSERT_TRUE(p.exitCode);
    EXPECT_EQ(*p.exitCode, 0);
    EXPECT_NE(p.message.find("--publish DIR"), std::string::npos);
    EXPECT_NE(p.message.find("--store-dir DIR"), std::string::npos);
}

struct BadCase {
    std::vector<std::string> args;
    // Text that must occur somewhere in the message, so that it names the argument at fault.
    std::string mentions;
};

// OptionsTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class BadOptions : public OptionsTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadOptions, EndWithCodeTwoAndOneClearLine) {
    const auto p = parse(GetParam().args);
    ASSERT_TRUE(p.exitCode);
    EXPECT_EQ(*p.exitCode, 2);
    // With a start position of 0, rfind can match at the very beginning and nowhere else, so this
    // is a "starts with" test.
    EXPECT_EQ(p.message.rfind("tarnwick: ", 0), 0u) << p.message;
    // The message carries no line end of its own; the program's output on stderr does end with
    // one.
    EXPECT_EQ(p.message.find('\n'), std::string::npos) << p.message;
    EXPECT_NE(p.message.find(GetParam().mentions), std::string::npos) << p.message;
}

// An option given last without its value is reported by its own name, a bad value in quotes. "9x"
// must be refused whole and not read as 9.
INSTANTIATE_TEST_SUITE_P(
    Table, BadOptions,
    ::testing::Values(BadCase{{"--bogus"}, "unknown option '--bogus'"},
                      BadCase{{"--window", "extra"}, "unknown option 'extra'"},
                      BadCase{{"--frames"}, "--frames"}, BadCase{{"--frames", "0"}, "'0'"},
                      BadCase{{"--frames", "-3"}, "'-3'"}, BadCase{{"--frames", "9x"}, "'9x'"},
                      BadCase{{"--publish"}, "--publish"}, BadCase{{"--store-dir"}, "--store-dir"},
                      BadCase{{"--publish", "/nonexistent/tarnwick/Publish"},
                              "/nonexistent/tarnwick/Publish"}));

TEST_F(OptionsTest, MissingPublishBesideTheProgramEndsWithCodeTwo) {
    // Takes away the folder SetUp made, so the default itself is missing rather than one given
    // with `--publish`.
    fs::remove_all(root / "bin" / "Publish");
    const auto p = parse({});
    ASSERT_TRUE(p.exitCode);
    EXPECT_EQ(*p.exitCode, 2);
    EXPECT_NE(p.message.find((root / "bin" / "Publish").string()), std::string::npos) << p.message;
}

TEST(Environment, FindsTheRunningProgramsFolder) {
    const auto env = tarnwick::Environment::current();
    EXPECT_TRUE(fs::is_directory(env.executableDir));
    // The running program is this test binary, so its own file name must be found in the folder
    // reported.
    EXPECT_TRUE(fs::exists(env.executableDir / "app_tests"));
}

}  // namespace
