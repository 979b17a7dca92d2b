// A skeletal animation, in the world or in the interface.
#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/render/graphic.h"

namespace ember {

class Skeleton final : public Graphic {
 public:
  Event<std::string_view> onStart, onComplete;        // The animation's name.
  Event<std::string_view, std::string_view> onEvent;  // The animation's name and the event's.

  void Load(std::string_view path);
  void SetSkin(std::string_view name);

  Skeleton& Play(std::string_view animation);
  Skeleton& Loop(std::string_view animation);
  Skeleton& Then(std::string_view animation);
  Skeleton& ThenLoop(std::string_view animation);
  void Clear();
  std::string_view Current() const;

  void ShowAfterImages(bool on);

  void Bind(Binder& fields) override;
  void Draw(Painter& painter) const override;
};

}  // namespace ember
