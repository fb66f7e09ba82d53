#pragma once
// The command line of `tarnwick`.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

struct Options {
    std::filesystem::path publishDir;
    std::filesystem::path storeDir;
    bool windowed = false;
    bool muted = false;
    long frames = 0;  // a bounded run of this many frames; 0 runs until the window closes
    // Adverts: "none" (this machine has no advertising service) or "local" (a stand-in).
    // Empty identifiers keep the shell's placeholders.
    std::string ads = "none";
    std::string adPublisherId, adBannerUnitId, adInterstitialUnitId;
};

// What the defaults are made from.
struct Environment {
    std::filesystem::path executableDir;  // the folder holding the executable
    std::string xdgDataHome;              // $XDG_DATA_HOME, maybe empty
    std::string home;                     // $HOME, maybe empty
    static Environment current();
};

struct ParsedOptions {
    Options options;
    // Set when the program ends here: 0 after --help (the text is in `message`), 2 on an error
    // (a one-line message).
    std::optional<int> exitCode;
    std::string message;
};

ParsedOptions parseOptions(const std::vector<std::string>& args, const Environment& env);

std::string usage();

}  // namespace tarnwick
