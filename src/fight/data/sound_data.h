// The sounds that a fighter makes, and the clip that its data gives each.
#pragma once

#include <string>

namespace ember {

class Record;

enum class SoundIndex {
  None,
  TELEPORT,
  KI_CHARGE_START,
  KI_CHARGE_LOOP,
  JUMP,
  ATK_1,
  ATK_2,
  ATK_3,
  HIT_1,
  HIT_2,
  HIT_3,
  HIT_4,
  HIT_5,
  NORMAL_SKILL,
  FINAL_SKILL_CHARGE,
  FINAL_SKILL_LAUNCH,
  TRANSFORM,
  COUNTER,
  GROUND_SMASH
};

inline constexpr char kSoundIndexNames[] =
    "None TELEPORT KI_CHARGE_START KI_CHARGE_LOOP JUMP ATK_1 ATK_2 ATK_3 HIT_1 HIT_2 HIT_3 HIT_4 HIT_5 NORMAL_SKILL "
    "FINAL_SKILL_CHARGE FINAL_SKILL_LAUNCH TRANSFORM COUNTER GROUND_SMASH";

struct SoundData {
  SoundIndex soundIndex = SoundIndex::None;
  std::string clip;
  float volume = 0.7f;
  float pitch = 1;
  bool isLoop = false;

  void Read(const Record& record);
};

}  // namespace ember
