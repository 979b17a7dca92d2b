#include "engine/render/gl_texture.h"

#include <GLES3/gl3.h>

#include <vector>

namespace ember {

GlTexture::GlTexture(const Picture& picture) {
  // Smaller levels would mix in the neighbours of a sprite, which lie four pixels away.
  const bool halves = picture.width > 1 || picture.height > 1;
  Create(picture.width, picture.height, GL_RGBA8, halves ? 2 : 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
}

GlTexture::GlTexture(int width, int height) {
  Create(width, height, GL_R8, 1);
  Write(0, 0, width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height).data());
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id); }

void GlTexture::Create(int width, int height, unsigned format, int levels) {
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::Write(int x, int y, int width, int height, const std::uint8_t* values) const {
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, values);
}

}  // namespace ember
