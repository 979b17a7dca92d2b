/*
 * Runs the talent popup: it draws the price and the upgrade count, answers the upgrade button and
 * plays the roulette. A press is checked against the guide, the slot and the coins, in that order,
 * and the two branches that upgrade call OnRandomTalent, which stores the result and starts the
 * routines that show it. While isSpin is set, a second press, the popup's back action and the
 * redraw from OnFrame are held off, until IESpin clears it and calls LoadUpgrade.
 */
#include "shop/talents/popup_talent.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "engine/ui/clip_animation.h"
#include "shop/talents/talent_node.h"
#include "shop/talents/talent_text.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/this_platform.h"
#include "ui/tutorial/tutorial_view1.h"

namespace ember {
namespace {

constexpr int kBlinks = 6;
constexpr float kSoundDelay = 1, kResultSeconds = 1;

}  // namespace

void PopupTalent::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  // The order of these nodes matters: both the drawn id and `lit` are positions in this list.
  fields.Children("talentNodes", talentNodes, kTalentCount);
  fields.Child("tfButtonBack", tfButtonBack);
  fields.Child("btnUpgrade", btnUpgrade);
  fields.Child("animUpgrade", animUpgrade);
  fields.Child("objCoin", objCoin);
  fields.Child("txtCoinUpgrade", txtCoinUpgrade);
  fields.Child("txtUpgradeNoti", txtUpgradeNoti);
  fields.Child("txtSlots", txtSlots);
  fields.Child("objIntro", objIntro);
  fields.Child("objTalentUpgrade", objTalentUpgrade);
  fields.Child("imgBGTalentUpgrade", imgBGTalentUpgrade);
  fields.Child("imgIconTalentUpgrade", imgIconTalentUpgrade);
  fields.Child("txtTitleTalentUpgrade", txtTitleTalentUpgrade);
  fields.Child("txtLevelTalentUpgrade", txtLevelTalentUpgrade);
  fields.Child("txtInfoTalentUpgrade", txtInfoTalentUpgrade);
  fields.Child("txtOldValueTalentUpgrade", txtOldValueTalentUpgrade);
  fields.Child("txtValueTalentUpgrade", txtValueTalentUpgrade);
  fields.Child("tutorial", tutorial);
  fields.Required("affordable", affordable);
  fields.Required("tooDear", tooDear);
  fields.Handler("OnUpgrade", [this] { OnUpgrade(); });
}

void PopupTalent::Setup(const DialogParams& params) {
  BaseDialog::Setup(params);
  if (ThisPlatform::IsIphoneX()) tfButtonBack->position = {100, -37};
  objTalentUpgrade->SetActive(false);
  objIntro->SetActive(true);
  tutorial->OnShow();
  StopRoutines();
  // IESpin clears the flag only at its end, so a roulette stopped midway would leave the popup
  // blocked and the medallions deaf to taps.
  SetSpinning(false);
  for (TalentNode* node : talentNodes) {
    node->Show();
    node->Light(false);
  }
}

void PopupTalent::WalkOut() { PlaySound(MenuSoundIndex::BACK); }

void PopupTalent::OnBack() {
  PlayClick();
  if (!isSpin) Close();
}

// The guide can end without the button being pressed, and the price is then due again.
void PopupTalent::OnFrame() {
  // shownFree is the guide's state when the price was last drawn. During a spin the redraw waits,
  // as IESpin does it at the end.
  if (!isSpin && shownFree != tutorial->isTutorialRunning()) LoadUpgrade();
}

void PopupTalent::LoadUpgrade() {
  const DataManager& data = DataManager::I();
  const int price = Tables().configTalentData.UpgradeCoin();
  shownFree = tutorial->isTutorialRunning();
  const bool possible = data.CanUpgradeTalent();
  btnUpgrade->grey = !possible;
  animUpgrade->Play(possible ? "animation" : "still");
  // The tooDear colour needs an open slot, no running guide and too few coins. Without a slot the
  // button is grey and the price keeps its usual colour.
  txtCoinUpgrade->tint = possible && !shownFree && data.zeni() < price ? tooDear : affordable;
  txtCoinUpgrade->SetText(shownFree ? Localized("Menu.Free") : std::to_string(price));
  objCoin->SetActive(!shownFree);
  txtUpgradeNoti->SetText(Format("Upgraded {0} times", data.GetTalentUpgradeCount()));
  // With 5 slots and 3 upgrades done this shows 2; it does not go below 0.
  txtSlots->SetText(std::max(data.talentData.upgradeSlot - data.GetTalentUpgradeCount(), 0));
}

