/*
 * Converts between a 640x480 screen of colour numbers and PNG data, using libpng's simplified
 * interface. For writing, the picture is encoded completely in memory and then handed to
 * writeWholeFile, so an encoding failure leaves the file untouched. Reading goes the other way and
 * turns each pixel's colour back into its palette number by exact match.
 */
#include "png_image.h"

#include <png.h>

#include <cstring>

#include "console/console.h"
#include "console/console_harness.h"
#include "output_file.h"

namespace galilean::headless {

bool encodeScreenPng(std::span<const std::uint8_t> pixels, std::vector<unsigned char>& png, std::string& message) {
  // libpng receives a bare pointer and a row length, so a shorter buffer would be read past its
  // end.
  if (pixels.size() != static_cast<std::size_t>(kScreenWidth) * kScreenHeight) {
    message = "the framebuffer is not 640x480";
    return false;
  }
  std::vector<std::uint8_t> indices(pixels.begin(), pixels.end());
  // Keeps each number inside the 16-entry colour map: 0x1F becomes 15. The work is done on a copy,
  // as the caller's pixels are const.
  for (std::uint8_t& index : indices) index &= 0x0F;
  std::array<std::uint8_t, 16 * 3> colourMap{};
  // Splits 0xRRGGBB into three bytes, the cast dropping the higher bits: 0xAA5500 gives AA, 55,
  // 00.
  for (std::size_t i = 0; i < kVgaPalette.size(); ++i) {
    colourMap[3 * i] = static_cast<std::uint8_t>(kVgaPalette[i] >> 16);
    colourMap[3 * i + 1] = static_cast<std::uint8_t>(kVgaPalette[i] >> 8);
    colourMap[3 * i + 2] = static_cast<std::uint8_t>(kVgaPalette[i]);
  }

  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 16;  // 16 entries: libpng writes 4 bits a pixel

  png_alloc_size_t size = 0;
  // A first pass that only measures. This libpng macro takes the image itself and adds the address
  // operator, unlike the function below.
  if (!png_image_write_get_memory_size(image, size, 0, indices.data(), kScreenWidth, colourMap.data())) {
    message = std::string("PNG encoding failed: ") + image.message;
    png_image_free(&image);
    return false;
  }
  png.assign(size, 0);
  // On entry size is the room in the buffer, on return the bytes used, hence the resize
  // afterwards.
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, indices.data(), kScreenWidth, colourMap.data())) {
    message = std::string("PNG encoding failed: ") + image.message;
    png_image_free(&image);
    return false;
  }
  png.resize(size);
  return true;
}

bool writeScreenPng(const std::string& path, std::span<const std::uint8_t> pixels, std::string& message) {
  std::vector<unsigned char> png;
  if (!encodeScreenPng(pixels, png, message)) return false;
  return writeWholeFile(path, png, message);
}

// On failure the picture may be partly filled, so use it only after true.
bool readColourPng(const std::string& path, ColourPicture& picture, std::string& message) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    message = "cannot read " + path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  // Set between the two read calls: libpng then converts whatever the file holds to four bytes a
  // pixel, and PNG_IMAGE_SIZE counts on that format.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    message = "cannot read " + path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const std::uint8_t* p = &rgba[4 * i];
    int colour = -1;
    // The alpha test sits in the loop condition, so a pixel that is not fully opaque matches
    // nothing, even in a palette colour.
    for (std::size_t c = 0; c < kVgaPalette.size() && p[3] == 0xFF; ++c) {
      const std::uint32_t rgb = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
      if (rgb == kVgaPalette[c]) {
        colour = static_cast<int>(c);
        break;
      }
    }
    if (colour < 0) {
      // Rows are stored one after another: at width 640, index 1290 is pixel (10, 2).
      const std::size_t x = i % static_cast<std::size_t>(picture.width);
      const std::size_t y = i / static_cast<std::size_t>(picture.width);
      message = path + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                ") is not a colour of the 16-colour palette";
      return false;
    }
    picture.pixels[i] = static_cast<std::uint8_t>(colour);
  }
  return true;
}

}  // namespace galilean::headless
