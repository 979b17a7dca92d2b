// A rig in a skin, put into a pose: works out where the bones are, and draws the slots there. It keeps nothing from one
// pose to the next but its buffers.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/track.h"

namespace ember {

class Painter;

class Figure final {
 public:
  // What the trailing bones feel besides the animation.
  struct Air {
    Vec2 velocity{0};  // Of the whole figure, in its node's space.
    double time = 0;
  };

  struct Look {
    Affine place;
    Color tint;
    bool additive = false;
    bool flat = false;  // Leaves out the skin's colours.
  };

  Figure(const Rig& rig, const Skin& skin) : rig(&rig), skin(&skin) {}

  const Rig& GetRig() const { return *rig; }
  const Skin& GetSkin() const { return *skin; }

  // Without air, trailing bones stay as they are posed.
  void Strike(const Playback& playback, const std::optional<Air>& air = std::nullopt);

  // These read the last pose struck, in the space of the figure's node.
  const Affine& BoneTransform(int bone) const { return world[bone]; }
  Affine SlotTransform(int slot) const;
  const Sprite* SlotSprite(int slot) const;
  void Draw(Painter& painter, const Look& look) const;

 private:
  void Sample(const Playback& playback, float secondsAgo);
  void Solve(const std::optional<Air>& air);
  Vec2 PositionInParent(int bone) const;
  void Reach(int end);
  void Trail(int bone, const Air& air);
  void DrawBent(Painter& painter, const Sprite& sprite, const Slot& slot, Color color, const Look& look) const;

  const Rig* rig;
  const Skin* skin;
  Pose pose, scratch;
  std::vector<Affine> world;
  std::vector<Affine> recent, earlier;  // Where the bones were one and two moments ago.
};

}  // namespace ember
