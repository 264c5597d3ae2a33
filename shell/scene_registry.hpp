#pragma once
// Every scene of the game registers here under its name, with what it declares: the scenes it
// can go to and the assets it uses, which the lint checks.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/director.hpp"

namespace shell {

struct SceneInfo {
    std::string name;
    std::string kind;                  // "slide", "cut-scene", "menu", ...
    std::vector<std::string> targets;  // scenes it can go to
    std::vector<std::string> assets;   // asset files it uses, relative to the assets folder
    // Every way into it in play leaves the briefcase hidden, so a visit resumed there hides it
    // too (see shell/resumed_briefcase.hpp).
    bool briefcaseHidden = false;
};

class SceneRegistry {
  public:
    explicit SceneRegistry(engine::Director& director) : director_(director) {}

    void add(SceneInfo info, engine::SceneFactory factory);
    const std::vector<SceneInfo>& scenes() const { return scenes_; }
    const SceneInfo* find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }

    // A go-to from a registered scene to a target it did not declare is a fault: a warning in
    // the game, an UndeclaredGoTo thrown where faults must stop the run (tests, robot scripts).
    void setStrict(bool strict) { strict_ = strict; }
    void checkGoTo(const std::string& from, const std::string& to,
                   const engine::Console& console) const;

  private:
    engine::Director& director_;
    std::vector<SceneInfo> scenes_;
    bool strict_ = false;
};

struct UndeclaredGoTo : std::logic_error {
    using std::logic_error::logic_error;
};

}  // namespace shell
