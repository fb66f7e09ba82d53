// Runs the real `tarnwick` program on the offscreen video and dummy audio drivers.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string errors;
    double seconds = 0;
};

class ExecutableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        dir = fs::temp_directory_path() / ("tarnwick-exe-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The arguments are pasted into a shell command as they stand, so a caller must quote paths
    // itself. Each call overwrites stderr.txt, so read the errors from the returned struct.
    ProgramRun run(const std::string& args, const std::string& audioDriver = "dummy") {
        const fs::path exe = fs::path(TARNWICK_BUILD_DIR) / "tarnwick";
        const fs::path err = dir / "stderr.txt";
        // The variables are set for this one command and leave the test process untouched.
        // `timeout` ends a hung program after two minutes, which then shows up as a non-zero exit
        // code.
        const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=" + audioDriver +
                                    " XDG_DATA_HOME='" + (dir / "data").string() +
                                    "' timeout 120 '" + exe.string() + "' " + args +
                                    " >/dev/null 2>'" + err.string() + "'";
        const auto start = std::chrono::steady_clock::now();
        const int status = std::system(command.c_str());
        ProgramRun r;
        r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // std::system returns a wait status, not the exit code: a program ending with 2 gives 512,
        // which WEXITSTATUS turns back into 2. If the shell itself did not exit normally, -1
        // matches no expected code.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        r.errors = text.str();
        return r;
    }

    fs::path dir;
};

TEST_F(ExecutableTest, RunsNinetyFramesInAWindowAndExitsCleanly) {
    const ProgramRun r = run("--window --frames 90");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    // 90 frames at 30 a second on the real clock take three seconds.
    EXPECT_GE(r.seconds, 2.8) << "the frames did not run on the real clock";
    EXPECT_EQ(r.errors.find("Cannot"), std::string::npos) << r.errors;
    EXPECT_EQ(r.errors.find("No audio device"), std::string::npos) << r.errors;
}

TEST_F(ExecutableTest, RunsSilentlyWithoutAnAudioDevice) {
    // SDL knows no driver of this name, so opening audio fails while the program must still end
    // with code 0.
    const ProgramRun r = run("--window --frames 5", "no-such-driver");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_NE(r.errors.find("No audio device, sound is off"), std::string::npos) << r.errors;
}

TEST_F(ExecutableTest, BadOptionsExitWithCodeTwo) {
    ProgramRun r = run("--window --bogus");
    EXPECT_EQ(r.exitCode, 2);
    // The whole of stderr is compared, so one extra warning line fails this test.
    EXPECT_EQ(r.errors, "tarnwick: unknown option '--bogus' (see --help)\n");
    // SetUp creates `dir` but nothing called "missing" in it.
    r = run("--publish '" + (dir / "missing").string() + "'");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.errors.find("no Publish folder"), std::string::npos) << r.errors;
}

}  // namespace
