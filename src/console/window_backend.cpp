// The window backend (SDL2): shows the 640x480 framebuffer of colour numbers
// in a window and turns the window system's key events into PC keystrokes.
//
// The framebuffer is the truth. Each time the program polls or waits for a
// key, the rows that changed since the last frame go through the 16-colour
// VGA palette onto the window: drawn at the largest whole multiple of 640x480
// that fits the window (a smaller 4:3 fit only when the window is smaller
// than 640x480), centred on black, with nearest-neighbour sampling so pixels
// stay crisp. With a graphics processor the rows go into a streaming texture
// that SDL's renderer scales and presents with vsync; without one (no
// /dev/dri, or OpenGL running on the processor, as under Xvfb) we widen the
// changed rows ourselves straight into the window's surface and send only
// those, which costs far less than a software renderer scaling every frame.
//
// Pacing: a poll presents and then waits for the next display refresh. With
// a display that blocks in present (vsync) the present itself is the wait.
// Where present returns at once (Xvfb, the window surface, a minimised
// window, a driver without vsync) the frame comes much sooner than one
// refresh period after the last one, and we sleep to a steady clock at the
// display's rate (60 Hz when it reports none). Measured on every frame, so it
// also follows a window that is minimised and restored.
//
// GALILEAN_WINDOW_LOG=path (off by default) writes, when the window closes,
// the count of presents, the seconds the window was open, the frames shown by
// polls and the seconds from the first to the last of them, the wall-clock
// time the first picture with anything drawn was shown, and the keystrokes
// taken, for the measurement script and the real-window test. It costs a
// counter per frame and a scan of the framebuffer until something is drawn.
#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#ifdef __linux__
#include <dirent.h>
#endif

#include "console/console.h"
#include "console/console_backend.h"

namespace galilean::backend {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultRefreshHz = 60;
constexpr int kMaxLoggedKeys = 512;           // bytes of keystrokes the log keeps
constexpr std::uint32_t kEventSleepMs = 250;  // upper bound of one sleep on window events
constexpr int kMaxBands = 32;                 // separate runs of changed rows sent per frame

struct Band {
  int first = 0;  // first row
  int last = 0;   // one past the last row
};

struct WindowState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;  // with a graphics processor; else the window surface
  SDL_Texture* texture = nullptr;
  SDL_Surface* rgbSurface = nullptr;  // rgbPicture as a surface, for SDL's scaler
  bool videoStarted = false;
  bool repaintAll = true;
  int surfaceWidth = 0;  // size of the window surface last drawn on
  int surfaceHeight = 0;
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> shown{};        // colour numbers last shown
  std::array<std::uint32_t, kScreenWidth * kScreenHeight> rgbPicture{};  // the same as 0xAARRGGBB
  std::array<Band, kMaxBands> bands{};
  Clock::duration period{};       // one display refresh
  Clock::time_point lastFrame{};  // when the last paced frame was shown
  bool havePacedFrame = false;
  // Measurement log (GALILEAN_WINDOW_LOG).
  const char* logPath = nullptr;
  long presents = 0;
  long pacedFrames = 0;  // frames shown by polls, and when the first and last were
  Clock::time_point firstPacedFrame{};
  Clock::time_point lastPacedFrame{};
  Clock::time_point openedAt{};
  bool sawDrawing = false;
  double firstDrawingUnixSeconds = 0;
  std::array<unsigned char, kMaxLoggedKeys> loggedKeys{};
  int loggedKeyCount = 0;
};

WindowState w;  // static storage: nothing of it is allocated while the program runs

double unixSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The largest whole multiple of 640x480 that fits the usable desktop, at least 1.
int windowScale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  const int scale = SDL_min(usable.w / kScreenWidth, usable.h / kScreenHeight);
  return scale < 1 ? 1 : scale;
}

Clock::duration refreshPeriod() {
  SDL_DisplayMode mode{};
  int hz = kDefaultRefreshHz;
  const int display = w.window ? SDL_GetWindowDisplayIndex(w.window) : 0;
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate >= 24 &&
      mode.refresh_rate <= 500) {
    hz = mode.refresh_rate;
  }
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
}

