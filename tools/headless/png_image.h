// The screen as a PNG: 640x480, 4-bit indexed colour, with the program's
// 16-colour VGA palette (kVgaPalette of the console), so the file's pixel
// indices are the program's colour numbers.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace galilean::headless {

// Colour numbers of a picture, row major; width x height entries, each 0-15.
struct ColourPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Encodes a 640x480 framebuffer of colour numbers (values above 15 are taken
// modulo 16). Gives false and a message when libpng fails.
[[nodiscard]] bool encodeScreenPng(std::span<const std::uint8_t> pixels, std::vector<unsigned char>& png, std::string& message);

// Writes the framebuffer to `path` whole or not at all.
[[nodiscard]] bool writeScreenPng(const std::string& path, std::span<const std::uint8_t> pixels, std::string& message);

// Reads any PNG back as colour numbers: each pixel's colour must be one of the
// palette's 16 (fully opaque), else the read fails with a message naming the
// first pixel that is not.
[[nodiscard]] bool readColourPng(const std::string& path, ColourPicture& picture, std::string& message);

}  // namespace galilean::headless
