/*
 * Opens libraries with dlopen, keeps their handles in opening order, and looks a symbol up by
 * asking each handle in turn.
 */
#include "engine/sdl/shared_libraries.hpp"

#include <dlfcn.h>

namespace engine::sdl {

SharedLibraries::~SharedLibraries() {
    // The last opened is closed first; one opened with RTLD_NODELETE stays mapped even so.
    for (auto it = handles_.rbegin(); it != handles_.rend(); ++it) dlclose(*it);
}

bool SharedLibraries::open(const std::vector<std::string>& files, Unmap unmap, std::string& error) {
    const int keep = unmap == Unmap::Never ? RTLD_NODELETE : 0;
    for (const std::string& file : files) {
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | keep);
        if (handle == nullptr) {
            const char* why = dlerror();
            error = why != nullptr ? why : "cannot open " + file;
            // Libraries opened before the failing one stay in handles_ until destruction.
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