// Where the 640x480 picture goes in an output of width x height: a whole
// multiple when it fits, else the largest 4:3 rectangle; centred.
SDL_Rect pictureRect(int width, int height) {
  SDL_Rect r{};
  const int scale = SDL_min(width / kScreenWidth, height / kScreenHeight);
  if (scale >= 1) {
    r.w = kScreenWidth * scale;
    r.h = kScreenHeight * scale;
  } else if (width * kScreenHeight <= height * kScreenWidth) {
    r.w = width;
    r.h = width * kScreenHeight / kScreenWidth;
  } else {
    r.h = height;
    r.w = height * kScreenWidth / kScreenHeight;
  }
  r.x = (width - r.w) / 2;
  r.y = (height - r.h) / 2;
  return r;
}

bool windowReady() { return w.window != nullptr && (w.renderer != nullptr || w.rgbSurface != nullptr); }

void noteFirstDrawing() {
  if (w.logPath == nullptr || w.sawDrawing) return;
  for (const std::uint8_t p : surface().pixels) {
    if (p != 0) {
      w.sawDrawing = true;
      w.firstDrawingUnixSeconds = unixSeconds();
      return;
    }
  }
}

// Rows [first, last) of the framebuffer that differ from what was last shown,
// as bands of adjacent rows. Copies them into the shown picture and converts
// them through the palette into rgbPicture. With `everything`, one band of
// the whole screen.
int changedBands(bool everything) {
  const std::uint8_t* source = surface().pixels.data();
  int count = 0;
  int y = 0;
  while (y < kScreenHeight) {
    const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth;
    if (!everything && std::memcmp(source + at, w.shown.data() + at, kScreenWidth) == 0) {
      ++y;
      continue;
    }
    Band band{y, y + 1};
    while (band.last < kScreenHeight &&
           (everything || std::memcmp(source + static_cast<std::size_t>(band.last) * kScreenWidth,
                                      w.shown.data() + static_cast<std::size_t>(band.last) * kScreenWidth,
                                      kScreenWidth) != 0)) {
      ++band.last;
    }
    if (count == kMaxBands) {
      w.bands[kMaxBands - 1].last = band.last;  // too many: merge into the last band
    } else {
      w.bands[static_cast<std::size_t>(count++)] = band;
    }
    y = band.last;
  }
  for (int b = 0; b < count; ++b) {
    const Band band = w.bands[static_cast<std::size_t>(b)];
    const std::size_t from = static_cast<std::size_t>(band.first) * kScreenWidth;
    const std::size_t to = static_cast<std::size_t>(band.last) * kScreenWidth;
    std::memcpy(w.shown.data() + from, source + from, to - from);
    for (std::size_t i = from; i < to; ++i) w.rgbPicture[i] = 0xFF000000u | kVgaPalette[source[i] & 15];
  }
  return count;
}

// The renderer path: changed rows into the texture; the texture drawn at its
// place, on black.
void presentWithRenderer(int bands) {
  for (int b = 0; b < bands; ++b) {
    const Band band = w.bands[static_cast<std::size_t>(b)];
    const SDL_Rect rows{0, band.first, kScreenWidth, band.last - band.first};
    SDL_UpdateTexture(w.texture, &rows, w.rgbPicture.data() + static_cast<std::size_t>(band.first) * kScreenWidth,
                      kScreenWidth * 4);
  }
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(w.renderer, &width, &height) != 0) return;
  SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
  SDL_RenderClear(w.renderer);
  const SDL_Rect target = pictureRect(width, height);
  SDL_RenderCopy(w.renderer, w.texture, nullptr, &target);
  SDL_RenderPresent(w.renderer);
}

