#pragma once
// A synchronous bus of named events: the handlers have run when dispatch returns. A listener
// belongs to its owner and is heard no more once the owner has gone.

#include <functional>
#include <string>
#include <vector>

#include "engine/life.hpp"

namespace engine {

class EventBus {
  public:
    void on(const std::string& name, std::function<void()> handler, LifeToken owner);
    void dispatch(const std::string& name);

  private:
    struct Listener {
        std::string name;
        std::function<void()> handler;
        LifeToken owner;
    };
    std::vector<Listener> listeners_;
};

}  // namespace engine
