// The X11 presenter, for an X display without a graphics processor (Xvfb, a
// remote display, a machine without /dev/dri). SDL's window surface would keep
// a copy of the whole window in our memory (4.7 MiB at 1280x960, 19 MiB on a
// 4K desktop) and send it through the X server's shared memory; instead the
// changed parts are widened a few rows at a time into a 256 KiB buffer and
// sent with the core protocol's image request (XPutImage), which the X server
// copies into the window at once, so the buffer is free again on return.
//
// 1. The window's background is black: wherever the server repaints the
//    window itself (mapped, uncovered, resized) it is black, so the black
//    letterbox and every black part of the picture need no pixels of ours.
// 2. While the window shows nothing but its background (just created, or
//    cleared after a resize), `shown` is all 0 and only what differs from
//    black is sent.
// 3. The server's exposure events (through SDL's window-system events) name
//    the rectangles it repainted black; their part of `shown` is marked not
//    shown, so the next present sends just those parts again. An exposure
//    the server made before it drew our first picture on the black window
//    (the map's, say) is already covered by that picture and is passed over:
//    events carry the serial number of the last request the server had
//    done, and our first picture's requests come after it.
// 4. Only a true-colour visual with 32-bit pixels in our own byte order is
//    drawn on (every X server of today's desktops), or a direct-colour one,
//    which SDL prefers where there is one and gives a linear colour map, so
//    its pixels read as true colour; for anything else, and for windows
//    smaller than 640x480 (which need SDL's scaler), the window surface
//    presenter takes over.
#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "console/console.h"
#include "console/console_harness.h"
#include "window/window_present.h"
#include "window/window_presenters.h"
#include "window/window_state.h"

#if GALILEAN_WINDOW_X11
#include <SDL_syswm.h>  // after our headers: it brings Xlib and its macros (None, Bool, Status)
#endif

namespace galilean::backend {

#if GALILEAN_WINDOW_X11 && defined(SDL_VIDEO_DRIVER_X11)

namespace {

constexpr int kBufferPixels = 64 * 1024;  // pixels widened and sent at a time

struct X11Output {
  Display* display = nullptr;
  ::Window window = 0;
  GC gc = nullptr;
  XImage image{};  // describes the buffer; width, height and row length are set for each request
  PixelColours colours{};
  int drawnWidth = 0;  // size of the window when last drawn on
  int drawnHeight = 0;
  unsigned long firstSerial = 0;  // of the first request that drew on the black window
};

X11Output x;
std::array<std::uint32_t, kBufferPixels> buffer{};

// An 8-bit channel value placed into a visual's channel mask.
unsigned long channel(unsigned long mask, std::uint32_t value) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long full = mask >> shift;
  return ((value * full + 127) / 255) << shift;
}

// The bits per pixel the display stores a drawable of this depth with.
int bitsPerPixel(Display* display, int depth) {
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  int bits = 0;
  for (int i = 0; i < count; ++i) {
    if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
  }
  if (formats != nullptr) XFree(formats);
  return bits;
}

// Rows of `shown` (their changed columns) onto the window, a buffer at a time.
void sendRows(const ChangedRows& rows, const SDL_Rect& place, int scale) {
  const int block = scale * scale;
  const int chunkColumns = SDL_min(rows.endColumn - rows.firstColumn, kBufferPixels / block);
  for (int left = rows.firstColumn; left < rows.endColumn; left += chunkColumns) {
    const int right = SDL_min(left + chunkColumns, rows.endColumn);
    const int chunkRows = SDL_max(1, kBufferPixels / ((right - left) * block));
    for (int top = rows.first; top < rows.end; top += chunkRows) {
      const ChangedRows part{top, SDL_min(top + chunkRows, rows.end), left, right};
      const int width = (right - left) * scale;
      const int height = (part.end - part.first) * scale;
      x.image.width = width;
      x.image.height = height;
      x.image.bytes_per_line = width * 4;
      widenRows(part, scale, x.colours, reinterpret_cast<unsigned char*>(buffer.data()), width * 4);
      XPutImage(x.display, x.window, x.gc, &x.image, 0, 0, place.x + left * scale, place.y + top * scale,
                static_cast<unsigned>(width), static_cast<unsigned>(height));
    }
  }
}

}  // namespace

