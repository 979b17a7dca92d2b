// The pack dialogs from before the offers. Nothing opens them, and they sell nothing: every button closes them.
#pragma once

#include <chrono>
#include <string_view>

#include "engine/text/text.h"
#include "ui/base_dialog.h"

namespace ember {

class OlderPackDialog : public BaseDialog {
 public:
  void Bind(Binder& fields) override;
};

class BuyComboPack1Dialog final : public OlderPackDialog {};
class BuyComboPack2Dialog final : public OlderPackDialog {};
class BuyPoorComboPack2Dialog final : public OlderPackDialog {};
class BuyFighterPackDialog final : public OlderPackDialog {};
class NoelPackDialog final : public OlderPackDialog {};

// Counts down the time that is left since the saved record was made, and closes when there is none.
class TimedPackDialog : public OlderPackDialog {
 public:
  void WalkIn() override;

  void Bind(Binder& fields) override;

 protected:
  TimedPackDialog(std::chrono::seconds limit, std::string_view caption) : limit(limit), caption(caption) {}

 private:
  Routine CountDown();

  std::chrono::seconds limit;
  std::string_view caption;
  Ref<Text> LBL_LIMIT;
};

class BuyStarterPackDialog final : public TimedPackDialog {
 public:
  BuyStarterPackDialog() : TimedPackDialog(std::chrono::hours{24}, "Limit times: ") {}
};

class BuyPoorComboPack1Dialog final : public TimedPackDialog {
 public:
  BuyPoorComboPack1Dialog() : TimedPackDialog(std::chrono::hours{48}, "Limit time: ") {}
};

}  // namespace ember
