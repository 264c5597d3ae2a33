/*
 * Keeps what each scene declares and measures what scenes do against it. Adding a scene hands its
 * factory to the director and stores its declaration; the checks then find that declaration by
 * name, search its lists and send a mismatch to one place, which throws or warns. The checks
 * return nothing, so a caller carries on after a warning and is stopped only by the exception. A
 * scene that was never added passes every check and cross-fades everywhere.
 */
#include "shell/core/scene_registry.hpp"

#include <algorithm>

namespace shell {

namespace {

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

struct UseWords {
    const char* verb;
    const char* thing;
};

// The two words fill the middle of checkUse's message: a Read of ianTalkA by scene S becomes
// "scene S reads variable ianTalkA, which it does not declare".
UseWords wordsOf(Use use) {
    switch (use) {
        case Use::Load:
            return {"loads", "asset"};
        case Use::Read:
            return {"reads", "variable"};
        case Use::Write:
            return {"writes", "variable"};
        case Use::Give:
            return {"gives", "item"};
        case Use::Take:
            return {"takes", "item"};
        case Use::Place:
            return {"has", "place"};
    }
    // Reached only by a value outside the enumerators. With no default in the switch, compilers
    // can warn when a new Use has no case.
    return {"uses", "thing"};
}

// Only a Read goes through covers, so a '*' at the end of a declared write, item, asset or place
// is an ordinary character. An empty place name counts as undeclared even when addPlace has stored
// one, which is how checkUse comes to report it.
bool declares(const SceneInfo& scene, Use use, const std::string& name) {
    switch (use) {
        case Use::Load:
            return contains(scene.assets, name);
        case Use::Read:
            return std::any_of(scene.uses.reads.begin(), scene.uses.reads.end(),
                               [&](const std::string& read) { return covers(read, name); });
        case Use::Write:
            return contains(scene.uses.writes, name);
        case Use::Give:
            return contains(scene.uses.gives, name);
        case Use::Take:
            return contains(scene.uses.takes, name);
        case Use::Place:
            return !name.empty() && contains(scene.places, name);
    }
    return false;
}

}  // namespace

void addOnce(std::vector<std::string>& names, const std::string& name) {
    if (!name.empty() && !contains(names, name)) names.push_back(name);
}

void addPlace(std::vector<std::string>& places, const std::string& name) {
    if (!contains(places, name)) places.push_back(name);
}

// Names already in `into` keep their position; new ones follow in the order `more` has them.
void addOnce(Uses& into, const Uses& more) {
    for (const std::string& name : more.reads) addOnce(into.reads, name);
    for (const std::string& name : more.writes) addOnce(into.writes, name);
    for (const std::string& name : more.gives) addOnce(into.gives, name);
    for (const std::string& name : more.takes) addOnce(into.takes, name);
}

// The star is dropped and the rest compared with the beginning of `name`: "pit*" covers "pit" and
// "pitA" but not "pi", which is too short to match. It also covers the name "pit*" itself, the
// form in which countRecorded asks. A lone "*" covers everything.
bool covers(const std::string& declared, const std::string& name) {
    if (!declared.empty() && declared.back() == '*')
        return name.compare(0, declared.size() - 1, declared, 0, declared.size() - 1) == 0;
    return declared == name;
}

void SceneRegistry::add(SceneInfo info, engine::SceneFactory factory) {
    // The name is read here and in the search below, so `info` may be moved from only after both.
    director_.registerScene(info.name, std::move(factory));
    // A scene registered again replaces what it declared before.
    auto same = std::find_if(scenes_.begin(), scenes_.end(),
                             [&](const SceneInfo& s) { return s.name == info.name; });
    if (same != scenes_.end()) {
        *same = std::move(info);
    } else {
        scenes_.push_back(std::move(info));
    }
}

void SceneRegistry::addBriefcaseTarget(const std::string& name) {
    addOnce(briefcaseTargets_, name);
}

// The whole message is the key in warned_, and it names the scene, so the same slip in two scenes
// warns twice. In strict mode nothing is remembered and each occurrence throws.
void SceneRegistry::fault(const std::string& what, const engine::Console& console) const {
    if (strict_) throw DeclarationFault(what);
    // A read is asked on every cursor move: each fault is said once a run.
    if (warned_.insert(what).second) console.warn(what);
}

// The two openers have separate lists: a scene's own targets do not excuse the briefcase, nor the
// other way round. The briefcase going from a scene to that same scene is a fault even when the
// scene is a briefcase target.
void SceneRegistry::checkGoTo(const std::string& from, const std::string& to,
                              const engine::Console& console, Opener by) const {
    const SceneInfo* scene = find(from);
    if (scene == nullptr) return;  // a stand-in of a test declares nothing
    if (by == Opener::Scene && contains(scene->targets, to)) return;
    if (by == Opener::Briefcase && from != to && contains(briefcaseTargets_, to)) return;
    fault(std::string(by == Opener::Briefcase ? "the briefcase over scene " : "scene ") + from +
              " goes to " + to + ", which it does not declare",
          console);
}

void SceneRegistry::checkUse(const std::string& scene, Use use, const std::string& name,
                             const engine::Console& console) const {
    const SceneInfo* info = find(scene);
    if (info == nullptr || declares(*info, use, name)) return;
    const UseWords words = wordsOf(use);
    if (use == Use::Place && name.empty()) {
        fault("scene " + scene + " has a place without a name", console);
        return;
    }
    fault("scene " + scene + " " + words.verb + " " + words.thing + " " + name +
              ", which it does not declare",
          console);
}

// Looks only at the instant list and does not ask whether `to` is a declared target; that is
// checkGoTo's part.
engine::Transition SceneRegistry::transition(const std::string& from, const std::string& to) const {
    const SceneInfo* scene = find(from);
    return scene != nullptr && contains(scene->instant, to) ? engine::Transition::Instant
                                                            : engine::Transition::CrossFade;
}

bool SceneRegistry::resumable(const std::string& scene) const {
    const SceneInfo* info = find(scene);
    return info == nullptr || info->resumable;
}

// The pointer leads into scenes_, so a later add may leave it dangling when the vector grows. Use
// it at once rather than keep it.
const SceneInfo* SceneRegistry::find(const std::string& name) const {
    auto found = std::find_if(scenes_.begin(), scenes_.end(),
                              [&](const SceneInfo& s) { return s.name == name; });
    return found == scenes_.end() ? nullptr : &*found;
}

}  // namespace shell
