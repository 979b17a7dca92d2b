#include "battle/effects/scroll_texture.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

// Whole tiles are dropped, so that a long session does not cost precision.
float Travelled(float speed) { return static_cast<float>(std::fmod(Time::Now() * speed, 1.0)); }

}  // namespace

void ScrollTexture::Bind(Binder& fields) {
  fields.Sibling(image);
  fields.Value("scrollSpeed", scrollSpeed);
}

void ScrollTexture::OnFrame() { image->tileOffset = {Travelled(scrollSpeed), 0}; }

void Parallax::Bind(Binder& fields) {
  fields.Sibling(image);
  fields.Value("speed", speed);
  fields.Value("offset", offset);
}

void Parallax::OnFrame() { image->tileOffset = {Travelled(speed), offset.y}; }

}  // namespace ember
