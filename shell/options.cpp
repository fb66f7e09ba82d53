// Command-line settings of `tarnwick` and their defaults.
#include "options.h"

#include <charconv>
#include <cstdlib>
#include <system_error>

namespace tarnwick {

namespace fs = std::filesystem;

namespace {

// The message becomes, for instance, "tarnwick: --ads needs none or local (see --help)", without a
// newline. The options in the result are plain defaults and not meant for use.
ParsedOptions fail(std::string message) {
    ParsedOptions p;
    p.exitCode = 2;
    p.message = "tarnwick: " + std::move(message) + " (see --help)";
    return p;
}

fs::path defaultStoreDir(const Environment& env) {
    // Only an absolute $XDG_DATA_HOME counts; a relative one is ignored as the standard says.
    if (!env.xdgDataHome.empty() && fs::path(env.xdgDataHome).is_absolute())
        return fs::path(env.xdgDataHome) / "tarnwick";
    // With HOME set to /home/me this gives /home/me/.local/share/tarnwick.
    if (!env.home.empty()) return fs::path(env.home) / ".local" / "share" / "tarnwick";
    // Neither variable helps, so the folder stays empty unless --store-dir names one.
    return {};
}

}  // namespace

Environment Environment::current() {
    Environment env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the current folder stands in for the program's own.
    env.executableDir = ec ? fs::current_path(ec) : exe.parent_path();
    // getenv gives null for an unset variable, which must not be assigned to a string.
    if (const char* v = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = v;
    if (const char* v = std::getenv("HOME")) env.home = v;
    return env;
}

std::string usage() {
    return "Usage: tarnwick [options]\n"
           "  --publish DIR    the game's Publish folder (default: Publish beside the program)\n"
           "  --store-dir DIR  where saved games are kept (default: $XDG_DATA_HOME/tarnwick)\n"
           "  --window         a resizable window instead of full screen\n"
           "  --mute           no sound\n"
           "  --frames N       run N frames, then quit\n"
           "  --ads MODE       adverts: none (default) or local (a stand-in)\n"
           "  --ad-publisher ID     publisher account: pub- and 16 digits\n"
           "  --ad-banner ID        banner ad unit: ca-app-pub-, 16 digits, /, 10 digits\n"
           "  --ad-interstitial ID  interstitial ad unit, of the same form\n"
           "  --help           this text\n";
}

// Reads the arguments from left to right. A repeated option overrides the earlier one, and the
// first error or --help ends the reading, so whatever follows it is not looked at.
ParsedOptions parseOptions(const std::vector<std::string>& args, const Environment& env) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    o.publishDir = env.executableDir / "Publish";
    o.storeDir = defaultStoreDir(env);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help" || arg == "-h") {
            parsed.exitCode = 0;
            parsed.message = usage();
            return parsed;
        } else if (arg == "--window") {
            o.windowed = true;
        } else if (arg == "--mute") {
            o.muted = true;
        } else if (arg == "--publish" || arg == "--store-dir") {
            if (!hasValue || args[i + 1].empty()) return fail(arg + " needs a folder");
            (arg == "--publish" ? o.publishDir : o.storeDir) = args[++i];
        } else if (arg == "--ads") {
            if (!hasValue || (args[i + 1] != "none" && args[i + 1] != "local"))
                return fail("--ads needs none or local");
            o.ads = args[++i];
        } else if (arg == "--ad-publisher" || arg == "--ad-banner" || arg == "--ad-interstitial") {
            // Only emptiness is refused here; the form of an identifier is checked later by the
            // advertising service in use.
            if (!hasValue || args[i + 1].empty()) return fail(arg + " needs an identifier");
            (arg == "--ad-publisher" ? o.adPublisherId
             : arg == "--ad-banner"  ? o.adBannerUnitId
                                     : o.adInterstitialUnitId) = args[++i];
        } else if (arg == "--frames") {
            if (!hasValue) return fail("--frames needs a number");
            const std::string& v = args[++i];
            long n = 0;
            // The whole text must be used up: "12x" stops at the x and is refused, as are an empty
            // value and one too large for long. Zero is refused too, because in Options it means
            // no limit.
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || end != v.data() + v.size() || n <= 0)
                return fail("--frames needs a positive number, not '" + v + "'");
            o.frames = n;
        } else {
            return fail("unknown option '" + arg + "'");
        }
    }
    std::error_code ec;
    // Relative folders are tied to the current folder now, so a later change of it does not move
    // them. An empty store folder stays empty, and a path that cannot be resolved is kept as
    // given.
    for (fs::path* dir : {&o.publishDir, &o.storeDir}) {
        fs::path absolute = dir->empty() ? fs::path() : fs::absolute(*dir, ec);
        if (!absolute.empty()) *dir = absolute;
    }
    // Done after the loop, so --help works without a Publish folder. The store folder is not
    // checked.
    if (!fs::is_directory(o.publishDir, ec))
        return fail("no Publish folder at " + o.publishDir.string());
    return parsed;
}

}  // namespace tarnwick
