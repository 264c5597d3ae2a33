#include "engine/events.hpp"

#include <algorithm>

namespace engine {

ListenerId EventBus::on(const std::string& name, std::function<void()> handler, const void* owner) {
    const ListenerId id = next_++;
    listeners_.push_back({id, name, std::move(handler), owner});
    return id;
}

void EventBus::off(ListenerId id) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.id == id; });
}

void EventBus::offOwnedBy(const void* owner) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.owner == owner; });
}

void EventBus::dispatch(const std::string& name) {
    // A handler may add or remove listeners; run those registered now, if still registered.
    std::vector<ListenerId> ids;
    for (const auto& l : listeners_) {
        if (l.name == name) ids.push_back(l.id);
    }
    for (ListenerId id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [&](const Listener& l) { return l.id == id; });
        if (it == listeners_.end()) continue;
        auto handler = it->handler;  // a copy: the handler may remove itself
        handler();
    }
}

}  // namespace engine
