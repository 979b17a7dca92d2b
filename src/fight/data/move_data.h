// The timings, costs and effects of a fighter's moves. Times are seconds from the start of the move, speeds are world
// units a second, and offsets count from the middle of a fighter who faces right.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "fight/data/animation_index.h"
#include "fight/data/sound_data.h"

namespace ember {

class Template;

// Something that a move spawns at a set time.
struct Projectile {
  const Template* source = nullptr;  // "template" in the data.
  float timeCreate = 0;
  Vec2 offset{0};
  bool isAutoDestroy = false;  // It returns to the pool by itself, so the move need not take it back.

  void Read(const Record& record);
};

using ParticleEffect = Projectile;

struct AtkStateData {
  std::string animATK_0{AnimationIndex::ATK_COMBO_0}, animATK_1{AnimationIndex::ATK_COMBO_1};
  std::string animATK_2{AnimationIndex::ATK_COMBO_2}, animATK_3{AnimationIndex::ATK_COMBO_3};
  float spdMax = 0;
  SoundIndex atkSound = SoundIndex::None;
  float friction = 0;  // Lunge speed lost in a second.
  float moveTime = 0;
  float endTime = 0;
  float changeTime = 0;  // The next step may follow after it.

  const std::string& AnimationOfStep(int step) const;
  void Read(const Record& record);
};

struct ChargeEnergyData {
  float recoverySpd = 0;  // KI a second.
  float waitTime = 0;     // Before KI starts to rise.
  float tranformTime = 0;

  void Read(const Record& record);
};

struct CounterStateData {
  float spd = 0;
  float moveTime = 0;
  float friction = 0;     // The lunge speed is multiplied by it every frame.
  float endTime = 0;      // When the stance caught nothing.
  float counterTime = 0;  // From the moment it caught a blow.
  std::vector<Projectile> projectile;
  std::vector<ParticleEffect> particleFx;

  void Read(const Record& record);
};

struct DashStateData {
  float waitTime = 0;  // Before the fighter reappears.
  float changeTime = 0;
  float endTime = 0;
  float kiCost = 0;

  void Read(const Record& record);
};

struct NormalMoveData {
  Projectile projectile;
  ParticleEffect particleFx;
  std::string anim0{AnimationIndex::NORMAL_SKILL_0}, anim1{AnimationIndex::NORMAL_SKILL_1};
  float endTime = 0;
  float kiCost = 0;

  void Read(const Record& record);
};

struct SuperMoveData {
  SoundIndex pushSound = SoundIndex::None, atkSound = SoundIndex::None;
  float moveTime = 0;
  float endMoveTime = 0;  // When the rush missed.
  float endAtkTime = 0;   // From the moment it connected.
  float spdMax = 0;
  float friction = 0;  // The share of its speed that the rush loses in a second.

  void Read(const Record& record);
};

// What the ultimate (beam) and the ultra have in common.
struct StrongSkillData {
  bool useDataWithRankUp = false;  // A hero takes `projectiles`, `anims` and `prepareFx` at its rank-up count.
  Projectile projectile;
  std::vector<Projectile> projectiles;
  std::vector<ParticleEffect> prepareFx;  // Taken back when the skill is launched.
  std::vector<ParticleEffect> auraFx;     // Taken back when the move ends.
  std::string anim;
  std::vector<std::string> anims;
  float endTime = 0;
  float chargeEnergyTime = 0;  // How long the fighter is open to a dash attack.
  float pushSpeed = 0;         // Added to the skill by each push in a clash.
  float kiCost = 0;
  bool flash = false;  // The fighter moves to `flashDelta` from the opponent before the launch.
  float flashDelta = 10;
  float zoomSize = 0;
  bool hasRanger = false;  // The computer uses the move only within `ranger`.
  float ranger = 0;

  void Read(const Record& record);
};

struct UltimateMoveData : StrongSkillData {
  UltimateMoveData() { anim = AnimationIndex::ULTIMATE_SKILL; }

  float flashTime = 0;  // Above 0, a hero's flash is a glide that takes this long.

  void Read(const Record& record);
};

struct UltraMoveData : StrongSkillData {
  bool rightProjectile = false;  // The skill object is turned towards the opponent.

  void Read(const Record& record);
};

}  // namespace ember
