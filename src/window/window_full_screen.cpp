// Full screen, toggled by Alt+Enter. Where a window manager makes windows
// full screen, SDL asks it to (SDL's desktop full screen: the window takes
// its display's size, without a frame). On X11 there may be no window
// manager at all (a bare X server, a kiosk, Xvfb), or one that does not know
// the request: then nobody acts on it and the window keeps its size, but SDL
// takes it for the display's, and every presenter draws the picture for a
// window that is not there, off centre and cut until the next resize.
//
// So on X11 the window manager's own word decides (the EWMH properties of
// the root window: _NET_SUPPORTING_WM_CHECK names the manager's window,
// which names itself back while the manager runs, and _NET_SUPPORTED lists
// _NET_WM_STATE_FULLSCREEN). Without that word the window is moved and sized
// to cover its display, which the X server does at once where no manager
// stands between, and the second Alt+Enter puts it back where it was. Either
// way SDL's idea of the window's size stays its real size, which the
// presenters fit the picture to.
#include "window/window_full_screen.h"

#include <SDL.h>

#include "window/window_state.h"

#if GALILEAN_WINDOW_X11
#include <SDL_syswm.h>  // after our headers: it brings Xlib and its macros (None, Bool, Status)
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif
#endif

namespace galilean::backend {
namespace {

bool coversDisplay = false;  // the window was made to cover its display, as no manager did it
SDL_Rect windowed{};         // its place and size before that

#if GALILEAN_WINDOW_X11 && defined(SDL_VIDEO_DRIVER_X11)

constexpr long kMaxSupported = 1024;  // atoms of _NET_SUPPORTED read (managers list a hundred or so)

int ignoreError(Display*, XErrorEvent*) { return 0; }

// A property of `window` of the given type and 32-bit format: its items
// (which Xlib hands over as longs), or null. XFree the result.
unsigned long* longsProperty(Display* display, ::Window window, Atom property, Atom type, long most,
                             unsigned long& count) {
  Atom gotType = 0;
  int format = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  count = 0;
  if (XGetWindowProperty(display, window, property, 0, most, False, type, &gotType, &format, &count, &after, &data) !=
      Success) {
    return nullptr;
  }
  if (gotType != type || format != 32 || data == nullptr) {
    if (data != nullptr) XFree(data);
    count = 0;
    return nullptr;
  }
  return reinterpret_cast<unsigned long*>(data);
}

// The window that a WINDOW property of `window` names, or 0.
::Window namedWindow(Display* display, ::Window window, Atom property) {
  unsigned long count = 0;
  unsigned long* items = longsProperty(display, window, property, XA_WINDOW, 1, count);
  const ::Window named = items != nullptr && count == 1 ? static_cast<::Window>(items[0]) : 0;
  if (items != nullptr) XFree(items);
  return named;
}

// Whether a running window manager says that it makes windows full screen.
bool managerMakesFullScreen(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  const ::Window root = DefaultRootWindow(display);
  // A manager that ended may leave its window's number behind: asking that
  // window then gives an X error, which means no manager, not the end of the
  // program (the default handler's answer to any error).
  XSync(display, False);
  const XErrorHandler previous = XSetErrorHandler(ignoreError);
  const ::Window manager = namedWindow(display, root, check);
  const bool running = manager != 0 && namedWindow(display, manager, check) == manager;
  XSync(display, False);
  XSetErrorHandler(previous);
  if (!running) return false;
  unsigned long count = 0;
  unsigned long* atoms = longsProperty(display, root, supported, XA_ATOM, kMaxSupported, count);
  bool listed = false;
  for (unsigned long i = 0; i < count; ++i) listed = listed || atoms[i] == fullScreen;
  if (atoms != nullptr) XFree(atoms);
  return listed;
}

// Whether SDL's full screen will happen: everywhere but on an X display
// whose window manager does not make windows full screen.
bool sdlFullScreenHappens() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(windowState.window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  return managerMakesFullScreen(info.info.x11.display);
}

#else  // built without Xlib: SDL's full screen is all there is

bool sdlFullScreenHappens() { return true; }

#endif

// The window over the whole of its display, its place kept for the way back.
void coverDisplay() {
  SDL_Window* window = windowState.window;
  const int display = SDL_GetWindowDisplayIndex(window);
  SDL_Rect bounds{};
  if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return;
  SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
  SDL_GetWindowSize(window, &windowed.w, &windowed.h);
  SDL_SetWindowPosition(window, bounds.x, bounds.y);
  SDL_SetWindowSize(window, bounds.w, bounds.h);
  SDL_RaiseWindow(window);
  coversDisplay = true;
}

}  // namespace

void toggleFullScreen() {
  SDL_Window* window = windowState.window;
  if (window == nullptr) return;
  if (coversDisplay) {
    SDL_SetWindowSize(window, windowed.w, windowed.h);
    SDL_SetWindowPosition(window, windowed.x, windowed.y);
    coversDisplay = false;
    return;
  }
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (full || sdlFullScreenHappens()) {
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  coverDisplay();
}

void forgetFullScreen() { coversDisplay = false; }

}  // namespace galilean::backend