void PopupTalent::OnUpgrade() {
  if (isSpin) return;
  DataManager& data = DataManager::I();
  const int price = Tables().configTalentData.UpgradeCoin();
  // The guide's upgrade comes before the slot and coin checks and so skips both. OnRandomTalent
  // has set isSpin before the guide moves on, so the price is not redrawn in mid-spin.
  if (tutorial->isTutorialRunning()) {
    OnRandomTalent();
    tutorial->OnNextTutorial();
  } else if (!data.CanUpgradeTalent()) {
    DialogManager::I().ShowToolTip(
        btnUpgrade->WorldPosition(), "TO CONTINUE",
        Format("Completed level {0} Chapter {1}", data.LevelCurrent + 1, data.MapCurrent + 1));
  } else if (data.zeni() < price) {
    ShowStore(PopupIapParams::TypePopup::COINS);
  } else {
    data.SpendZeni(price, "PopupTalent_ButtonUpgrade");
    OnRandomTalent();
  }
}

// The upgrade is stored at once, with its price, so that nothing can part them; the roulette only shows it.
void PopupTalent::OnRandomTalent() {
  SetSpinning(true);
  const int targetId = GameManager::I().RandomTalentID();
  // The id is a position among the nodes, and the node found there names the talent. Taking both
  // from one list keeps the stored talent and the one where the light stops the same.
  DataManager::I().UpgradeTalent(talentNodes.at(targetId)->talent);
  Start(IESpin(targetId));
  Start(PlaySounSpin());
}

void PopupTalent::SetSpinning(bool spinning) {
  isSpin = isSkipDevice = spinning;
  for (TalentNode* node : talentNodes) node->btnTalent->interactable = !spinning;
}

Routine PopupTalent::PlaySounSpin() {
  co_await Seconds(kSoundDelay);
  PlaySound(MenuSoundIndex::SPIN);
}

// Moves the light on by one node, from the last back to node 0, and then waits. The old node goes
// dark before `lit` changes, as afterwards nothing would tell which one it was.
Routine PopupTalent::Advance(float pause) {
  talentNodes[lit]->Light(false);
  lit = (lit + 1) % kTalentCount;
  talentNodes[lit]->Light(true);
  co_await Seconds(pause);
}

// Speeds up for one round, runs fast to the target and slows down for one more round. With nine
// nodes and target 3, the first round ends on node 8; the 4 * 9 + 3 + 1 = 40 fast steps end on (8
// + 40) % 9 = 3; the last nine steps come back to 3. The pause shrinks from 0.5 s by about 0.042 s
// a step, and grows again by as much from 0.12 s.
Routine PopupTalent::IESpin(int targetId) {
  const float change = (spinMaxTime - spinMinTime) / kTalentCount;
  // Starting from the last node makes node 0 the first to light up, which the step count to the
  // target relies on.
  lit = kTalentCount - 1;
  for (int step = 0; step < kTalentCount; ++step) co_await Advance(spinMaxTime - change * static_cast<float>(step));
  for (int step = 0; step <= (maxRound - 1) * kTalentCount + targetId; ++step) co_await Advance(spinMinTime);
  for (int step = 0; step < kTalentCount; ++step) co_await Advance(spinMinTime + change * static_cast<float>(step));

  TalentNode& target = *talentNodes[targetId];
  for (int blink = 0; blink < kBlinks; ++blink) {
    // Even blinks put the light out and odd ones put it on, so the last, number 5, leaves the node
    // lit while the result shows.
    target.Light(blink % 2 == 1);
    co_await Seconds(spinMinTime);
  }
  target.OnUpgrade();
  ShowTalentUpgrade(target);
  co_await Seconds(kResultSeconds);
  target.Light(false);
  SetSpinning(false);
  LoadUpgrade();
}

void PopupTalent::ShowTalentUpgrade(const TalentNode& node) {
  const int level = DataManager::I().GetTalentLevel(node.talent);
  objIntro->SetActive(false);
  objTalentUpgrade->SetActive(false);  // Its clip plays again.
  objTalentUpgrade->SetActive(true);
  PlaySound(MenuSoundIndex::UNLOCK);
  imgBGTalentUpgrade->tint = node.imgBg->tint;
  imgIconTalentUpgrade->sprite = node.imgIcon->sprite;
  // The new level is already stored, and levels count from 0. At level 0 the label reads 1, and
  // the old figure is that of level -1, without the talent.
  txtLevelTalentUpgrade->SetText(level + 1);
  txtTitleTalentUpgrade->SetText(TalentTitle(node.talent));
  txtInfoTalentUpgrade->SetText(TalentDescription(node.talent));
  txtOldValueTalentUpgrade->SetText(TalentFigure(node.talent, level - 1));
  txtValueTalentUpgrade->SetText(TalentFigure(node.talent, level));
}

}  // namespace ember
