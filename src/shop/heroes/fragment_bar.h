// So many of so many needed, as a bar that turns green when they are there: <Node extends="heroes/Progress"/>.
#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/text/text.h"

namespace ember {

class FragmentBar final : public Component {
 public:
  // Both return whether there are enough.
  bool Show(int held, int needed);
  bool ShowHero(int hero);  // Its fragments, towards its next level or its unlock.

  void Bind(Binder& fields) override;

 private:
  Ref<Image> img_progressFragment;
  Ref<Text> txt_progress;
  std::vector<std::string> sprite_progress;  // Full, and not yet.
};

}  // namespace ember
