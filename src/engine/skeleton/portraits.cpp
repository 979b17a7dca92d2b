/*
 * Registers a sprite source that builds portraits on demand. For a name with the right prefix it
 * looks up the rig and the skin, and Portrait strikes a temporary figure and stacks the slots
 * under the portrait's bone as layers of one sprite.
 */
#include "engine/skeleton/portraits.h"

#include <optional>
#include <string_view>
#include <utility>

#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/figure.h"
#include "engine/skeleton/rig_library.h"

namespace ember {
namespace {

constexpr Vec2 kSize{128};

Sprite Portrait(const Rig& rig, const Skin& skin) {
  Figure figure(rig, skin);
  figure.Strike({});
  const Rig::Portrait& frame = *rig.portrait;
  const Vec2 zoom = kSize / (frame.box.Size() * skin.build[frame.bone]);
  // Read from right to left: into the bone's space, the box's centre to zero, then the zoom. A box
  // 64 wide at a build of 1 is doubled to fill 128.
  const Affine toBox = Affine::From(Vec2{0}, 0, zoom) * Affine::From(-frame.box.Centre() * skin.build[frame.bone]) *
                       figure.BoneTransform(frame.bone).Inverse();

  Sprite portrait;
  portrait.size = kSize;
  portrait.pivot = kSize * 0.5f;
  portrait.quad = {Vec2{0}, kSize};
  for (int i = 0; i < static_cast<int>(rig.slots.size()); ++i) {
    const Slot& slot = rig.slots[i];
    if (figure.SlotSprite(i) && !slot.additive && rig.Descends(slot.bone, frame.bone))
      portrait.layers.push_back({figure.SlotSprite(i), toBox * figure.SlotTransform(i), skin.colors[i]});
  }
  return portrait;
}

}  // namespace

void AddPortraits(std::string prefix, std::string skeletonPath) {
  Resources::I().AddSpriteSource(
      [prefix = std::move(prefix), path = std::move(skeletonPath)](std::string_view name) -> std::optional<Sprite> {
        if (!name.starts_with(prefix)) return std::nullopt;
        const Rig& rig = *RigLibrary::I().Get(path).rig;
        const std::string_view skin = name.substr(prefix.size());
        // GetSkin throws for an unknown skin, so HasSkin is asked first and the name is declined
        // instead.
        if (!rig.portrait || !rig.HasSkin(skin)) return std::nullopt;
        return Portrait(rig, rig.GetSkin(skin));
      });
}

}  // namespace ember
