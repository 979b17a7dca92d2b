// The fighter's team: who is on the field, and what happens when HP runs out.
#include <algorithm>

#include "battle/fighter_effect_spam.h"
#include "battle/fx_hero.h"
#include "battle/hub.h"
#include "battle/in_game_gui.h"
#include "battle/in_game_manager.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "fight/base_character.h"

namespace ember {
namespace {

constexpr float kFallenSeconds = 1, kEntranceSeconds = 0.4f;

bool IsStanding(const BaseCharInfo& member) { return member.hp > 0; }

// The selection names the member on the field first.
template <class Selection>
void BringForward(int id, Selection& first, Selection& second, Selection& third) {
  // The leaving id takes the place the entering one gives up, so no id is lost: 4, 7, 9 with id 9
  // becomes 9, 7, 4. An id that is first already changes nothing.
  const int leaving = first;
  if (second == id)
    second = leaving;
  else if (third == id)
    third = leaving;
  first = id;
}

}  // namespace

bool BaseCharacter::AllRight() const { return std::all_of(baseCharInfos.begin(), baseCharInfos.end(), IsStanding); }

void BaseCharacter::ShowTeamSlots() {
  // Counts filled slots apart from team members: in a team of three with member 1 on the field,
  // slots 0 and 1 show members 0 and 2.
  std::size_t place = 0;
  for (int member = 0; member < static_cast<int>(baseCharInfos.size()) && place < hub->charHubs.size(); ++member)
    if (member != currentChar) ShowInSlot(place++, member);
}

void BaseCharacter::ShowInSlot(std::size_t place, int member) {
  const BaseCharInfo& info = baseCharInfos[member];
  // The callback tests its reference before use. It ignores a choice while a fallen member is
  // being replaced or once the whole team has fallen, so it cannot cut into IEReborWithChar.
  hub->charHubs[place]->Show(member, info.charId, info.HpFraction(), IsPlayer(), [self = Ref(this)](int slot) {
    if (self && !self->isSwitchWenDead && !self->isIEDead) self->SwitchChar(slot);
  });
}

void BaseCharacter::SwitchChar(int slot) {
  if (slot < 0 || slot >= static_cast<int>(baseCharInfos.size())) return;
  // This must come before SetHP, which writes into currentCharInfo() and would otherwise overwrite
  // the HP of the member who leaves. The old index is kept for RotateTeam.
  const int oldSlot = std::exchange(currentChar, slot);
  if (!isIniting) effectSpam->SpawnFxChangeHero(Position());

  const BaseCharInfo& member = currentCharInfo();
  levelPowerInfo = member.levelPowerInfo;
  Level = member.level;
  rankUp = member.rankUp;
  maxHP = member.maxHP;
  maxKI = member.maxKI;
  _hp = member.hp;  // A change of member is no blow for the display to count.
  SetHP(member.hp);
  SetKI(member.ki);
  hub->SetAvatar(member.charId, member.isHero);

  if (GameManager::I().gameMode == GameMode::MODE_3VS3) RotateTeam(oldSlot);
  if (!isIniting) LoadKillData();
  OnMemberEntered();
}

void BaseCharacter::RotateTeam(int oldSlot) {
  const BaseCharInfo& member = currentCharInfo();
  GameManager& game = GameManager::I();
  if (member.isHero) {
    BringForward(member.charId, game.player, game.player2, game.player3);
    fxHero->OnShow(ToInt(HeroRecord(member.charId).getRank()));
  } else {
    BringForward(member.charId, game.npc, game.npc2, game.npc3);
    fxHero->OnShow(ToInt(EnemyRecord(member.charId).rank));
  }
  if (oldSlot == currentChar) return;
  // The slot that offered the entering member now offers the one who left: with member 0 on the
  // field and slots 1 and 2, choosing 2 leaves slots 1 and 0. A hero's entrance starts the delay
  // on every slot, not just the chosen one.
  for (std::size_t place = 0; place < hub->charHubs.size(); ++place) {
    if (hub->charHubs[place]->charSlot == currentChar) ShowInSlot(place, oldSlot);
    if (member.isHero) hub->charHubs[place]->StartDelay();
  }
}

void BaseCharacter::SetHP(int value) {
  // Of two fighters who would fall together the first does, so that a fight is decided once.
  if (_hp > 0 && _oppenent && _oppenent->isIEDead) value = std::max(value, 1);
  // Compares with the HP before the blow, so it has to precede the assignment.
  if (value < _hp) hub->ShowHit();
  _hp = currentCharInfo().hp = value;
  // HP may be stored below zero; just the displayed fraction is cut off at 0.
  hub->SetHp(std::max(currentCharInfo().HpFraction(), 0.f));
  if (_hp > 0 || isSwitchWenDead) return;

  // Takes the first standing member in team order: HP of -5, 0 and 30 gives index 2. The fallen
  // member is passed over because their HP was stored above.
  const auto next = std::find_if(baseCharInfos.begin(), baseCharInfos.end(), IsStanding);
  if (next == baseCharInfos.end())
    OnDead();
  else
    Start(IEReborWithChar(static_cast<int>(next - baseCharInfos.begin())));
}

Routine BaseCharacter::IEReborWithChar(int slot) {
  // Set before the first wait, so that further calls of SetHP at zero HP do not start a second
  // change.
  isSwitchWenDead = true;
  InGameManager::I().isFighting = false;
  InGameGUI::I().OnHideUI();
  co_await Until([this] { return !_oppenent->isStrongSkill; });
  Order(*deadState);
  co_await Seconds(kFallenSeconds);
  SwitchChar(slot);
  PlayAnimation(AnimationIndex::LAND);
  co_await Seconds(kEntranceSeconds);
  // Cleared before the test of the opponent below, whose early return would otherwise leave it set
  // and keep the team slots blocked.
  isSwitchWenDead = false;
  Order(_oppenent->isDead() ? *winState : *idleState);
  if (_oppenent->isSwitchWenDead) co_return;  // The side that is ready last resumes the fight.
  InGameGUI::I().OnShowUI();
  InGameManager::I().isFighting = true;
}

void BaseCharacter::OnDead() {
  if (isIEDead || _oppenent->isIEDead) return;
  // Set before the routine waits, so the opponent's SetHP already holds them at 1 HP or more.
  // _isDead follows only after the fall.
  isIEDead = true;
  Start(IEDead());
}

Routine BaseCharacter::IEDead() {
  co_await Until([this] { return !_oppenent->isStrongSkill; });
  // Falling first lets a move that was cut short put the camera and the display back before the battle takes them.
  Order(*deadState);
  _isDead = true;
  hub->SetHp(0);
  OnKnockedOut();
}

void BaseCharacter::Reborn() {
  const float share = InGameManager::ReviveShare();
  // Every member gets the share, standing or not, and fractions are dropped: 0.5 of 301 gives 150.
  for (BaseCharInfo& member : baseCharInfos) member.hp = static_cast<int>(share * static_cast<float>(member.maxHP));
  SetHP(currentCharInfo().hp);
  ShowTeamSlots();
  _isDead = isStrongSkill = isIEDead = false;
}

}  // namespace ember
