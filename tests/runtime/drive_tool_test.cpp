// tools/tarnwick-drive end to end: a script on standard input, one result a line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// Runs the built command-line program through a shell, feeds it a script on standard input and
// checks its exit status and printed text. drive() writes the script, starts the process and reads
// the output to its end before closing the pipe. The tests then search that output for fragments,
// and the first also opens the picture its script asked for.
struct DriveRun {
    int status;
    std::string out;
};

DriveRun drive(const std::string& script) {
    // ctest runs tests in parallel processes: each gets its own script file.
    std::string scriptFile =
        ::testing::TempDir() + "drive-script-" + std::to_string(getpid()) + ".txt";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the shell opens it.
    std::ofstream(scriptFile) << script;
    std::string cmd = std::string(TARNWICK_BUILD_DIR) + "/tarnwick-drive --publish " +
                      TARNWICK_TEST_PUBLISH + " --module fixture_module.pak < " + scriptFile;
    DriveRun run{0, {}};
    FILE* p = popen(cmd.c_str(), "r");
    // A line longer than 511 characters arrives in several pieces, which the loop joins again.
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) run.out += buf.data();
    // Waits for the process to end. The value is a wait status, not the bare exit code, but 0
    // still means a normal exit with code 0.
    run.status = pclose(p);
    return run;
}

}  // namespace

TEST(DriveTool, PlaysAScriptAndReportsEachResult) {
    std::string png = ::testing::TempDir() + "drive-shot-" + std::to_string(getpid()) + ".png";
    DriveRun r = drive("wait 250\nclick fixtureRoot\nlabel\ntree\nsnapshot " + png + "\nstore\n");
    EXPECT_EQ(r.status, 0) << r.out;
    // One search over three results also checks their order, and that the label is empty at this
    // point.
    EXPECT_NE(r.out.find("ok wait\nok click\nlabel \n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ticks text=\"up"), std::string::npos) << "the click reached the module";
    EXPECT_NE(r.out.find("ok snapshot"), std::string::npos);
    std::ifstream shot(png, std::ios::binary);
    std::string magic(4, '\0');
    // A PNG file starts with the byte 0x89 and the letters PNG, so four bytes tell that a picture
    // was written.
    shot.read(magic.data(), 4);
    EXPECT_EQ(magic, "\x89PNG");
}

TEST(DriveTool, FailsOnAnUnknownCommandOrAClickThatCannotLand) {
    for (const char* script : {"dance\n", "click nowhere.at.all\n", "click fixtureRoot.loads\n"}) {
        DriveRun r = drive(script);
        EXPECT_NE(r.status, 0) << script;
        EXPECT_NE(r.out.find("error: "), std::string::npos) << r.out;
    }
}
