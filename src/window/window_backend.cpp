// The window backend (SDL2), its life cycle: opening the window and choosing
// how to present on it, the hooks the console calls (open, poll, wait,
// close), the window's events, and the signals that end it. Its other jobs
// have files of their own: presenting and scaling (window_present*.cpp),
// frame pacing (window_pacing.cpp), key translation (window_keys.cpp), full
// screen (window_full_screen.cpp) and the measurement log of the measurement
// build (window_log.h).
//
// SIGINT and SIGTERM from outside end the program as a signal would, with
// status 130 or 143 (128 + the signal's number), through the cooperative
// ending, so the window still closes cleanly. The handler can only note the
// signal: while a library is blocked (an X server that does not answer, a
// file it reads without end) nothing looks at the note, so a second SIGINT
// or SIGTERM ends the process from the handler at once, with the second
// one's status. Ctrl+C typed into the window is a key and ends the program
// with status 0, as closing the window does.
#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef __linux__
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif
#include <unistd.h>  // _exit

#include "console/console.h"
#include "console/console_harness.h"
#include "console/console_backend.h"
#include "window/window_full_screen.h"
#include "window/window_keys.h"
#include "window/window_log.h"
#include "window/window_pacing.h"
#include "window/window_present.h"
#include "window/window_presenters.h"
#include "window/window_state.h"

namespace galilean::backend {
namespace {

constexpr std::uint32_t kEventSleepMs = 250;  // upper bound of one sleep on window events
constexpr int kSignalStatusBase = 128;        // a process ended by signal N reports 128 + N

volatile std::sig_atomic_t receivedSignal = 0;

// The first signal asks for the cooperative ending; the second ends the
// process here (_exit is safe in a signal handler, and both signals are
// held off while it runs, so the two cannot interleave).
void onSignal(int number) {
  if (receivedSignal != 0) _exit(kSignalStatusBase + number);
  receivedSignal = number;
}

// Our own handlers instead of SDL's, which turn both signals into a quit
// event and so into status 0.
void catchEndingSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// A signal that arrived ends the program with its conventional status.
void endOnSignal() {
  if (receivedSignal != 0) requestEnd(kSignalStatusBase + receivedSignal);
}

bool isSet(const char* text) { return text != nullptr && *text != '\0'; }

// Returns true when the window needs to be shown again.
bool handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      requestEnd(0);
      return false;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: requestEnd(0); return false;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          // The X11 presenter learns what to draw again from the X server's
          // own events; the others draw everything again.
          if (windowState.presenter != Presenter::x11) windowState.painted = false;
          return true;
        default: return false;
      }
    case SDL_SYSWMEVENT: return noteX11Event(event.syswm.msg);
    case SDL_KEYDOWN: keyDown(event.key.keysym); return false;
    case SDL_TEXTINPUT: textInput(event.text.text); return false;
    default: return false;
  }
}

bool drainEvents() {
  bool again = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) again = handle(event) || again;
  return again;
}

// Sleeps on the window's events until a keystroke is in the buffer, the
// program is ending or `until` has come (never, for Clock::time_point::max()),
// showing the framebuffer again whenever an event asks for it. A keystroke
// wakes it at once; a signal within kEventSleepMs.
void sleepOnEvents(Clock::time_point until) {
  const bool forever = until == Clock::time_point::max();
  while (!programEnding() && waitingKeys() == 0) {
    endOnSignal();
    std::int64_t sleepMs = kEventSleepMs;
    if (!forever) {
      const Clock::time_point now = Clock::now();
      if (now >= until) return;
      sleepMs = SDL_min(sleepMs, std::chrono::ceil<std::chrono::milliseconds>(until - now).count());
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(sleepMs)) == 0) continue;
    bool again = handle(event);
    again = drainEvents() || again;
    if (again) present();
  }
}

// True when the renderer draws with OpenGL on the processor (Mesa's llvmpipe
// or softpipe, as under Xvfb): then presenting without it is far cheaper.
bool rendererIsSoftwareGl() {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(windowState.renderer, &info) != 0) return false;
  if (std::strcmp(info.name, "software") == 0) return true;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (name == nullptr) return false;
  return std::strstr(name, "llvmpipe") != nullptr || std::strstr(name, "softpipe") != nullptr ||
         std::strstr(name, "Software Rasterizer") != nullptr || std::strstr(name, "swrast") != nullptr;
}

// Whether the machine has a graphics processor to draw with. On Linux a
// missing /dev/dri means OpenGL could only run on the processor, and merely
// loading it (Mesa with LLVM) would cost tens of megabytes: we do not try.
bool graphicsProcessorPresent() {
#ifdef __linux__
  DIR* devices = opendir("/dev/dri");
  if (devices == nullptr) return false;
  bool found = false;
  while (const dirent* entry = readdir(devices)) {
    if (std::strncmp(entry->d_name, "card", 4) == 0 || std::strncmp(entry->d_name, "renderD", 7) == 0) found = true;
  }
  closedir(devices);
  return found;
#else
  return true;
#endif
}

