/*
 * Logs what the data of each fighter names but its skeleton, sounds or templates do not hold, and
 * what a fight needs that the data itself leaves out. A FighterCheck is built for one data file,
 * and its Run goes through skins, hits, animations, sounds and skills. The Need helpers log a gap
 * and carry on, so one run can report many. Heroes are checked once per data file with their count
 * of rank steps; opponents pass 0, which no list is too short for. The config tables have to be
 * initialised before either, as CheckFighters does.
 */
#include "content/fighter_check.h"

#include <algorithm>
#include <span>
#include <string>

#include "data/config_data_manager.h"
#include "engine/audio/audio_clips.h"
#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "engine/skeleton/rig_library.h"
#include "fight/body/fighter_animator.h"
#include "fight/data/character_info.h"
#include "fight/skills/base_skill.h"

namespace ember {
namespace {

using Slot = HitDataIndexName;

// The margin is added to the strike's time before it is compared with changeTime. Were a step
// 0.02s, a changeTime of 0.40s would ask for a strike by 0.36s.
constexpr float kStrikeLead = 2 * Time::kStep;

// Besides those that the animations strike with.
constexpr Slot kOtherSlots[] = {Slot::COUNTER,         Slot::NORMAL_MOVE,        Slot::ULTIMATE_MOVE_0,
                                Slot::ULTIMATE_MOVE_1, Slot::ULTIMATE_MOVE_LOSE, Slot::ULTRA_MOVE,
                                Slot::SUPER_ATK_2};

class FighterCheck {
 public:
  // `rankSteps` counts the rank-up counts that the fighter can have; it is 0 for an opponent, who never goes by rank.
  FighterCheck(std::string dataPath, std::string_view skeleton, std::size_t rankSteps)
      : path(std::move(dataPath)),
        data(CharacterInfo::Load(path)),
        rig(*RigLibrary::I().Get(skeleton).rig),
        rankSteps(rankSteps) {}

  void Run(std::span<const std::string> skins) const {
    for (const std::string& skin : skins)
      if (!rig.HasSkin(skin)) Lacks(fmt::format("the skin '{}'", skin));
    Hits();
    Animations();
    for (const SoundData& sound : data.soundData) Guarded([&] { AudioClips::I().Get(sound.clip); });
    Skill("normalMoveData.projectile", data.normalMoveData.projectile);
    for (const Projectile& projectile : data.counterStateData.projectile)
      Skill("counterStateData.projectile", projectile);
    StrongSkill("ultimateMoveData", data.ultimateMoveData);
    StrongSkill("ultraMoveData", data.ultraMoveData);
  }

  void BelongsTo(int hero) const {
    if (data.ID != hero) LogError("{}: has the ID {}, but is the data of hero {}", path, data.ID, hero);
  }

 private:
  void Lacks(std::string_view what) const { LogError("{}: lacks {}", path, what); }

  void NeedSlot(Slot slot) const {
    if (!data.FindHit(slot)) Lacks(fmt::format("the hit slot {}", NameOf(slot)));
  }

  // Logs only the first rank-up without an entry, because the lists are indexed from 0 and their
  // size is that index. With 5 rank steps and 3 entries it names rank-up 3 and leaves 4 unsaid.
  void NeedPerRank(std::string_view list, std::size_t entries) const {
    if (entries < rankSteps) Lacks(fmt::format("an entry of {} for rank-up {}", list, entries));
  }

  const Animation* NeedAnimation(std::string_view name) const {
    const auto found = rig.animations.find(name);
    if (found != rig.animations.end()) return &found->second;
    Lacks(fmt::format("the animation '{}'", name));
    return nullptr;
  }

  // The strike of a blow, or null when the animation or its event is missing.
  const Animation::Cue* NeedBlow(std::string_view name) const {
    const Animation* animation = NeedAnimation(name);
    // NeedAnimation has already logged the gap, so a line about the event would report it twice.
    if (!animation) return nullptr;
    const auto isHit = [](const Animation::Cue& cue) { return cue.name == FighterAnimator::kHitEvent; };
    const auto strike = std::find_if(animation->events.begin(), animation->events.end(), isHit);
    if (strike != animation->events.end()) return &*strike;
    Lacks(fmt::format("the event '{}' in the animation '{}'", FighterAnimator::kHitEvent, name));
    return nullptr;
  }

