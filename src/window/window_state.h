// The one window of the window backend, shared by its parts: the life cycle
// (window_backend.cpp), presenting and scaling (window_present*.cpp), frame
// pacing (window_pacing.cpp) and full screen (window_full_screen.cpp). Static
// storage: nothing of it is allocated while the program runs, and the
// pictures a presenter does not use are never touched, so they cost no memory.
#pragma once

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdint>

#include "console/changed_rows.h"
#include "console/console.h"
#include "window/picture_labels.h"

namespace galilean::backend {

using Clock = std::chrono::steady_clock;

inline constexpr int kMaxBands = 32;  // separate runs of changed rows sent per frame

// How the framebuffer reaches the screen, chosen when the window opens
// (window_backend.cpp says why each is chosen).
enum class Presenter : std::uint8_t {
  none,      // no window
  renderer,  // SDL's renderer: a streaming texture scaled by the graphics processor
  x11,       // the X server's own image requests, from a small buffer (window_present_x11.cpp)
  surface,   // SDL's window surface, a copy of the whole window in our memory
};

struct WindowState {
  SDL_Window* window = nullptr;
  Presenter presenter = Presenter::none;
  SDL_Renderer* renderer = nullptr;  // the renderer presenter's
  SDL_Texture* texture = nullptr;
  SDL_Surface* rgbSurface = nullptr;  // rgbPicture as a surface, for SDL's scaler (small windows)
  bool videoStarted = false;
  bool painted = false;  // the whole picture sent since the window opened, was shown or was reset
  bool blank = false;    // the window shows its black background only: `shown` is all 0
  bool presentChanged = false;  // the last present found changed parts of the picture to send
  int surfaceWidth = 0;  // size of the window last drawn on
  int surfaceHeight = 0;
  ColourNumbers shown{};       // colour numbers last shown
  RowFlags lostRows{};         // rows where `shown` no longer tells what the window shows
  PicturePixels rgbPicture{};  // the same as 0xAARRGGBB, for the renderer and SDL's scaler
  std::array<ChangedRows, kMaxBands> bands{};
  PictureLabels labels{};  // the names drawn over the picture (--labels), where labelsArea was
  PictureArea labelsArea{};
  Clock::duration period{};       // one display refresh
  Clock::time_point lastFrame{};  // when the last paced frame was shown
  bool havePacedFrame = false;
};

inline WindowState windowState;  // the one window of the program

}  // namespace galilean::backend
