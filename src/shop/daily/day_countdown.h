// Keeps its node's text saying how much of the game day is left. The text of `timerKey` takes the time as {0}.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/text/text.h"

namespace ember {

class DayCountdown final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Text> txtTimer;
  std::string timerKey;
  bool letters = false;  // "23H 05M 09S" in place of "23:05:09".
  std::optional<std::int64_t> shownSeconds;
};

}  // namespace ember
