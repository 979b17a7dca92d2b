/*
 * Shows the effects of one fighter, in two ways. Spawned effects come from the shared pool, are
 * placed in the world and dyed for the fighter's energy; attached ones are instantiated below the
 * body and move with it. Auras are spawned, but kept in objectSpawn so that OnLateFrame can carry
 * them along and hiding can send them back. Init must run before anything is spawned, as it finds
 * the fighter and the pool.
 */
#include "battle/fighter_effect_spam.h"

#include <string>

#include "core/game_config.h"
#include "engine/render/graphic.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "fight/base_character.h"
#include "fight/body/audio_handle.h"

namespace ember {
namespace {

constexpr float kTransformFlashSeconds = 0.3f;

}  // namespace

void FighterEffectSpam::Bind(Binder& fields) {
  // Each effect is read from a pair of fields, such as jumpFXTemplate and jumpFXTemplateOffset.
  const auto read = [&](const std::string& name, FighterEffectItem& item) {
    fields.Value(name, item.source);
    fields.Value(name + "Offset", item.offset);
  };
  read("auraTemplate", auraTemplate);
  read("tranformAuraTemplate", tranformAuraTemplate);
  read("superAuraFx", superAuraFx);
  read("jumpFXTemplate", jumpFXTemplate);
  read("moveFXTemplate", moveFXTemplate);
  read("smokeFXTemplate", smokeFXTemplate);
  read("blockFxTemplate", blockFxTemplate);
  read("fxChangeHero", fxChangeHero);
  read("teleportFx", teleportFx);
  fields.Value("effectScaleSize", effectScaleSize);
  fields.Child("BODY", _trans);
  fields.Child("SPRITE", _spriteTrans);
  fields.Sibling(audioHandle);
}

void FighterEffectSpam::Init() {
  fighter = GetNode().Get<BaseCharacter>();
  effectPool = &Pool::Named(GameConfig::EFFECT_POOL_NAME);
}

void FighterEffectSpam::AddNewTemplate(const Template* source, int preloadAmount) {
  if (source) effectPool->Preload(*source, preloadAmount);
}

Node* FighterEffectSpam::SpawnTemplate(const Template* source, Vec2 world) {
  // A fighter need not have every effect. A missing template gives null, which callers must
  // expect.
  if (!source) return nullptr;
  Node& effect = effectPool->Spawn(*source, world);
  Dye(effect);
  return &effect;
}

void FighterEffectSpam::Dye(Node& effect) const { fighter->currentPowerData().energy.Dye(effect); }

void FighterEffectSpam::DespawnTemplate(Node& instance) { effectPool->Despawn(instance); }

void FighterEffectSpam::Despawn(Node& instance, float delay) { effectPool->Despawn(instance, delay); }

void FighterEffectSpam::DespawnTemplates(std::vector<Ref<Node>>& instances) {
  while (!instances.empty()) {
    Node* instance = instances.back();
    // The entry leaves the list before its node is despawned, and an entry that is null is simply
    // dropped.
    instances.pop_back();
    if (instance) DespawnTemplate(*instance);
  }
}

void FighterEffectSpam::ShowAura(bool isShow, Color auraColor) {
  if (!isShow) {
    audioHandle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    // Both kinds of aura share this list, so hiding either one removes them all.
    return DespawnTemplates(objectSpawn);
  }
  audioHandle->PlaySound(SoundIndex::KI_CHARGE_START);
  audioHandle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
  SpawnAura(auraTemplate, auraColor);
}

void FighterEffectSpam::ShowAuraTranform(bool isShow, Color auraColor) {
  isShow ? SpawnAura(tranformAuraTemplate, auraColor) : DespawnTemplates(objectSpawn);
}

void FighterEffectSpam::SpawnAura(const FighterEffectItem& item, Color color) {
  Node* aura = SpawnTemplate(item.source, _spriteTrans->WorldPosition());
  if (!aura) return;
  // The aura stands at the sprite but takes its rotation from the body.
  aura->rotation = _trans->rotation;
  aura->scale *= effectScaleSize;
  aura->Visit([&](Node& part) {
    Graphic* graphic = part.tag == "tinted" ? part.Get<Graphic>() : nullptr;
    // Only parts tagged "tinted" take the colour, and they keep their own alpha, so a
    // half-transparent part stays so. This comes after the dyeing in SpawnTemplate.
    if (graphic) graphic->tint = color.WithAlpha(graphic->tint.a);
  });
  objectSpawn.emplace_back(aura);
}

// A fighter who starts to charge in the air falls, and the aura with them.
void FighterEffectSpam::OnLateFrame() {
  for (const Ref<Node>& aura : objectSpawn) aura->SetWorldPosition(_spriteTrans->WorldPosition());
}

Node* FighterEffectSpam::AttachToBody(const FighterEffectItem& item) {
  if (!item.source) return nullptr;
  Node& effect = Instantiate(*item.source, _trans);
  // Being a child of the body, the effect takes the offset as it stands, in the body's own space,
  // and needs no moving in OnLateFrame.
  effect.position = item.offset;
  effect.scale *= effectScaleSize;
  return &effect;
}

void FighterEffectSpam::ActiveSuperAuraFX() { AttachToBody(superAuraFx); }

void FighterEffectSpam::ActiveTransformAuraFx() {
  // The flash is null if there is no template, and may be gone before the 0.3 seconds are over;
  // the callback checks for both. It is destroyed and not despawned, because it did not come from
  // the pool.
  After(kTransformFlashSeconds, [flash = Ref(AttachToBody(tranformAuraTemplate))] {
    if (flash) flash->Destroy();
  });
}

Node* FighterEffectSpam::SpawnAtBody(const FighterEffectItem& item) {
  return SpawnTemplate(item.source, CalculatorSpawnPosition(item.offset));
}

void FighterEffectSpam::SpawnJumpFX() {
  // The sound plays even for a fighter without a jump effect.
  audioHandle->PlaySound(SoundIndex::JUMP);
  SpawnAtBody(jumpFXTemplate);
}

void FighterEffectSpam::SpawnMoveFX(bool isFlip) {
  Node* effect = SpawnAtBody(moveFXTemplate);
  // Negating the x scale mirrors the picture and keeps its size: 1.5 becomes -1.5.
  if (effect && isFlip) effect->scale.x = -effect->scale.x;
}

void FighterEffectSpam::SpawnSmokeFX() { SpawnAtBody(smokeFXTemplate); }

}  // namespace ember
