// A bubble that explains a point of the screen. DialogManager::ShowToolTip shows it.
#pragma once

#include <string_view>

#include "engine/text/text.h"

namespace ember {

class ToolTip final : public Component {
 public:
  // With a `hideTime` above 0 it closes by itself after that many seconds.
  void Show(Vec2 pos, std::string_view title, std::string_view info, Action hide, float hideTime);
  void OnClose();

  void Bind(Binder& fields) override;

 private:
  Ref<Node> rtfToolTip, rtfBg;
  Ref<Text> txtTitle, txtInfo;
  Action onHide;
};

}  // namespace ember