SDL_Window* createWindow(int scale) {
  return SDL_CreateWindow("Galilean", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                          kScreenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
}

// SDL's renderer with vsync, where a graphics processor draws (or where the
// user named a render driver through SDL_RENDER_DRIVER). False where there is
// none to be had, or where OpenGL turned out to run on the processor, which
// draws and scales every frame at a great cost: then the window is made again
// without the OpenGL visual.
bool openRenderer(bool userChose, int scale) {
  windowState.renderer = SDL_CreateRenderer(windowState.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (windowState.renderer != nullptr && !userChose && rendererIsSoftwareGl()) {
    SDL_DestroyRenderer(windowState.renderer);
    windowState.renderer = nullptr;
    SDL_DestroyWindow(windowState.window);
    windowState.window = createWindow(scale);
    return false;
  }
  if (windowState.renderer == nullptr && userChose) windowState.renderer = SDL_CreateRenderer(windowState.window, -1, 0);
  if (windowState.renderer == nullptr) return false;
  windowState.texture = SDL_CreateTexture(windowState.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                kScreenHeight);
  SDL_RendererInfo info{};
  windowlog::presenterChosen(SDL_GetRendererInfo(windowState.renderer, &info) == 0 ? info.name : "renderer");
  return true;
}

// The window and the cheapest way to present on it: SDL's renderer where a
// graphics processor draws; else, on X11, the X server's image requests from
// a small buffer; else SDL's window surface. The measurement build can ask for
// the X11 or the surface presenter by name (window_log.h). False when no
// window could be made.
bool createWindowAndPresenter() {
  const int scale = windowScale();
  windowState.window = createWindow(scale);
  if (windowState.window == nullptr) return false;
  const char* requested = windowlog::requestedPresenter();
  const bool userChose = isSet(SDL_GetHint(SDL_HINT_RENDER_DRIVER));
  if ((userChose || (requested == nullptr && graphicsProcessorPresent())) && openRenderer(userChose, scale)) {
    windowState.presenter = Presenter::renderer;
    return windowState.texture != nullptr;
  }
  if (windowState.window == nullptr) return false;
  // The window surface presenter serves here or as the X11 one's stand-in;
  // the surface is ours, not a hidden renderer's.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const bool surfaceAsked = requested != nullptr && std::strcmp(requested, "surface") == 0;
  windowState.presenter = !surfaceAsked && openX11Presenter() ? Presenter::x11 : Presenter::surface;
  windowlog::presenterChosen(windowState.presenter == Presenter::x11 ? "x11" : "surface");
  return true;
}

#ifdef __linux__
// A regular file that this process can open for reading. Only a regular file
// is opened to find out: opening a device can act on it (a tape rewinds).
bool readableRegularFile(const char* path) {
  struct stat status {};
  if (stat(path, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  const int file = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return false;
  ::close(file);
  return true;
}
#endif

// SDL's video start, left to itself, reaches for two services this program
// never uses, and they cost more than the rest of its start together:
// 1. Where no session bus can be found (no DBUS_SESSION_BUS_ADDRESS, no
//    $XDG_RUNTIME_DIR/bus), libdbus "autolaunches" one: it forks and runs
//    dbus-launch, which may leave a bus daemon running after we end. The
//    address "disabled:" makes the connection fail at once, as it fails
//    anyway there. Where a session bus is found, SDL keeps using it (to hold
//    off the screen saver, and for IBus).
// 2. Xlib's input method reads the locale's whole compose table, some 6000
//    dead-key and Compose sequences (10 ms and 0.7 MiB under Xvfb), yet only
//    printable ASCII is a keystroke here and the sequences make other
//    characters. Unless the user names a compose file, it gets an empty one;
//    a dead key then gives its own character (^, `, ~) at once. A named
//    compose file is handed on only when it is a regular file that opens for
//    reading: Xlib reads what it is given to the end, so /dev/zero or a pipe
//    would hold the window's start forever. Anything else gets the empty one.
void leaveOutUnusedServices() {
#ifdef __linux__
  if (!isSet(std::getenv("DBUS_SESSION_BUS_ADDRESS"))) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    char bus[4096];
    struct stat status {};
    const bool userBus = isSet(runtime) && std::snprintf(bus, sizeof bus, "%s/bus", runtime) < int(sizeof bus) &&
                         stat(bus, &status) == 0 && S_ISSOCK(status.st_mode);
    if (!userBus) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  }
  const char* compose = std::getenv("XCOMPOSEFILE");
  if (!isSet(compose) || !readableRegularFile(compose)) setenv("XCOMPOSEFILE", "/dev/null", 1);
#endif
}

// SDL fell back to a driver that draws nowhere: say which display could not
// be reached and why. The display's name is read only to name it here.
void reportNoDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!isSet(x11) && !isSet(wayland)) {
    std::fprintf(stderr, "Cannot open the window: no display (DISPLAY is not set)\n");
    return;
  }
  // Ask the window system's own driver again, for the reason it gives.
  SDL_VideoQuit();
  const bool onX11 = isSet(x11);
  const char* reason = SDL_VideoInit(onX11 ? "x11" : "wayland") != 0 ? SDL_GetError() : "";
  if (!isSet(reason)) reason = "the display does not answer";
  std::fprintf(stderr, "Cannot open the window on display %s: %s\n", onX11 ? x11 : wayland, reason);
}

}  // namespace

