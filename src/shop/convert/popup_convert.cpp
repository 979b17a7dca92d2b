/*
 * Runs the conversion of hero fragments and hands the other two tabs to MergeSplitStone. A hero
 * pressed in the list goes to side A or B, as `isCardConvertTarget` says, and the two sides
 * together determine the note and the price. Paying by coins and by video both end in
 * OnConvertSuccess, which takes the fragments and opens the dialog for the new ones. From WalkIn
 * to WalkOut the dialog listens for item changes and redraws the cards on each.
 */
#include "shop/convert/popup_convert.h"

#include <array>

#include "core/audio_manager.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_list.h"
#include "shop/convert/card_convert.h"
#include "shop/convert/merge_split_stone.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/params/currency_params.h"
#include "ui/params/message_params.h"
#include "ui/this_platform.h"
#include "ui/tutorial/tutorial_view1.h"

namespace ember {
namespace {

// The position is the panel number, shared with `toggles` and `objTabOn`, so the three must keep
// one order.
constexpr std::array nameTab{"Convert.Title", "Other.Merge", "Other.Split"};
constexpr int kConvertTab = 0, kMergeTab = 1;
constexpr int kCoinsPerRank = 1000, kBaseCoins = 2000, kLeastCoins = 3000;
constexpr float kTabletScale = 0.8f;
constexpr const char* kLocation = "PopupConvert";

// Takes the fragments without a check, so callers must first make sure that `from` has enough.
void OnConvertSuccess(int from, int to) {
  PlaySound(MenuSoundIndex::OPEN_CARD);
  DataManager::I().AddFragment(from, -kFragmentsToConvert, kLocation);
  DataManager::I().UpdateDailyMission(TypeMission::CONVERT_CARD);
  DialogManager::Show(DialogIndex::BuyZeniDialog,
                      HeroFragmentDialogParams{.value = kFragmentsConverted, .id = to, .location = kLocation});
}

}  // namespace

void PopupConvert::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Children("cardHero", cardHero, kHeroCount);
  fields.Child("cardConvert1", cardConvert1);
  fields.Child("cardConvert2", cardConvert2);
  fields.Children("toggles", toggles, nameTab.size());
  fields.Children("objTabOn", objTabOn, nameTab.size());
  fields.Child("txtTitle", txtTitle);
  fields.Child("txtNote", txtNote);
  fields.Child("txtCoinConvert", txtCoinConvert);
  fields.Child("objFragment", objFragment);
  fields.Child("mergeSplit", mergeSplit);
  fields.Child("tfBack", tfBack);
  fields.Child("tfPagination", tfPagination);
  fields.Child("tfScrollViewFragment", tfScrollViewFragment);
  fields.Child("tfTheFragment", tfTheFragment);
  fields.Child("tfScrollViewSplit", tfScrollViewSplit);
  fields.Child("tfMerge", tfMerge);
  fields.Child("tfSplit", tfSplit);
  fields.Child("tutorialView", tutorialView);
  // These need the cards and the guide bound above. The guide's elements 0 and 2 are the cards of
  // heroes 0 and 1.
  tutorialView->SetElement(0, cardHero[0]->GetNode());
  tutorialView->SetElement(2, cardHero[1]->GetNode());

  fields.Handler("GoToPanel", [this](int panel) {
    PlayClick();
    GoToPanel(panel);
  });
  fields.Handler("OnSelectCardConvert", [this](int toB) {
    tutorialView->OnNextTutorial();
    OnSwitchTarget(toB != 0);
  });
  fields.Handler("OnSelectCard", [this](int id) { OnSelectCard(id); });
  fields.Handler("OnConvertGold", [this] { OnConvertGold(); });
  fields.Handler("OnConvertVideo", [this] { OnConvertVideo(); });
}

void PopupConvert::Setup(const DialogParams& params) {
  BaseDialog::Setup(params);
  FitScreen();
  // Reads the requested tab and resets it in one step, so the next opening lands on conversion
  // unless a tab is requested again.
  GoToPanel(std::exchange(PlayState::I().idTab, kConvertTab));
  OnSwitchTarget(false);
  objFragment->GetInChildren<ScrollList>()->SetOffset(0);
}

// Tablets get new positions and a smaller scale, the iPhone X positions only. Other screens keep
// the layout they have.
void PopupConvert::FitScreen() const {
  if (ThisPlatform::IsTablet()) {
    const std::pair<Node*, Vec2> places[] = {{tfPagination, {255, 149}}, {tfScrollViewFragment, {236, -79}},
                                             {tfTheFragment, {-109, 2}}, {tfScrollViewSplit, {233, -76}},
                                             {tfMerge, {-92, -33}},      {tfSplit, {389, -37}}};
    for (const auto& [node, position] : places) {
      node->position = position;
      node->SetScale(kTabletScale);
    }
  } else if (ThisPlatform::IsIphoneX()) {
    tfBack->position = {110, -37};
    tfPagination->position = {391, 203.5f};
    tfScrollViewFragment->position = {362, -79};
    tfScrollViewSplit->position = {366, -79};
  }
}

void PopupConvert::WalkIn() {
  DataManager& data = DataManager::I();
  // Hero 0 is topped up to the five fragments that the guided conversion takes: with 2 held, 3 are
  // added. This comes before the subscription, and the refresh below draws the result.
  if (tutorialView->GetState() == TutorialView1::State::None) {
    tutorialView->Arm();
    if (const int lacking = kFragmentsToConvert - data.GetFragment(0); lacking > 0)
      data.AddFragment(0, lacking, DataManager::kCheat);
  }
  data.OnItemChange.Subscribe(this, [this] { OnRefreshItem(); });
  OnRefreshItem();
  // The guide points at hero cards, which are visible on the conversion tab alone.
  if (targetPanel == kConvertTab) tutorialView->OnShow();
}

