// A skeletal animation, in the world or in the interface (docs/skeletons.md). A step only moves its clock on and raises
// its events; the pose is worked out when it is drawn or a bone is asked for. An unknown name throws a ContentError.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/event.h"
#include "engine/render/graphic.h"
#include "engine/skeleton/figure.h"
#include "engine/skeleton/track.h"

namespace ember {

class Skeleton final : public Graphic, private Track::Listener {
 public:
  Event<std::string_view> onStart, onComplete;        // The animation's name. A loop completes every cycle.
  Event<std::string_view, std::string_view> onEvent;  // The animation's name and the event's.

  float timeScale = 1;
  bool unscaled = false;  // Keeps going while the game's time stands still.

  void Load(std::string_view path);     // In the document's own skin, with nothing playing.
  void SetSkin(std::string_view name);  // What plays goes on.
  const Rig& GetRig() const;

  // These two start at once, raising onStart and the events of the first key, and drop what was queued.
  Skeleton& Play(std::string_view animation);
  Skeleton& Loop(std::string_view animation);
  Skeleton& Then(std::string_view animation);
  Skeleton& ThenLoop(std::string_view animation);
  void Clear() { track.Clear(); }    // Freezes the pose.
  std::string_view Current() const;  // A finished animation stays current; empty after Load and Clear.
  bool IsPlaying() const { return track.IsPlaying(); }

  Vec2 BonePosition(std::string_view bone) const;  // In the world, or on the canvas.
  void ShowAfterImages(bool on) { leavesImages = on; }

  void Bind(Binder& fields) override;
  void Draw(Painter& painter) const override;

 private:
  struct AfterImage {
    Playback playback;
    Affine place;  // In the world.
    float life = 0;
    std::uint64_t snapshot = 0;  // Its picture's key: the pose is painted once, and then shown as one.
  };

  void OnActivate() override;
  void OnAnimate() override;
  void OnAnimationStart(const Animation& animation) override { onStart.Raise(animation.name); }
  void OnAnimationEvent(const Animation& animation, std::string_view event) override;
  void OnAnimationComplete(const Animation& animation) override { onComplete.Raise(animation.name); }

  void FeelMotion(float dt);
  void ForgetTrail();
  void AgeAfterImages(float dt);

  mutable std::optional<Figure> figure;
  Track track{*this};
  double clock = 0;
  std::optional<Vec2> lastPosition;
  Vec2 velocity{0};  // In the world, smoothed.
  bool leavesImages = false;
  std::array<AfterImage, 3> afterImages;  // Oldest first; as many as can be seen at once.
  std::optional<Vec2> lastImageAt;        // In the world; none since the trail was last forgotten.
};

}  // namespace ember
