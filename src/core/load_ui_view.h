// The short curtain behind which one view is switched for another.
#pragma once

#include <utility>

#include "core/curtain.h"

namespace ember {

class LoadUIView final : public Curtain {
 public:
  void StartoadView(Action callback) { FadeIn(std::move(callback)); }
  void EndLoadView(Action callback = {}) { FadeOut(std::move(callback)); }
};

}  // namespace ember