void PopupConvert::WalkOut() {
  PlaySound(MenuSoundIndex::BACK);
  DataManager::I().OnItemChange.Unsubscribe(this);
}

bool PopupConvert::IsTutorial() const { return tutorialView->isTutorialRunning(); }

// The guide can end without a conversion, and the price is then due again.
void PopupConvert::OnFrame() {
  // `shownFree` is what the price label last said, so the text is rewritten only when the guide
  // starts or ends.
  if (shownFree != IsTutorial()) OnShowNotes();
}

void PopupConvert::GoToPanel(int panel) {
  targetPanel = panel;
  txtTitle->SetKey(nameTab.at(panel));
  for (int tab = 0; tab < static_cast<int>(nameTab.size()); ++tab) {
    // The open tab's own toggle is disabled, so it cannot be pressed again.
    toggles[tab]->interactable = tab != panel;
    objTabOn[tab]->SetActive(tab == panel);
  }
  objFragment->SetActive(panel == kConvertTab);
  if (panel == kConvertTab) {
    mergeSplit->SetActive(false);
  } else {
    // Whatever is neither conversion nor merging is splitting, so a fourth tab would need a case
    // of its own.
    mergeSplit->OnShow(panel == kMergeTab);
  }
}

void PopupConvert::OnSwitchTarget(bool toB) {
  isCardConvertTarget = toB;
  cardConvert1->OnSelect(!toB);
  cardConvert2->OnSelect(toB);
}

void PopupConvert::OnSelectCard(int id) {
  tutorialView->OnNextTutorial();
  for (int hero = 0; hero < kHeroCount; ++hero) cardHero[hero]->OnSelectedCard(hero == id);
  (isCardConvertTarget ? cardConvert2 : cardConvert1)->OnShowData(id);
  // Must follow the storing of the hero, since the note and the price are read back from the two
  // sides.
  OnShowNotes();
  PlayClick();
}

void PopupConvert::OnRefreshItem() const {
  for (int hero = 0; hero < kHeroCount; ++hero) cardHero[hero]->OnShow(hero);
  cardConvert1->OnRefresh();
  cardConvert2->OnRefresh();
}

// An empty side appears as its letter, A or B, in the note. This also runs on a change of
// language, so it must work with nothing selected.
void PopupConvert::OnShowNotes() {
  const auto nameIn = [](const CardConvert& slot, const char* letter) {
    return slot.isSelected() ? HeroRecord(slot.ID()).name : letter;
  };
  txtNote->SetText(Localized("Convert.Desc", kFragmentsToConvert, nameIn(*cardConvert1, "A"), kFragmentsConverted,
                             nameIn(*cardConvert2, "B")));
  shownFree = IsTutorial();
  txtCoinConvert->SetText(shownFree ? "Free" : std::to_string(coinConvert()));
}

// Only the hero received affects the price. Rank 0 comes to 2000 and is raised to 3000, rank 1 is
// 3000 and rank 3 is 5000. With side B empty the rank counts as 0.
int PopupConvert::coinConvert() const {
  const int rank = cardConvert2->isSelected() ? ToInt(HeroRecord(cardConvert2->ID()).getRank()) : 0;
  return std::max(kCoinsPerRank * rank + kBaseCoins, kLeastCoins);
}

// These two tell the player what is lacking.
bool PopupConvert::HasBothHeroes() const {
  if (cardConvert1->isSelected() && cardConvert2->isSelected()) return true;
  // With both sides empty it asks for A first.
  ShowMessage(fmt::format("Select the fragment hero {} to convert", cardConvert1->isSelected() ? "B" : "A"));
  return false;
}

// Call it after HasBothHeroes, because an empty side A has the ID -1.
bool PopupConvert::HasFragments() const {
  const int held = DataManager::I().GetFragment(cardConvert1->ID());
  if (held >= kFragmentsToConvert) return true;
  const LocalizeLabel warning{"Heroes.NotiValue"};
  DialogManager::Show(
      DialogIndex::MessageShopViewDialog,
      MessageShopViewDialogParams{held, kFragmentsToConvert, Format(warning.Resolve(), Localized("Heroes.Fragment"))});
  return false;
}

void PopupConvert::OnConvertGold() {
  PlayClick();
  if (!HasBothHeroes()) return;
  // Fixed once, so the amount checked is the amount charged.
  const int price = IsTutorial() ? 0 : coinConvert();
  if (DataManager::I().zeni() < price) {
    ShowShortfall(Shortfall::Coins);
    return;
  }
  // Comes before the coins are spent, so a refusal costs nothing.
  if (!HasFragments()) return;
  if (price > 0) DataManager::I().SpendZeni(price, kLocation);
  OnConvertSuccess(cardConvert1->ID(), cardConvert2->ID());
  // Reached only after a conversion, so a refused press does not move the guide on.
  tutorialView->OnNextTutorial();
}

void PopupConvert::OnConvertVideo() {
  PlayClick();
  if (!HasBothHeroes() || !HasFragments()) return;
  // The two heroes are copied, so a later pick cannot change what the video pays for. The
  // fragments are counted again afterwards, because the first check may be out of date by then.
  video.Show(kLocation, [from = cardConvert1->ID(), to = cardConvert2->ID()](bool watched) {
    if (watched && DataManager::I().GetFragment(from) >= kFragmentsToConvert) OnConvertSuccess(from, to);
  });
}

}  // namespace ember
