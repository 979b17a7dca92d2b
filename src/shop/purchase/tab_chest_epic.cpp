/*
 * Sets up the epic chest at 400 gems, adds ten for 3600 and starts the key guide when its saved
 * stage is due. The overrides extend TabChest's methods and still call them.
 */
#include "shop/purchase/tab_chest_epic.h"

#include "engine/resources/preferences.h"
#include "engine/scene/binder.h"
#include "engine/text/text_case.h"

namespace ember {
namespace {

constexpr std::string_view kKeyGuideStage = "epic_key_tutorial";
constexpr int kKeyGuideDue = 2, kKeyGuideShown = 33;

}  // namespace

TabChestEpic::TabChestEpic()
    : TabChest({&CurrentUser::epicChestSchedule,
                CurrencyType::KEY_EPIC,
                "epic_key",
                TypeMission::CHEST_EPIC,
                {"TabChestEpic", 400, 1, RewardParams::OnGetEpicData}}) {}

void TabChestEpic::Bind(Binder& fields) {
  // Static, because the button's handler uses it long after Bind has returned.
  static constexpr Bargain kTen{"TabChestEpicx10", 3600, 10, RewardParams::OnGetEpicDatax10};
  TabChest::Bind(fields);
  fields.Child("tutorialKey", tutorialKey);
  fields.Child("txtOpen1", txtOpen1);
  fields.Child("txtOpen2", txtOpen2);
  fields.Child("txtKeyFree2", txtKeyFree2);
  fields.Handler("OnGemx10", [this] { OpenForGems(kTen); });

  Ref<Text> txtCost10;
  fields.Child("txtCost10", txtCost10);
  txtCost10->SetText(kTen.gems);
}

void TabChestEpic::ShowKeys(int keys) {
  TabChest::ShowKeys(keys);
  txtKeyFree2->SetText(keys + 1);  // The free opening counts as one.
}

void TabChestEpic::OnActivate() {
  const std::string open = ToUpper(Localized("Chest.Open"));
  txtOpen1->SetText(open + " x1");
  txtOpen2->SetText(open + " x10");
  if (Prefs().GetInt(kKeyGuideStage) == kKeyGuideDue) {
    // The stage moves from 2 to 33 before the guide starts, so a later activation does not start
    // it again.
    Prefs().SetInt(kKeyGuideStage, kKeyGuideShown);
    Prefs().SetInt(tutorialKey->viewname, ToInt(TutorialView1::State::Pending));
    tutorialKey->OnShow();
  }
  // Comes last because it draws a frame at once, and whether the free opening is offered depends
  // on the guide running.
  TabChest::OnActivate();
}

}  // namespace ember
