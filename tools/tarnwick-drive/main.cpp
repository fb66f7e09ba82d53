// tarnwick-drive: plays the game headless, one command a line on standard input.
//   tarnwick-drive [--publish DIR] [--module FILE.pak]
// Without --module it starts the shell, as the game does. Sound is silent and the store is a
// temporary folder. Exits non-zero on an unknown command or an input that cannot land.
#include <iostream>
#include <string>

#include "commands.h"
#ifdef TARNWICK_DRIVE_HAS_SHELL
#include "shell_root.h"
#endif

namespace {
const char* kUsage =
    "usage: tarnwick-drive [--publish DIR] [--module FILE.pak]\n"
    "commands: click PATH | click X Y | drag FROM TO (paths or X,Y) | drag X1 Y1 X2 Y2 |\n"
    "          type TEXT | wait MS | frames N | label | tree | snapshot FILE.png | store [NAME]"
    " | quit\n";
}

int main(int argc, char** argv) {
    rt::testing::DriverOptions options;
    std::string module;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--publish" && i + 1 < argc) {
            options.publishDir = argv[++i];
        } else if (a == "--module" && i + 1 < argc) {
            module = argv[++i];
        } else if (a == "--help") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "tarnwick-drive: unknown option " << a << "\n" << kUsage;
            return 2;
        }
    }
    rt::testing::Driver d(options);
    try {
        if (!module.empty()) {
            d.load(module);
        } else {
#ifdef TARNWICK_DRIVE_HAS_SHELL
            d.show(shell::makeShellRoot(shell::ShellSettings{}));
#else
            std::cerr << "tarnwick-drive: built without the shell; use --module\n";
            return 2;
#endif
        }
    } catch (const rt::testing::DriverError& e) {
        std::cerr << "tarnwick-drive: " << e.what() << "\n";
        return 1;
    }
    d.frames(1);
    std::cout << "ready\n" << std::flush;
    for (std::string line; std::getline(std::cin, line);) {
        auto outcome = drive::runCommand(d, line, std::cout);
        std::cout << std::flush;
        if (outcome == drive::Outcome::Failed) return 1;
        if (outcome == drive::Outcome::Quit) break;
    }
    return 0;
}
