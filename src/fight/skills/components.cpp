/*
 * Ties component types of skills and of their looks to string names in the registry, each name
 * spelled exactly like its type. Some headers supply two of them: ki_blast.h gives KiBlast and
 * CounterKi, and two_stage_skill.h gives UltraMinato and UltraZeno.
 */
#include "fight/skills/components.h"

#include "engine/scene/registry.h"
#include "fight/skills/aimed_volley.h"
#include "fight/skills/finger_beam.h"
#include "fight/skills/kameha.h"
#include "fight/skills/ki_blast.h"
#include "fight/skills/looks/lightning_bolt.h"
#include "fight/skills/looks/spin.h"
#include "fight/skills/looks/upright.h"
#include "fight/skills/skill_ligh_night.h"
#include "fight/skills/two_stage_skill.h"
#include "fight/skills/ultimate_itachi.h"
#include "fight/skills/ultra_beam_vegeto.h"
#include "fight/skills/ultra_genki.h"
#include "fight/skills/ultra_hashirama.h"
#include "fight/skills/ultra_kakashi.h"
#include "fight/skills/ultra_sasuke.h"
#include "fight/skills/ultra_sasuke_unit.h"
#include "fight/skills/ultra_skill_unit.h"
#include "fight/skills/ultra_skill_unit1.h"
#include "fight/skills/ultra_truks.h"

namespace ember {

// Shared bases such as Blast, ClashStarter and TwoStageSkill have no entry: the constructor of
// Blast is protected and the other two leave a pure virtual method open, so none can be created by
// itself. A new concrete type needs its own line here besides its include. The names are in byte
// order, which puts KameHashirama before Kameha.
void RegisterSkillComponents(ComponentRegistry& registry) {
  registry.Add<CounterKi>("CounterKi");
  registry.Add<FingerBeam>("FingerBeam");
  registry.Add<KameHashirama>("KameHashirama");
  registry.Add<Kameha>("Kameha");
  registry.Add<KiBlast>("KiBlast");
  registry.Add<LightningBolt>("LightningBolt");
  registry.Add<SkillLighNight>("SkillLighNight");
  registry.Add<Spin>("Spin");
  registry.Add<UltimateItachi>("UltimateItachi");
  registry.Add<UltraBeamVegeto>("UltraBeamVegeto");
  registry.Add<UltraDS>("UltraDS");
  registry.Add<UltraGenki>("UltraGenki");
  registry.Add<UltraHashirama>("UltraHashirama");
  registry.Add<UltraKakashi>("UltraKakashi");
  registry.Add<UltraMinato>("UltraMinato");
  registry.Add<UltraSasuke>("UltraSasuke");
  registry.Add<UltraSasukeUnit>("UltraSasukeUnit");
  registry.Add<UltraSkillUnit>("UltraSkillUnit");
  registry.Add<UltraSkillUnit1>("UltraSkillUnit1");
  registry.Add<UltraTruks>("UltraTruks");
  registry.Add<UltraZeno>("UltraZeno");
  registry.Add<Upright>("Upright");
}

}  // namespace ember