bool openX11Presenter() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(windowState.window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  const ::Window window = info.info.x11.window;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.visual == nullptr) return false;
  const Visual* visual = attributes.visual;
  const int ourOrder = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
  if ((visual->c_class != TrueColor && visual->c_class != DirectColor) || bitsPerPixel(display, attributes.depth) != 32 ||
      ImageByteOrder(display) != ourOrder) {
    return false;
  }
  XImage image{};
  image.width = 1;
  image.height = 1;
  image.format = ZPixmap;
  image.data = reinterpret_cast<char*>(buffer.data());
  image.byte_order = ImageByteOrder(display);
  image.bitmap_unit = BitmapUnit(display);
  image.bitmap_bit_order = BitmapBitOrder(display);
  image.bitmap_pad = 32;
  image.depth = attributes.depth;
  image.bits_per_pixel = 32;
  image.bytes_per_line = 4;
  image.red_mask = visual->red_mask;
  image.green_mask = visual->green_mask;
  image.blue_mask = visual->blue_mask;
  if (XInitImage(&image) == 0) return false;
  x.image = image;
  // A 32-bit deep visual keeps alpha in the bits no colour uses: opaque.
  const unsigned long colourBits = visual->red_mask | visual->green_mask | visual->blue_mask;
  const unsigned long alpha = attributes.depth == 32 ? ~colourBits & 0xFFFFFFFFul : 0;
  for (std::size_t c = 0; c < x.colours.size(); ++c) {
    const std::uint32_t rgb = kVgaPalette[c];
    x.colours[c] = static_cast<std::uint32_t>(alpha | channel(visual->red_mask, (rgb >> 16) & 0xFF) |
                                              channel(visual->green_mask, (rgb >> 8) & 0xFF) |
                                              channel(visual->blue_mask, rgb & 0xFF));
  }
  x.gc = XCreateGC(display, window, 0, nullptr);
  if (x.gc == nullptr) return false;
  XSetWindowBackground(display, window, x.colours[0]);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // for the exposures
  x.display = display;
  x.window = window;
  x.drawnWidth = 0;
  x.drawnHeight = 0;
  return true;
}

void presentOnX11(bool everything) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(windowState.window, &width, &height);
  if (width != x.drawnWidth || height != x.drawnHeight) {
    // A new size moves the picture: start again from the black background.
    x.drawnWidth = width;
    x.drawnHeight = height;
    if (!windowState.blank) {
      XClearWindow(x.display, x.window);
      startFromBlack();
    }
  }
  const SDL_Rect place = pictureRect(width, height);
  const int scale = place.w / kScreenWidth;
  if (scale < 1 || scale * scale > kBufferPixels) {
    presentOnSurface(everything);
    windowState.blank = false;
    return;
  }
  if (windowState.blank) everything = false;  // what differs from black is all there is to draw
  const PictureLabels labels = labelsFor(place);
  const int bands = changedBands(everything);
  if (bands == 0 && labels == windowState.labels) return;
  if (windowState.blank) x.firstSerial = NextRequest(x.display);
  windowState.blank = false;
  for (int b = 0; b < bands; ++b) sendRows(windowState.bands[static_cast<std::size_t>(b)], place, scale);
  drawLabels(labels, place, bands, [](int colour, int left, int top, int width, int height) {
    XSetForeground(x.display, x.gc, x.colours[static_cast<std::size_t>(colour & 15)]);
    XFillRectangle(x.display, x.window, x.gc, left, top, static_cast<unsigned>(width), static_cast<unsigned>(height));
  });
  XFlush(x.display);
}

bool noteX11Event(const SDL_SysWMmsg* message) {
  if (message == nullptr || message->subsystem != SDL_SYSWM_X11 || x.display == nullptr) return false;
  const XEvent& event = message->msg.x11.event;
  if (event.type != Expose || event.xexpose.window != x.window) return false;
  if (windowState.blank || event.xexpose.serial < x.firstSerial) return false;
  const SDL_Rect place = pictureRect(x.drawnWidth, x.drawnHeight);
  const int scale = place.w / kScreenWidth;
  if (scale < 1) {
    windowState.painted = false;  // the window surface presenter draws it all again
    return true;
  }
  // The exposed rectangle in pixels of the picture, whole pixels that touch it.
  const XExposeEvent& e = event.xexpose;
  const int left = e.x <= place.x ? 0 : (e.x - place.x) / scale;
  const int top = e.y <= place.y ? 0 : (e.y - place.y) / scale;
  const int right = SDL_min(kScreenWidth, (e.x + e.width - place.x + scale - 1) / scale);
  const int bottom = SDL_min(kScreenHeight, (e.y + e.height - place.y + scale - 1) / scale);
  for (int y = top; y < bottom; ++y) {
    for (int column = left; column < right; ++column) {
      windowState.shown[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(column)] = kNotShown;
    }
    windowState.lostRows[static_cast<std::size_t>(y)] = true;
  }
  return right > left && bottom > top;
}

void closeX11Presenter() {
  if (x.gc != nullptr) XFreeGC(x.display, x.gc);
  if (x.display != nullptr) SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  x = X11Output{};
}

#else  // built without Xlib: the window surface presenter serves X11 too

bool openX11Presenter() { return false; }
void presentOnX11(bool everything) { presentOnSurface(everything); }
void closeX11Presenter() {}
bool noteX11Event(const SDL_SysWMmsg*) { return false; }

#endif

}  // namespace galilean::backend
