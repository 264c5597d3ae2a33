#include "engine/sdl/shared_libraries.hpp"

#include <dlfcn.h>

namespace engine::sdl {

SharedLibraries::~SharedLibraries() {
    for (auto it = handles_.rbegin(); it != handles_.rend(); ++it) dlclose(*it);
}

bool SharedLibraries::open(const std::vector<std::string>& files, std::string& error) {
    for (const std::string& file : files) {
        // Never unmapped: what a library keeps in its own globals stays reachable to the end,
        // as it would be had the program been linked with it (and the leak checker agrees).
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (handle == nullptr) {
            const char* why = dlerror();
            error = why != nullptr ? why : "cannot open " + file;
            return false;
        }
        handles_.push_back(handle);
        names_ += (names_.empty() ? "" : ", ") + file;
    }
    return true;
}

void* SharedLibraries::find(const char* name) const {
    for (void* handle : handles_) {
        if (void* symbol = dlsym(handle, name)) return symbol;
    }
    return nullptr;
}

}  // namespace engine::sdl