void open() {
  if (windowState.window != nullptr) {
    present();
    return;
  }
  windowlog::opened();
  catchEndingSignals();
  leaveOutUnusedServices();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest neighbour
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "Cannot open the window: %s\n", SDL_GetError());
    requestEnd(1);
    return;
  }
  windowState.videoStarted = true;
  // Without a display SDL falls back to drivers that draw nowhere; a window
  // there could never get a key, so say so and end.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver != nullptr && !isSet(requested) &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    reportNoDisplay();
    requestEnd(1);
    return;
  }
  if (!createWindowAndPresenter()) windowState.presenter = Presenter::none;
  if (!windowReady()) {
    std::fprintf(stderr, "Cannot open the window: %s\n", SDL_GetError());
    requestEnd(1);
    return;
  }
  SDL_SetWindowMinimumSize(windowState.window, kScreenWidth / 4, kScreenHeight / 4);
  startFromBlack();  // a new window: nothing of the picture is on it
  windowState.painted = false;
  SDL_ShowWindow(windowState.window);
  windowState.period = refreshPeriod();
  SDL_StartTextInput();
  // The first picture is the one the program has drawn when it first polls
  // or waits for a key, a moment from now: shown at once, with no black one
  // before it, and ahead of the window's first events, which SDL answers
  // with a dozen round trips to the X server.
}

// A poll paces to the display, except where no refresh can change what the
// window shows: the pause sleeps until a key, and a picture that follows the
// clock and holds (the program has looked ahead) sleeps until it changes or a
// key comes. A picture that is still settling (this present sent anything)
// is not held: the next frame may change it again.
void poll() {
  if (!windowState.videoStarted) open();  // a key asked for before the screen was set up
  endOnSignal();
  if (!windowReady()) return;
  present();
  const double hold = takePictureHold();
  const PollPurpose purpose = pollPurpose();
  const bool holding = purpose == PollPurpose::ClockFrames && hold > 0 && !windowState.presentChanged;
  if (purpose == PollPurpose::Pause || holding) {
    const Clock::time_point now = Clock::now();
    windowlog::pacedFrame(now);
    sleepOnEvents(holding ? now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(hold))
                          : Clock::time_point::max());
    restartPacing();
    return;
  }
  pace();
  if (drainEvents()) present();
}

void wait() {
  if (!windowState.videoStarted) open();
  if (!windowReady()) {
    if (!programEnding()) requestEnd(1);  // no window, so no key can ever come
    return;
  }
  present();
  sleepOnEvents(Clock::time_point::max());
  restartPacing();
}

void close() {
  if (windowState.videoStarted) windowlog::closed();
  closeX11Presenter();
  if (windowState.rgbSurface != nullptr) SDL_FreeSurface(windowState.rgbSurface);
  if (windowState.texture != nullptr) SDL_DestroyTexture(windowState.texture);
  if (windowState.renderer != nullptr) SDL_DestroyRenderer(windowState.renderer);
  if (windowState.window != nullptr) SDL_DestroyWindow(windowState.window);
  if (windowState.videoStarted) {
    SDL_StopTextInput();
    SDL_Quit();
  }
  windowState.rgbSurface = nullptr;
  windowState.texture = nullptr;
  windowState.renderer = nullptr;
  windowState.window = nullptr;
  windowState.presenter = Presenter::none;
  windowState.videoStarted = false;
  windowState.painted = false;
  windowState.blank = false;
  windowState.presentChanged = false;
  windowState.surfaceWidth = 0;
  windowState.surfaceHeight = 0;
  forgetFullScreen();
  restartPacing();
}

// resetConsole (tests only): the window stays open; the cleared framebuffer
// is shown in full at the next present.
void reset() { windowState.painted = false; }

}  // namespace galilean::backend
