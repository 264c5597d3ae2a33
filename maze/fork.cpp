#include "maze/fork.hpp"

#include "maze/names.hpp"

namespace maze {

bool Fork::actsAt(double, double) const {
    return true;
}

std::vector<engine::Rect> Fork::activeAreas() const {
    return {areaOf(rooms::kWholeStage)};
}

bool Fork::touched(const engine::TouchEvent&) {
    act({{shell::Op::FadeOutText},
         {shell::Op::ShutInventory},
         {shell::Op::FootStep},
         {shell::Op::ShutInventory}});
    if (engine().random().random(0, 100) > kGoodGuessAbove) {
        go(kMazeB);
        return true;
    }
    store::Store& store = services.store;
    const bool lostBefore = store.findVariable(kGuessedPoorly);
    if (fork_.poorGuess == PoorGuess::DeadEnd ||
        (fork_.poorGuess == PoorGuess::DetourOnce && lostBefore)) {
        go(kDeadEnd);
        return true;
    }
    store.addVariable(kGuessedPoorly);
    store.addVariable(fork_.variable);
    go(kDetour);
    return true;
}

rooms::Extra extraOf(const ForkRow& row) {
    switch (row.poorGuess) {
        case PoorGuess::Detour:
            return {.targets = {kMazeB, kDetour}};
        case PoorGuess::DetourOnce:
            return {.targets = {kMazeB, kDeadEnd, kDetour}};
        case PoorGuess::DeadEnd:
            return {.targets = {kMazeB, kDeadEnd}};
    }
    return {};
}

}  // namespace maze
