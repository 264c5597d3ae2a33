#pragma once
// Every scene of the game registers here under its name, with what it declares: the scenes it
// can go to and how, whether Continue may lead back to it, the assets it loads, the saved
// variables it reads and writes and the items it gives and takes. The lint holds the whole game
// to the declarations; tests, robot scripts and the monkey hold each scene to its own.

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/director.hpp"

namespace shell {

// What a scene does to the saved game. A read may end in '*': every variable with that start
// (a count of them).
struct Uses {
    std::vector<std::string> reads = {};   // saved variables it asks about
    std::vector<std::string> writes = {};  // saved variables it records
    std::vector<std::string> gives = {};   // items it puts in the briefcase
    std::vector<std::string> takes = {};   // items it takes out of it
};

struct SceneInfo {
    std::string name;
    std::string kind;                  // "slide", "cut-scene", "menu", ...
    std::vector<std::string> targets;  // scenes it can go to
    std::vector<std::string> assets;   // asset files it uses, relative to the assets folder
    // Every way into it in play leaves the briefcase hidden, so a visit resumed there hides it
    // too (see shell/scene/resumed_briefcase.hpp).
    bool briefcaseHidden = false;
    std::vector<std::string> instant = {};  // the targets it switches to without the cross-fade
    bool resumable = true;                  // whether Continue may lead back to it
    Uses uses = {};
    // The short names of the places a touch may be taken in ("the path ahead"), which the
    // keyboard focus and the voice give them; "" stands for a place nobody named, a fault.
    std::vector<std::string> places = {};
};

// Adds `name` unless it is empty or already there, keeping the order names are declared in.
void addOnce(std::vector<std::string>& names, const std::string& name);
// Adds a place's name once, the empty one too: the lint tells of a place without a name.
void addPlace(std::vector<std::string>& places, const std::string& name);
void addOnce(Uses& into, const Uses& more);

enum class Use { Load, Read, Write, Give, Take, Place };

class SceneRegistry {
  public:
    explicit SceneRegistry(engine::Director& director) : director_(director) {}

    void add(SceneInfo info, engine::SceneFactory factory);
    // A scene the briefcase opens over whichever scene shows it (the map jigsaw from its piece):
    // declared once here for every scene but itself, since the pieces go wherever the player
    // carries them.
    void addBriefcaseTarget(const std::string& name);
    const std::vector<SceneInfo>& scenes() const { return scenes_; }
    const SceneInfo* find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }

    // A go-to, a load, a variable or an item of a registered scene outside what it declared is
    // a fault: a warning in the game, a DeclarationFault thrown where faults must stop the run
    // (tests, robot scripts, the monkey).
    void setStrict(bool strict) { strict_ = strict; }
    // Who goes: the scene itself, to one of its targets, or the briefcase over it, to one of
    // the briefcase's.
    enum class Opener { Scene, Briefcase };
    void checkGoTo(const std::string& from, const std::string& to, const engine::Console& console,
                   Opener by = Opener::Scene) const;
    void checkUse(const std::string& scene, Use use, const std::string& name,
                  const engine::Console& console) const;
    // The transition `from` declares for `to`: the cross-fade unless it declared it instant.
    engine::Transition transition(const std::string& from, const std::string& to) const;
    // Whether a resume point may name `scene`: one the game does not know is left to the
    // store's own check of known scenes.
    bool resumable(const std::string& scene) const;

  private:
    void fault(const std::string& what, const engine::Console& console) const;

    engine::Director& director_;
    std::vector<SceneInfo> scenes_;
    std::vector<std::string> briefcaseTargets_;
    bool strict_ = false;
    mutable std::set<std::string> warned_;
};

struct DeclarationFault : std::logic_error {
    using std::logic_error::logic_error;
};

// Whether a declared read covers `name`: the same name, or a start ending in '*'.
bool covers(const std::string& declared, const std::string& name);

}  // namespace shell
