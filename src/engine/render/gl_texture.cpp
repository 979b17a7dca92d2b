#include "engine/render/gl_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ember {

namespace {

// OpenGL's layout of four 4-bit channels, from the first in the high bits.
std::vector<std::uint16_t> InFourBits(const std::uint8_t* rgba, std::size_t pixels) {
  std::vector<std::uint16_t> packed(pixels);
  const auto four = [](std::uint8_t value) { return (value * 15 + 127) / 255; };
  for (std::size_t i = 0; i < pixels; ++i, rgba += 4)
    packed[i] =
        static_cast<std::uint16_t>(four(rgba[0]) << 12 | four(rgba[1]) << 8 | four(rgba[2]) << 4 | four(rgba[3]));
  return packed;
}

}  // namespace

GlTexture::GlTexture(int width, int height, Kind kind) {
  // Smaller levels would mix in the neighbours of a sprite, which lie four pixels away.
  halves = (kind == Kind::Colour || kind == Kind::CompactColour) && (width > 1 || height > 1);
  compact = kind == Kind::CompactColour;
  const GLenum format = kind == Kind::Channel ? GL_R8 : compact ? GL_RGBA4 : GL_RGBA8;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexStorage2D(GL_TEXTURE_2D, halves ? 2 : 1, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, halves ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (kind == Kind::Channel)
    Write(0, 0, width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height).data());
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id); }

void GlTexture::Write(int x, int y, int width, int height, const std::uint8_t* values) const {
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, values);
}

void GlTexture::WriteLevel(int level, int top, int width, int height, const std::uint8_t* rgba) const {
  if (!compact) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return;
  }
  const std::vector<std::uint16_t> packed = InFourBits(rgba, static_cast<std::size_t>(width) * height);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, width, height, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, packed.data());
}

void GlTexture::WriteRows(int top, const Picture& rows) const {
  glBindTexture(GL_TEXTURE_2D, id);
  WriteLevel(0, top, rows.width, rows.height, rows.rgba.data());
  if (!halves) return;
  // The level's size rounds down to no less than one, as the standard has it, so an odd last row or column makes
  // none of its own. Each pixel is the mean of four, and `top` is even, so none spans two calls.
  const bool onlyRow = top == 0 && rows.height == 1;
  const int width = std::max(rows.width / 2, 1), height = onlyRow ? 1 : rows.height / 2;
  if (height == 0) return;
  std::vector<std::uint8_t> half(std::size_t{4} * width * height);
  const auto at = [&](int x, int y, int channel) {
    const auto column = static_cast<std::size_t>(std::min(x, rows.width - 1));
    const auto row = static_cast<std::size_t>(std::min(y, rows.height - 1));
    return rows.rgba[std::size_t{4} * (row * rows.width + column) + channel];
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) + at(2 * x, 2 * y + 1, channel) +
                        at(2 * x + 1, 2 * y + 1, channel);
        half[std::size_t{4} * (static_cast<std::size_t>(y) * width + x) + channel] =
            static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  WriteLevel(1, top / 2, width, height, half.data());
}

}  // namespace ember
