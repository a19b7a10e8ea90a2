// Reads the labels off a screenshot of the window: which letters of the
// program's 8x16 font stand over the picture, where, and in which colour.
//
//   label_letters SHOT.ppm PICTURE.ppm BLOCK
//
// SHOT is the window's picture area (binary PPM), PICTURE the program's own
// picture at the same size, without labels (galilean-headless's PNG scaled
// up). A letter is found where its glyph, in blocks of BLOCK x BLOCK pixels,
// stands whole: every lit block one colour in SHOT, and every other pixel of
// its 8x16 cell as in PICTURE. Prints one line a letter,
//   LETTER CENTRE_X CENTRE_Y RRGGBB
// with the cell's centre in pixels of SHOT, then "unexplained N": the pixels
// where SHOT differs from PICTURE that no letter found accounts for.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <string>
#include <vector>

#include "console/glyphs_8x16.h"

namespace {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row major
  std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

// The next number of a PPM header, past blanks and # comments.
int headerNumber(std::istream& in) {
  for (;;) {
    in >> std::ws;
    if (in.peek() != '#') break;
    std::string comment;
    std::getline(in, comment);
  }
  int value = -1;
  in >> value;
  return value;
}

bool readPpm(const char* path, Image& image) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  in >> magic;
  image.width = headerNumber(in);
  image.height = headerNumber(in);
  const int maximum = headerNumber(in);
  in.get();
  if (!in || magic != "P6" || maximum != 255 || image.width <= 0 || image.height <= 0) return false;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(image.width) * image.height * 3);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) return false;
  image.rgb.resize(bytes.size() / 3);
  for (std::size_t i = 0; i < image.rgb.size(); ++i)
    image.rgb[i] = std::uint32_t(bytes[3 * i]) << 16 | std::uint32_t(bytes[3 * i + 1]) << 8 | bytes[3 * i + 2];
  return true;
}

bool lit(char letter, int row, int column) {
  return ((galilean::kGlyphs8x16[static_cast<unsigned char>(letter)][row] >> (7 - column)) & 1) != 0;
}

// Whether `letter` stands whole with its cell's top left at (x0, y0), in colour.
bool standsAt(const Image& shot, const Image& picture, char letter, int b, int x0, int y0, std::uint32_t colour) {
  if (x0 < 0 || y0 < 0 || x0 + 8 * b > shot.width || y0 + galilean::kGlyphRows * b > shot.height) return false;
  for (int y = 0; y < galilean::kGlyphRows * b; ++y)
    for (int x = 0; x < 8 * b; ++x) {
      const std::uint32_t seen = shot.at(x0 + x, y0 + y);
      if (lit(letter, y / b, x / b) ? seen != colour : seen != picture.at(x0 + x, y0 + y)) return false;
    }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Image shot;
  Image picture;
  if (argc != 4 || !readPpm(argv[1], shot) || !readPpm(argv[2], picture) || shot.width != picture.width ||
      shot.height != picture.height) {
    std::fprintf(stderr, "usage: label_letters SHOT.ppm PICTURE.ppm BLOCK (two PPMs of one size)\n");
    return 2;
  }
  const int b = std::atoi(argv[3]);
  if (b < 1) return 2;
  const char candidates[] = "IEGCNSW";
  std::vector<bool> explained(shot.rgb.size(), false);
  long unexplained = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * shot.width + x;
      if (explained[i] || shot.rgb[i] == picture.rgb[i]) continue;
      // (x, y) is the top left of a letter's first lit block, if of any.
      bool found = false;
      for (const char* letter = candidates; *letter != '\0' && !found; ++letter) {
        int firstRow = -1;
        int firstColumn = 0;
        for (int row = 0; row < galilean::kGlyphRows && firstRow < 0; ++row)
          for (int column = 0; column < 8; ++column)
            if (lit(*letter, row, column)) {
              firstRow = row;
              firstColumn = column;
              break;
            }
        const int x0 = x - firstColumn * b;
        const int y0 = y - firstRow * b;
        if (!standsAt(shot, picture, *letter, b, x0, y0, shot.rgb[i])) continue;
        found = true;
        for (int gy = 0; gy < galilean::kGlyphRows * b; ++gy)
          for (int gx = 0; gx < 8 * b; ++gx)
            if (lit(*letter, gy / b, gx / b))
              explained[static_cast<std::size_t>(y0 + gy) * shot.width + (x0 + gx)] = true;
        std::printf("%c %.1f %.1f %06X\n", *letter, x0 + 4.0 * b, y0 + 8.0 * b, shot.rgb[i]);
      }
      if (!found) ++unexplained;
    }
  std::printf("unexplained %ld\n", unexplained);
  return 0;
}
