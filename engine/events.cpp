#include "engine/events.hpp"

namespace engine {

void EventBus::on(const std::string& name, std::function<void()> handler, LifeToken owner) {
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner.alive(); });
    listeners_.push_back({name, std::move(handler), std::move(owner)});
}

void EventBus::dispatch(const std::string& name) {
    // A handler may add listeners or end owners: those registered now run, while their owner
    // is still there. Copies, since a handler may add to the list.
    std::vector<Listener> heard;
    for (const auto& l : listeners_) {
        if (l.name == name) heard.push_back(l);
    }
    for (const Listener& l : heard) {
        if (l.owner.alive()) l.handler();
    }
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner.alive(); });
}

}  // namespace engine
