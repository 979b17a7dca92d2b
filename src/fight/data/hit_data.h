// One blow that a fighter can deal: its damage, its look and sound, and what it does to the one who is hit.
#pragma once

#include <string_view>
#include <vector>

#include "fight/data/sound_data.h"

namespace ember {

class Template;

enum class HitDataIndexName {
  NONE,
  ATK_COMBO_1,
  ATK_COMBO_2,
  ATK_COMBO_3,
  ATK_COMBO_4,
  NORMAL_MOVE,
  ULTIMATE_MOVE_0,
  SUPER_ATK_1,
  SUPER_ATK_2,
  SUPER_ATK_PUSH,
  DASH_ATK,
  COUNTER,
  COUNTER_ATK,
  ULTIMATE_MOVE_1,
  ULTIMATE_MOVE_LOSE,
  ULTRA_MOVE
};

inline constexpr char kHitSlotNames[] =
    "NONE ATK_COMBO_1 ATK_COMBO_2 ATK_COMBO_3 ATK_COMBO_4 NORMAL_MOVE ULTIMATE_MOVE_0 SUPER_ATK_1 SUPER_ATK_2 "
    "SUPER_ATK_PUSH DASH_ATK COUNTER COUNTER_ATK ULTIMATE_MOVE_1 ULTIMATE_MOVE_LOSE ULTRA_MOVE";

std::string_view NameOf(HitDataIndexName slot);

enum class HitType { Normal, Hard, Broken };
enum class HitDirection { Horizontal, Vertical, None };

struct HitData {
  HitDataIndexName index = HitDataIndexName::NONE;
  HitType hitType = HitType::Normal;
  HitDirection hitDirection = HitDirection::Horizontal;
  int dame = 0;
  const Template* hitFx = nullptr;
  bool useFxWithRankUp = false;
  std::vector<const Template*> hitFxs;
  SoundIndex hitSound = SoundIndex::None;
  float pushForce = 0;  // Units a second.
  float friction = 0;   // The share of its speed that the push loses in a second.
  float stunTime = 0;
  float moveTime = 0;
  bool canCounter = false;
  bool canBreakBlock = false;

  // Dealt by the hero `ID` at `level`.
  int getDamage(int level, int ID) const;
  int getDamage_NextRank(int level, int ID) const;
  // Dealt by the computer in the current fight.
  int getDamage_NPC() const;

  const Template* FxAtRankUp(int rankUp) const { return useFxWithRankUp ? hitFxs.at(rankUp) : hitFx; }

  void Read(const Record& record);
};

}  // namespace ember
