/*
 * Turns a touch into a random draw, and the draw into the next scene. extraOf() declares the
 * scenes and variables that guess() uses, so the two must change together.
 */
#include "maze/fork.hpp"

#include "maze/names.hpp"

namespace maze {

// The row is kept by reference and must outlive the scene.
Fork::Fork(shell::Services& services, const ForkRow& row) : Room(services, row.room), fork_(row) {
    addSpot({.act = [this] { return guess(); }, .name = kForkPlace}, rooms::Asked::BeforeTheRow);
}

bool Fork::guess() {
    act({{shell::Op::FadeOutText}, {shell::Op::ShutInventory}, {shell::Op::FootStep}});
    if (engine().random().random(0, 100) > kGoodGuessAbove) {
        go(kMazeB);
        return true;
    }
    // The detour of any fork sets this, so a DetourOnce fork can lead to the dead end on its very
    // first visit.
    const bool lostBefore = recorded(kGuessedPoorly);
    if (fork_.poorGuess == PoorGuess::DeadEnd ||
        (fork_.poorGuess == PoorGuess::DetourOnce && lostBefore)) {
        go(kDeadEnd);
        return true;
    }
    record(kGuessedPoorly);
    record(fork_.variable);
    go(kDetour);
    return true;
}

rooms::Extra extraOf(const ForkRow& row) {
    // The way into the detour records the poor guess and the fork's own variable.
    const shell::Uses detour{.reads = {kGuessedPoorly}, .writes = {kGuessedPoorly, row.variable}};
    switch (row.poorGuess) {
        case PoorGuess::Detour:
            return {.targets = {kMazeB, kDetour}, .uses = detour, .places = {kForkPlace}};
        case PoorGuess::DetourOnce:
            return {.targets = {kMazeB, kDeadEnd, kDetour}, .uses = detour, .places = {kForkPlace}};
        // The read is declared here too, because guess() looks the variable up before it tests the
        // kind of fork.
        case PoorGuess::DeadEnd:
            return {.targets = {kMazeB, kDeadEnd},
                    .uses = {.reads = {kGuessedPoorly}},
                    .places = {kForkPlace}};
    }
    return {};
}

}  // namespace maze