  // The computer judges a combo step by its blow once the step may be followed, and the attack box takes a step to
  // find the opponent, so a strike that comes later makes every step look like a miss.
  void StrikesInTime(int step) const {
    const AtkStateData& stepData = data.atkData[step];
    const Animation::Cue* strike = NeedBlow(stepData.AnimationOfStep(step));
    if (strike && strike->time + kStrikeLead > stepData.changeTime)
      LogError("{}: combo step {} strikes at {}s, less than two steps before its changeTime {}s", path, step,
               strike->time, stepData.changeTime);
  }

  void Hits() const {
    for (const FighterAnimator::Blow& blow : FighterAnimator::kBlows) NeedSlot(blow.slot);
    for (const Slot slot : kOtherSlots) NeedSlot(slot);
    for (const HitData& hit : data.hitDataList)
      if (hit.useFxWithRankUp) {
        const std::string list = fmt::format("{}.hitFxs", NameOf(hit.index));
        // An empty list is reported for opponents too; with rankSteps at 0, NeedPerRank would let
        // it pass.
        hit.hitFxs.empty() ? Lacks(list) : NeedPerRank(list, hit.hitFxs.size());
      }
  }

  void Animations() const {
    for (const std::string_view name : AnimationIndex::kAll) NeedAnimation(name);
    for (const std::string* name : {&data.animIdle, &data.normalMoveData.anim0, &data.normalMoveData.anim1})
      NeedAnimation(*name);
    for (const FighterAnimator::Blow& blow : FighterAnimator::kBlows) NeedBlow(blow.animation);
    for (int step = 0; step < CharacterInfo::kComboSteps; ++step) StrikesInTime(step);
  }

  void Skill(std::string_view field, const Projectile& projectile) const {
    // The source is followed below, so an unset one has to end the check here.
    if (!projectile.source) return Lacks(fmt::format("a template for {}", field));
    if (!projectile.source->Build()->Get<BaseSkill>())
      Lacks(fmt::format("a skill on the root of '{}', its {}", projectile.source->Path(), field));
  }

  void StrongSkill(const std::string& field, const StrongSkillData& move) const {
    // The plain anim and projectile are checked for an opponent even when useDataWithRankUp is
    // set. Only a hero with that flag is held to the lists, and then the plain fields are not
    // looked at.
    if (!move.useDataWithRankUp || rankSteps == 0) {
      NeedAnimation(move.anim);
      return Skill(field + ".projectile", move.projectile);
    }
    NeedPerRank(field + ".anims", move.anims.size());
    NeedPerRank(field + ".prepareFx", move.prepareFx.size());
    NeedPerRank(field + ".projectiles", move.projectiles.size());
    // Entries are checked even when a list is too short, so a missing tail does not hide a wrong
    // name before it.
    for (const std::string& name : move.anims) NeedAnimation(name);
    for (const Projectile& projectile : move.projectiles) Skill(field + ".projectiles", projectile);
  }

  // Must stay declared before data: members are initialised in this order, and Load is given path.
  std::string path;
  const CharacterInfo& data;
  const Rig& rig;
  std::size_t rankSteps;
};

void CheckHero(int hero) {
  const HeroDataRecord& record = HeroRecord(hero);
  // Both branches come out as one temporary vector, which the loop keeps alive: the per-rank
  // names, or a list of the single levelData.
  for (const std::string& name :
       record.useLevelDataWithRank ? record.levelDataWithRanks : std::vector{record.levelData}) {
    // A hero can have no rank-ups at all, so the count is one more than the maximum: a maximum of
    // 4 gives 5 steps, and the lists need indexes 0 to 4.
    const FighterCheck check(std::string(CharacterInfo::kHeroPrefix) + name, FighterAnimator::SkeletonPath(true, hero),
                             record.getMaxRank_Upped() + 1);
    check.BelongsTo(hero);
    check.Run(record.skin_name);
  }
}

void CheckOpponent(int row) {
  const ConfigFighterRecord& record = EnemyRecord(row);
  // Only the first level data is checked. Run takes a span, so the row's single skin is passed as
  // a span of length one, without a copy.
  FighterCheck(std::string(CharacterInfo::kOpponentPrefix) + record.GetLevelData().at(0),
               FighterAnimator::SkeletonPath(false, row), 0)
      .Run({&record.skin_name, 1});
}

}  // namespace

void CheckFighters() {
  ConfigDataManager::I().Init();
  for (int hero = 0; hero < Tables().configHeroData.Count(); ++hero) Guarded([&] { CheckHero(hero); });
  for (int row = 0; row < Tables().configFighterNPC.Count(); ++row) Guarded([&] { CheckOpponent(row); });
}

}  // namespace ember
