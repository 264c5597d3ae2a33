#pragma once
// A synchronous bus of named events: the handlers have run when dispatch returns.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

class EventBus {
  public:
    ListenerId on(const std::string& name, std::function<void()> handler,
                  const void* owner = nullptr);
    void off(ListenerId id);
    void offOwnedBy(const void* owner);
    void dispatch(const std::string& name);

  private:
    struct Listener {
        ListenerId id;
        std::string name;
        std::function<void()> handler;
        const void* owner;
    };
    std::vector<Listener> listeners_;
    ListenerId next_ = 1;
};

}  // namespace engine
