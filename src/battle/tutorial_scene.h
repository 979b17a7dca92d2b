// The first fight's lessons. It holds every control locked and releases them one at a time, each until the player has
// used it; then the fight starts afresh with all of them. While it exists, PlayState::isTutorial is set.
#pragma once

#include <string>

#include "battle/input_manager.h"
#include "core/scene_singleton.h"

namespace ember {

class Spotlight;
class Text;

class TutorialScene final : public SceneSingleton<TutorialScene> {
 public:
  void Bind(Binder& fields) override;

 private:
  // A control and its lesson.
  struct TutObj {
    bool TutorialControls::*active;
    Ref<Node> control;
    std::string key;  // What to do by touch; with "Keys" after it, on a keyboard.
  };

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  void UnlockUIObj(const TutObj& obj);
  void LockUIObj(const TutObj& obj);
  void UnlockAll();

  Routine Lessons();
  Routine TeachMoving();
  Routine TeachAttacking();
  Routine TeachBlocking();
  Routine TeachEnergy();
  Routine TeachBigMove(const TutObj* obj, bool InputManager::*pressed);

  TutObj objMoveJoystic{&TutorialControls::move}, objATK{&TutorialControls::attack}, objBlock{&TutorialControls::block},
      objKi{&TutorialControls::ki}, objTeleport{&TutorialControls::teleport}, objCharge{&TutorialControls::charge},
      objKame{&TutorialControls::kame}, objUltra{&TutorialControls::ultra};
  Ref<Spotlight> fxObj;
  Ref<Node> objLock, objAlert, objTargetNPC, rtfBlockControl;
  Ref<Text> txtLesson;
  float targetMoveDistance = 0;
  int lesson = 0;
};

}  // namespace ember
