// A fighter's way to the effect pool that the whole battle shares, and the effects that every fighter has: auras, dust,
// the block spark and the change of member. An operation on a null template does nothing.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

class AudioHandle;
class BaseCharacter;
class Pool;
class Template;

// In a template: the attribute names the effect, and the same name with "Offset" places it, from the body's middle.
struct FighterEffectItem {
  const Template* source = nullptr;
  Vec2 offset{0};
};

class FighterEffectSpam final : public Component {
 public:
  void Init();

  void AddNewTemplate(const Template* source, int preloadAmount);
  Node* SpawnTemplate(const Template* source, Vec2 world);
  void Dye(Node& effect) const;  // With the fighter's energy, as everything spawned here is.
  void DespawnTemplate(Node& instance);
  void DespawnTemplates(std::vector<Ref<Node>>& instances);  // Empties the list.
  void Despawn(Node& instance, float delay);

  // The colour goes to the graphics of the aura that are tagged "tinted". Hiding either aura hides both.
  void ShowAura(bool isShow, Color auraColor = {});
  void ShowAuraTranform(bool isShow, Color auraColor = {});
  void ActiveSuperAuraFX();  // Stays on the body.
  void ActiveTransformAuraFx();

  void SpawnJumpFX();
  void SpawnMoveFX(bool isFlip);
  void SpawnSmokeFX();
  void SpawnTeleportFX() { SpawnAtBody(teleportFx); }
  void SpawnBlockFX(Vec2 position) { SpawnTemplate(blockFxTemplate.source, position); }
  void SpawnFxChangeHero(Vec2 position) { SpawnTemplate(fxChangeHero.source, position); }

  Vec2 CalculatorSpawnPosition(Vec2 offset) const { return _trans->WorldTransform().Point(offset); }
  Vec2 CalculatorSpawnPosition2(Vec2 offset) const { return _trans->WorldPosition() + offset; }  // Whatever the facing.

  void Bind(Binder& fields) override;

 private:
  void OnLateFrame() override;

  Node* SpawnAtBody(const FighterEffectItem& item);
  Node* AttachToBody(const FighterEffectItem& item);
  void SpawnAura(const FighterEffectItem& item, Color color);

  Ref<Node> _trans, _spriteTrans;  // The body, and its feet.
  Ref<BaseCharacter> fighter;
  Ref<AudioHandle> audioHandle;
  FighterEffectItem auraTemplate, tranformAuraTemplate, superAuraFx;
  FighterEffectItem jumpFXTemplate, moveFXTemplate, smokeFXTemplate, blockFxTemplate, fxChangeHero, teleportFx;
  Vec2 effectScaleSize{1};  // Of the auras.
  Ref<Pool> effectPool;
  std::vector<Ref<Node>> objectSpawn;  // The auras on show.
};

}  // namespace ember
