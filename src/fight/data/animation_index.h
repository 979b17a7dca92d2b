// The animations that the states play by name. Every fighter's skeleton has those of kAll.
#pragma once

#include <array>
#include <string_view>

namespace ember {

// Names the animations by their use, while the strings are those of the skeletons. Several uses
// can share one string, and code that compares names then cannot tell them apart.
struct AnimationIndex {
  using Name = std::string_view;

  // These four are one animation. An alias has to follow the name it copies, as WIN does here.
  static constexpr Name WIN = "Tranform_2_2", INTRO = WIN, PREPARE = WIN, SHOW_UP = WIN;
  static constexpr Name IDLE = "idle_3_1", RUN = "run";
  static constexpr Name BLOCK = "Block", COUNTER = "Push", COUNTER_PREPARE = "Counter_prepare";
  static constexpr Name CHARGE = "buff_power_2_1_2", CHARGE_KI = "buff_power_2_2_2", TRANSFORM = "Tranform_1_1";
  static constexpr Name MOVE_UP = "Move_Up", MOVE_DOWN = "Move_Down";
  static constexpr Name MOVE_FORWARD = "Move_Forward", MOVE_BACK = "Move_Back";
  static constexpr Name TAKE_OFF = "Jump_Up_1", JUMP_UP = "Jump_Up_1_1";
  static constexpr Name JUMP_DOWN = "Jump_Down_1_1", LAND = "Jump_Down_1";
  // The number in a constant need not be the one in its string: ATK_COMBO_1 plays "Atk_Combo_7",
  // while "Atk_Combo_1" belongs to TELEPORT_ATK_UP.
  static constexpr Name ATK_COMBO_0 = "Atk_Combo_0", ATK_COMBO_1 = "Atk_Combo_7", ATK_COMBO_2 = "Atk_Combo_2";
  static constexpr Name ATK_COMBO_3 = "Atk_Combo_3", ATK_COMBO_3_HAMMER = "Atk_Combo_3-Truks";
  static constexpr Name SUPER_ATK = "Atk_Strong_1", SUPER_ATK_DASH = "Atk_Strong_Dash";
  static constexpr Name NORMAL_SKILL_0 = "Normal_Skill_0", NORMAL_SKILL_1 = "Normal_Skill_1";
  static constexpr Name ULTIMATE_SKILL = "Skill_Ultimate_1";
  static constexpr Name HIT_NORMAL_0 = "Hit_Normal_0", HIT_NORMAL_1 = "Hit_Normal_1", HIT_HARD = HIT_NORMAL_1;
  static constexpr Name DEAD = "Hit_die", FALL = DEAD;
  static constexpr Name TELEPORT = "Teleport";
  static constexpr Name TELEPORT_ATK_UP = "Atk_Combo_1", TELEPORT_ATK_DOWN = "Atk_Combo_4";
  // As FORWARD equals UP, a table entry for UP, such as the one in FighterAnimator::kBlows, covers
  // both.
  static constexpr Name TELEPORT_ATK_FORWARD = TELEPORT_ATK_UP, TELEPORT_ATK_BACK = "Atk_Combo_5";

  // Each string stands here once, under one of its aliases. Names left out, such as MOVE_UP and
  // the combo blows, are not promised for every skeleton.
  static constexpr std::array kAll{WIN,          IDLE,         RUN,      BLOCK,    COUNTER,        CHARGE_KI,
                                   TRANSFORM,    MOVE_DOWN,    TAKE_OFF, JUMP_UP,  JUMP_DOWN,      LAND,
                                   HIT_NORMAL_0, HIT_NORMAL_1, DEAD,     TELEPORT, NORMAL_SKILL_0, NORMAL_SKILL_1};
};

}  // namespace ember
