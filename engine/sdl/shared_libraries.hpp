#pragma once
// System libraries opened at run time, for what the game wants only sometimes (the videos'
// codecs, the voice): the program starts without loading them, and plays on without them when
// they are missing.

#include <string>
#include <vector>

namespace engine::sdl {

class SharedLibraries {
  public:
    SharedLibraries() = default;
    ~SharedLibraries();
    SharedLibraries(const SharedLibraries&) = delete;
    SharedLibraries& operator=(const SharedLibraries&) = delete;

    // Whether the libraries go when this does, or stay mapped to the end of the program.
    enum class Unmap { OnClose, Never };

    // Opens every file named (by its soname, found where the system finds libraries); false,
    // with `error` saying which and why, when one does not open.
    bool open(const std::vector<std::string>& files, Unmap unmap, std::string& error);

    // Points `function` at the function of that name in the first library that has it; false,
    // with `error` naming it, when none has.
    template <class Function>
    bool bind(Function*& function, const char* name, std::string& error) const {
        function = reinterpret_cast<Function*>(find(name));
        if (function == nullptr) error = "no " + std::string(name) + " in " + names_;
        return function != nullptr;
    }

  private:
    void* find(const char* name) const;

    std::vector<void*> handles_;
    std::string names_;
};

}  // namespace engine::sdl
