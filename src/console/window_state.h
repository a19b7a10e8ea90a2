// The one window of the window backend, shared by its parts: the life cycle
// (window_backend.cpp), presenting and scaling (window_present.cpp), frame
// pacing (window_pacing.cpp) and key translation (window_keys.cpp). Static
// storage: nothing of it is allocated while the program runs.
#pragma once

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdint>

#include "console/changed_rows.h"
#include "console/console.h"

namespace galilean::backend {

using Clock = std::chrono::steady_clock;

inline constexpr int kMaxBands = 32;  // separate runs of changed rows sent per frame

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
  bool painted = false;  // the whole picture sent since the window opened, was shown or was reset
  int surfaceWidth = 0;  // size of the window surface last drawn on
  int surfaceHeight = 0;
  ColourNumbers shown{};     // colour numbers last shown
  PicturePixels rgbPicture{};  // the same as 0xAARRGGBB
  std::array<Band, kMaxBands> bands{};
  Clock::duration period{};       // one display refresh
  Clock::time_point lastFrame{};  // when the last paced frame was shown
  bool havePacedFrame = false;
};

inline WindowState w;

}  // namespace galilean::backend
