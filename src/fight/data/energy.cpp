#include "fight/data/energy.h"

#include "engine/render/particles.h"
#include "engine/scene/node.h"

namespace ember {
namespace {

constexpr Color kShade{0.66f, 0.5f, 0.76f, 1};  // Shadows lean towards violet.

// As if overexposed, which turns orange to yellow and blue to cyan where a mix with white would only dull them.
Color Pale(Color color) {
  const auto lit = [](float channel) { return Clamp01(channel * 1.3f + 0.24f); };
  return {lit(color.r), lit(color.g), lit(color.b), 1};
}

}  // namespace

void Energy::Dye(Node& effect) const {
  effect.Visit([this](Node& part) {
    Graphic* graphic = part.tag.empty() ? nullptr : part.Get<Graphic>();
    if (!graphic) return;
    const float alpha = graphic->tint.a;
    if (part.tag == "energy") graphic->tint = color.WithAlpha(alpha);
    if (part.tag == "deep") graphic->tint = (color * kShade).WithAlpha(alpha);
    if (part.tag == "pale" || part.tag == "motif") graphic->tint = Pale(color).WithAlpha(alpha);
    if (Particles* particles = part.tag == "motif" ? part.Get<Particles>() : nullptr) particles->sprite = motif;
  });
}

void Energy::Read(const Record& record) {
  record.Required("color", color);
  record.Required("motif", motif);
}

}  // namespace ember
