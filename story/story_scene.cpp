/*
 * Filters a row's extras by moment, either to perform them or only to look for one.
 */
#include "story/story_scene.hpp"

#include <algorithm>

namespace story {

void StoryScene::run(const std::vector<Action>& extras, Moment when) {
    for (const Action& action : extras) {
        if (action.when == when) act({action.op, action.arg});
    }
}

// Moment and op must match in the same action; an empty list answers false.
bool StoryScene::places(const std::vector<Action>& extras, Moment when, Op op) {
    return std::any_of(extras.begin(), extras.end(),
                       [&](const Action& a) { return a.when == when && a.op == op; });
}

}  // namespace story
