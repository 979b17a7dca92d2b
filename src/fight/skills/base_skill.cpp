/*
 * Holds what skills share: StartSkill ties a skill to its launcher, OnFrame steps it, and Finish
 * ends it and tells the launcher's current state.
 */
#include "fight/skills/base_skill.h"

#include <fmt/format.h>

#include "battle/camera_fx_handle.h"
#include "engine/base/log.h"
#include "fight/base_character.h"

namespace ember {
namespace {

constexpr float kCloseUpSize = 100;

}  // namespace

void BaseSkill::StartSkill(BaseCharacter& launcher) {
  owner = &launcher;
  targetMask = GetNode().layer | launcher.opMask;
  // Clears the mark of an earlier run, without which OnFrame would never step a skill that is
  // launched again. Begin comes last, so that it finds owner and targetMask set.
  isEndSkill = false;
  Begin();
}

void BaseSkill::OnFrame() {
  if (owner && !isEndSkill) Step();
}

// A missing hit is an error in the data, so this throws and names the fighter, the slot and the
// skill.
const HitData& BaseSkill::HitOf(HitDataIndexName slot) const {
  if (const HitData* hit = owner->GetHitData(slot)) return *hit;
  throw ContentError(
      fmt::format("{} has no hit in the slot {}, which {} needs", owner->GetNode().name, NameOf(slot), GetNode().name));
}

void BaseSkill::AimAtOpponent() const {
  GetNode().rotation = AngleOf(owner->_oppenent->Position() - GetNode().WorldPosition());
}

void BaseSkill::CloseUpOnPlayer() const {
  if (owner->IsPlayer()) CameraFxHandle::I().ShowP1(kCloseUpSize, true);
}

void BaseSkill::Report(const SuperSkillReloadParam& message) const { owner->currentState->ReloadState(message); }

void BaseSkill::Finish() {
  isEndSkill = true;
  Report({.isEndSkill = true});
}

}  // namespace ember
