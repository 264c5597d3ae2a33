#pragma once
// A developer's command of the `quarn` program that a scene module offers (`--dump-slides`):
// the shell lists it in --help, recognises its option and runs it instead of the game.

#include <functional>
#include <ostream>
#include <string>

namespace shell {

struct ExtraCommand {
    std::string option;  // "--dump-slides"
    std::string help;    // one line for --help
    // Writes its output to `out` and answers the program's exit code.
    std::function<int(std::ostream& out)> run;
};

}  // namespace shell