// The surface path, where no graphics processor draws for us: the changed
// rows are widened to the whole-number scale straight into the window's own
// pixels, and only those rows are sent to the display. A window smaller than
// 640x480, or one whose pixels are not 32 bits, gets the whole picture
// through SDL's scaler instead.
void presentOnSurface(int bands, bool everything) {
  SDL_Surface* target = SDL_GetWindowSurface(w.window);
  if (target == nullptr) return;
  if (target->w != w.surfaceWidth || target->h != w.surfaceHeight) {
    // A new size (also one that came without a window event): all again.
    w.surfaceWidth = target->w;
    w.surfaceHeight = target->h;
    if (!everything) bands = changedBands(true);
    everything = true;
  }
  const SDL_Rect place = pictureRect(target->w, target->h);
  const int scale = place.w / kScreenWidth;
  if (everything) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  if (scale < 1 || target->format->BytesPerPixel != 4) {
    SDL_Rect to = place;
    SDL_BlitScaled(w.rgbSurface, nullptr, target, &to);
    SDL_UpdateWindowSurface(w.window);
    return;
  }
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t c = 0; c < colours.size(); ++c) {
    const std::uint32_t rgb = kVgaPalette[c];
    colours[c] = SDL_MapRGB(target->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  std::array<SDL_Rect, kMaxBands> rects{};
  const std::uint8_t* source = w.shown.data();
  for (int b = 0; b < bands; ++b) {
    const Band band = w.bands[static_cast<std::size_t>(b)];
    for (int y = band.first; y < band.last; ++y) {
      auto* first = static_cast<unsigned char*>(target->pixels) +
                    static_cast<std::ptrdiff_t>(place.y + y * scale) * target->pitch + place.x * 4;
      auto* out = reinterpret_cast<std::uint32_t*>(first);
      const std::uint8_t* in = source + static_cast<std::size_t>(y) * kScreenWidth;
      for (int x = 0; x < kScreenWidth; ++x) {
        const std::uint32_t colour = colours[in[x] & 15];
        for (int k = 0; k < scale; ++k) *out++ = colour;
      }
      for (int k = 1; k < scale; ++k) std::memcpy(first + k * target->pitch, first, static_cast<std::size_t>(place.w) * 4);
    }
    rects[static_cast<std::size_t>(b)] = SDL_Rect{place.x, place.y + band.first * scale, place.w,
                                                 (band.last - band.first) * scale};
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (everything) {
    SDL_UpdateWindowSurface(w.window);
  } else if (bands > 0) {
    SDL_UpdateWindowSurfaceRects(w.window, rects.data(), bands);
  }
}

// Shows the framebuffer. `everything` repaints the whole window (first
// frame, exposed, resized); otherwise only rows that changed are redrawn.
void present(bool everything = false) {
  if (!windowReady()) return;
  everything = everything || w.repaintAll;
  w.repaintAll = false;
  const int bands = changedBands(everything);
  if (w.renderer != nullptr) {
    presentWithRenderer(bands);
  } else {
    presentOnSurface(bands, everything);
  }
  ++w.presents;
  noteFirstDrawing();
}

// After a present: when it did not wait for the display, sleep to the next
// tick of a steady clock at the refresh rate. A frame that comes at least
// three quarters of a period after the last was paced by the display (or by
// slow work) and needs no sleep.
void pace() {
  const Clock::time_point now = Clock::now();
  if (w.havePacedFrame && now < w.lastFrame + w.period * 3 / 4) {
    std::this_thread::sleep_until(w.lastFrame + w.period);
    w.lastFrame += w.period;
  } else {
    w.lastFrame = now;
    w.havePacedFrame = true;
  }
  if (w.pacedFrames++ == 0) w.firstPacedFrame = w.lastFrame;
  w.lastPacedFrame = w.lastFrame;
}

void take(const char* keystroke, int length) {
  if (pushKey(std::string_view(keystroke, static_cast<std::size_t>(length))) && w.logPath != nullptr) {
    for (int i = 0; i < length && w.loggedKeyCount < kMaxLoggedKeys; ++i) {
      w.loggedKeys[static_cast<std::size_t>(w.loggedKeyCount++)] = static_cast<unsigned char>(keystroke[i]);
    }
  }
}

void takeExtended(unsigned char scanCode) {
  const char keystroke[2] = {0, static_cast<char>(scanCode)};
  take(keystroke, 2);
}

// PC scan code of a function, cursor or editing key, 0 when it is none.
unsigned char extendedCode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10) {
    return static_cast<unsigned char>(keys::kF1 + (code - SDL_SCANCODE_F1));
  }
  switch (code) {
    case SDL_SCANCODE_F11: return keys::kF11;
    case SDL_SCANCODE_F12: return keys::kF12;
    case SDL_SCANCODE_HOME: return keys::kHome;
    case SDL_SCANCODE_UP: return keys::kUp;
    case SDL_SCANCODE_PAGEUP: return keys::kPageUp;
    case SDL_SCANCODE_LEFT: return keys::kLeft;
    case SDL_SCANCODE_RIGHT: return keys::kRight;
    case SDL_SCANCODE_END: return keys::kEnd;
    case SDL_SCANCODE_DOWN: return keys::kDown;
    case SDL_SCANCODE_PAGEDOWN: return keys::kPageDown;
    case SDL_SCANCODE_INSERT: return keys::kInsert;
    case SDL_SCANCODE_DELETE: return keys::kDelete;
    default: return 0;
  }
}

