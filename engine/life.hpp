#pragma once
// Whether something that may have gone is still there. Its owner holds a Life; whoever must not
// outlive it holds a LifeToken, or a Watched pointer, and asks before touching it. One scheme for
// every display object and for everything started on someone's behalf: a timer, a tween, an
// event listener, a video's completion and a timeline each carry their owner's token (a scene's,
// the briefcase's) and never run once it has gone.

#include <memory>

namespace engine {

class LifeToken {
  public:
    LifeToken() = default;  // never alive
    bool alive() const { return !flag_.expired(); }

  private:
    friend class Life;
    explicit LifeToken(std::weak_ptr<const bool> flag) : flag_(std::move(flag)) {}
    std::weak_ptr<const bool> flag_;
};

class Life {
  public:
    Life() = default;
    Life(const Life&) = delete;
    Life& operator=(const Life&) = delete;

    LifeToken token() const { return LifeToken(flag_); }
    // Ends it before the owner goes: every token says so from now on.
    void end() { flag_.reset(); }
    // Ends every token given so far and lives on afresh: for an owner that starts over (the
    // briefcase's strip, each time it closes).
    void renew() { flag_ = std::make_shared<const bool>(true); }

  private:
    std::shared_ptr<const bool> flag_ = std::make_shared<const bool>(true);
};

// A pointer to an object with a lifeToken() that reads null once the object has gone.
template <class T>
class Watched {
  public:
    Watched() = default;
    explicit Watched(T& object) : object_(&object), life_(object.lifeToken()) {}
    T* get() const { return life_.alive() ? object_ : nullptr; }

  private:
    T* object_ = nullptr;
    LifeToken life_;
};

}  // namespace engine
