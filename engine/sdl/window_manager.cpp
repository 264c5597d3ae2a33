/*
 * Asks the X server whether a window manager is running, through the property that such managers
 * leave on the root window. Where the window is not on X, or SDL cannot tell, the answer is true.
 */
#include "engine/sdl/window_manager.hpp"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace engine::sdl {

bool hasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return true;
    Display* display = info.info.x11.display;
    // A window manager that follows the desktop conventions names its own window on the root.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    // The atom is looked up without being created, so its absence means no program has named it on
    // this server.
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* value = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &items, &left, &value);
    if (value != nullptr) XFree(value);
    return status == Success && type == XA_WINDOW && items == 1;
#else
    (void)window;
    return true;
#endif
}

}  // namespace engine::sdl