// The keypad with Num Lock off is the PC's second set of cursor keys; with
// Num Lock on its digits and point arrive as text.
unsigned char keypadCode(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_KP_7: return keys::kHome;
    case SDL_SCANCODE_KP_8: return keys::kUp;
    case SDL_SCANCODE_KP_9: return keys::kPageUp;
    case SDL_SCANCODE_KP_4: return keys::kLeft;
    case SDL_SCANCODE_KP_6: return keys::kRight;
    case SDL_SCANCODE_KP_1: return keys::kEnd;
    case SDL_SCANCODE_KP_2: return keys::kDown;
    case SDL_SCANCODE_KP_3: return keys::kPageDown;
    case SDL_SCANCODE_KP_0: return keys::kInsert;
    case SDL_SCANCODE_KP_PERIOD: return keys::kDelete;
    default: return 0;
  }
}

void toggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(w.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(w.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Keys that give no text: Escape, Enter, Backspace, Tab, and the two-character
// keystrokes. Text keys (including Space) arrive as SDL_TEXTINPUT instead.
void keyDown(const SDL_Keysym& key) {
  const bool alt = (key.mod & KMOD_ALT) != 0;
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
  if (enter && alt) {
    toggleFullScreen();
    return;
  }
  if (ctrl && key.sym == SDLK_c) {
    requestEnd(0);
    return;
  }
  if (enter) {
    take(&keys::kEnter, 1);
    return;
  }
  switch (key.scancode) {
    case SDL_SCANCODE_ESCAPE: take(&keys::kEscape, 1); return;
    case SDL_SCANCODE_BACKSPACE: take(&keys::kBackspace, 1); return;
    case SDL_SCANCODE_TAB: take(&keys::kTab, 1); return;
    default: break;
  }
  unsigned char code = extendedCode(key.scancode);
  if (code == 0 && (key.mod & KMOD_NUM) == 0) code = keypadCode(key.scancode);
  if (code != 0) takeExtended(code);
}

// One keystroke per printable ASCII character; other characters have no PC key.
void textInput(const char* text) {
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c >= ' ' && *c <= '~') take(c, 1);
  }
}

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
        case SDL_WINDOWEVENT_SHOWN: w.repaintAll = true; return true;
        default: return false;
      }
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

void writeLog() {
  if (w.logPath == nullptr) return;
  std::FILE* file = std::fopen(w.logPath, "w");
  if (file == nullptr) return;
  const double seconds = std::chrono::duration<double>(Clock::now() - w.openedAt).count();
  std::fprintf(file, "presents %ld\nseconds %.6f\n", w.presents, seconds);
  std::fprintf(file, "paced_frames %ld\npaced_seconds %.6f\n", w.pacedFrames,
               std::chrono::duration<double>(w.lastPacedFrame - w.firstPacedFrame).count());
  std::fprintf(file, "first_drawing_unix %.6f\n", w.sawDrawing ? w.firstDrawingUnixSeconds : 0.0);
  std::fprintf(file, "keys");
  for (int i = 0; i < w.loggedKeyCount; ++i) std::fprintf(file, " %d", w.loggedKeys[static_cast<std::size_t>(i)]);
  std::fprintf(file, "\n");
  std::fclose(file);
}


// True when the renderer draws with OpenGL on the processor (Mesa's llvmpipe
// or softpipe, as under Xvfb): then the window surface is far cheaper.
bool rendererIsSoftwareGl() {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(w.renderer, &info) != 0) return false;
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

