/*
 * Converts between PNG bytes and four-channel pixels with stb, whose functions are compiled in
 * here as static copies. Both directions go through memory: stb's own file access is switched off,
 * so the stream in SavePng does the writing.
 */
#include "engine/render/picture.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace ember {

Picture Picture::FromPng(std::string_view bytes) {
  Picture picture;
  // The 4 makes stb deliver four channels whatever the PNG holds; a picture without alpha gets 255
  // there. The deleter frees stb's buffer even if the copy below throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &picture.width, &picture.height, nullptr, 4),
      stbi_image_free);
  if (!pixels) throw std::runtime_error(fmt::format("not a readable PNG ({})", stbi_failure_reason()));
  // Starting from a size_t keeps the whole product out of int arithmetic.
  picture.rgba.assign(pixels.get(), pixels.get() + std::size_t{4} * picture.width * picture.height);
  return picture;
}

void Picture::SavePng(const std::string& path) const {
  std::ofstream file(path, std::ios::binary);
  const auto write = [](void* to, void* data, int size) {
    static_cast<std::ofstream*>(to)->write(static_cast<const char*>(data), size);
  };
  // A stride of 0 means tightly packed rows. The flush is tested too, as buffered bytes may fail
  // only when they are written out.
  if (!file || !stbi_write_png_to_func(write, &file, width, height, 4, rgba.data(), 0) || !file.flush())
    throw std::runtime_error(fmt::format("cannot write the picture {}", path));
}

}  // namespace ember
