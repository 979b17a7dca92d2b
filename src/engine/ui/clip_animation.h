// Plays the keyframed clips that its node's template declares with <clip> (docs/templates.md), one at a time. Clips run
// in real time in a canvas and in game time in the world, unless the node says otherwise.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

class ClipAnimation final : public Component {
 public:
  ClipAnimation();
  ~ClipAnimation() override;

  // Shows the clip's first frame at once. A clip that is cut short by another jumps to its end, without its events.
  void Play(std::string_view name);
  void Play();  // The first clip.
  void Stop();
  bool Has(std::string_view name) const;
  bool IsPlaying() const { return playing != nullptr; }
  float Length(std::string_view name) const;

  void Bind(Binder& fields) override;

 private:
  struct Clip;

  void OnActivate() override;
  void OnDeactivate() override;
  void OnAnimate() override;
  const Clip& Named(std::string_view name) const;

  std::vector<Clip> clips;
  const Clip* playing = nullptr;
  float time = 0;
  std::size_t nextCue = 0;
  int plays = 0;
  bool inCanvas = false;
  std::optional<bool> unscaled;
};

}  // namespace ember