// A renderer with vsync when a graphics processor is there (or when the user
// named a render driver through SDL_RENDER_DRIVER); otherwise a plain window
// whose surface we fill ourselves.
bool createWindowAndRenderer() {
  const int scale = windowScale();
  w.window = createWindow(scale);
  if (w.window == nullptr) return false;
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool userChose = chosen != nullptr && *chosen != '\0';
  if (userChose || graphicsProcessorPresent()) {
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (w.renderer != nullptr && !userChose && rendererIsSoftwareGl()) {
    SDL_DestroyRenderer(w.renderer);
    w.renderer = nullptr;
    SDL_DestroyWindow(w.window);  // a fresh window without the OpenGL visual
    w.window = createWindow(scale);
    if (w.window == nullptr) return false;
  } else if (w.renderer == nullptr && userChose) {
    w.renderer = SDL_CreateRenderer(w.window, -1, 0);
  }
  if (w.renderer != nullptr) {
    w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                  kScreenHeight);
    return w.texture != nullptr;
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the surface is ours, not a hidden renderer's
  return true;
}

}  // namespace

void open() {
  if (w.window != nullptr) {
    present();
    return;
  }
  w.logPath = std::getenv("GALILEAN_WINDOW_LOG");
  if (w.logPath != nullptr && *w.logPath == '\0') w.logPath = nullptr;
  w.openedAt = Clock::now();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest neighbour
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "Cannot open the window: %s\n", SDL_GetError());
    requestEnd(1);
    return;
  }
  w.videoStarted = true;
  // Without a display SDL falls back to drivers that draw nowhere; a window
  // there could never get a key, so say so and end.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver != nullptr && (requested == nullptr || *requested == '\0') &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    std::fprintf(stderr, "Cannot open the window: no display (is DISPLAY set?)\n");
    requestEnd(1);
    return;
  }
  if (createWindowAndRenderer()) {
    w.rgbSurface = SDL_CreateRGBSurfaceWithFormatFrom(w.rgbPicture.data(), kScreenWidth, kScreenHeight, 32,
                                                      kScreenWidth * 4, SDL_PIXELFORMAT_ARGB8888);
  }
  if (!windowReady()) {
    std::fprintf(stderr, "Cannot open the window: %s\n", SDL_GetError());
    requestEnd(1);
    return;
  }
  SDL_SetWindowMinimumSize(w.window, kScreenWidth / 4, kScreenHeight / 4);
  SDL_ShowWindow(w.window);
  w.period = refreshPeriod();
  SDL_StartTextInput();
  present(true);
}

void poll() {
  if (!w.videoStarted) open();  // a key asked for before the screen was set up
  if (!windowReady()) return;
  present();
  pace();
  if (drainEvents()) present();
}

void wait() {
  if (!w.videoStarted) open();
  if (!windowReady()) {
    if (!programEnding()) requestEnd(1);  // no window, so no key can ever come
    return;
  }
  present();
  while (!programEnding() && waitingKeys() == 0) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(kEventSleepMs)) == 0) continue;
    bool again = handle(event);
    again = drainEvents() || again;
    if (again) present();
  }
  w.havePacedFrame = false;  // the next poll starts a new run of frames
}

void close() {
  if (w.videoStarted) writeLog();
  if (w.rgbSurface != nullptr) SDL_FreeSurface(w.rgbSurface);
  if (w.texture != nullptr) SDL_DestroyTexture(w.texture);
  if (w.renderer != nullptr) SDL_DestroyRenderer(w.renderer);
  if (w.window != nullptr) SDL_DestroyWindow(w.window);
  if (w.videoStarted) {
    SDL_StopTextInput();
    SDL_Quit();
  }
  w.rgbSurface = nullptr;
  w.texture = nullptr;
  w.renderer = nullptr;
  w.window = nullptr;
  w.videoStarted = false;
  w.repaintAll = true;
  w.surfaceWidth = 0;
  w.surfaceHeight = 0;
  w.havePacedFrame = false;
  w.presents = 0;
  w.pacedFrames = 0;
  w.sawDrawing = false;
  w.loggedKeyCount = 0;
}

// resetConsole (tests only): the window stays open; the cleared framebuffer
// is shown in full at the next present.
void reset() { w.repaintAll = true; }

}  // namespace galilean::backend
