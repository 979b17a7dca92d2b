/*
 * Runs the tutorial as one coroutine that awaits a smaller one for each group of lessons. A lesson
 * sets its control's flag in TutorialControls, points at the control, waits until the input flags
 * or the fighters' states show that it was used, and clears the flag again. The opponent is kept
 * in training throughout, save for a moment while blocking is taught. At the end all flags are set
 * and the battle is started again.
 */
#include "battle/tutorial_scene.h"

#include "battle/in_game_manager.h"
#include "battle/input_note.h"
#include "core/play_state.h"
#include "engine/resources/preferences.h"
#include "engine/scene/binder.h"
#include "engine/scene/tween.h"
#include "engine/text/text.h"
#include "fight/player_control.h"
#include "platform/host.h"
#include "services/firebase_analytics_manager.h"
#include "ui/this_platform.h"
#include "ui/tutorial/spotlight.h"

namespace ember {
namespace {

constexpr const char* kGuidesToCome[] = {"DailyGift",     "SelectModeView", "SelectLevelView",
                                         "StoryModeView", "BoosterDialog",  "SelectMapView",
                                         "Epickey",       "MenuView",       "tutorial_campaign"};
// kLessons is the total shown to the player and must equal the number of UnlockUIObj calls in one
// run: eight, three of them in TeachEnergy.
constexpr int kLessons = 8, kAttacksToLearn = 3;
constexpr float kKiAfterBlast = 50, kChargeSeconds = 1, kBigMoveSeconds = 2, kRevealSeconds = 0.3f;
constexpr float kTallScreenMargin = 50;

// The cast is unchecked: playerP1 must be a PlayerControl here.
PlayerControl& Player() { return static_cast<PlayerControl&>(*InGameManager::I().playerP1); }
BaseCharacter& Opponent() { return *InGameManager::I().npcP2; }
InputManager& Pressed() { return Player().inputCtr; }

// A move that the player cannot pay for would end its lesson without ever being seen.
void FillKi() { Player().SetKI(Player().maxKI); }

}  // namespace

void TutorialScene::Bind(Binder& fields) {
  const auto bindLesson = [&](TutObj& obj, std::string_view control, std::string_view name) {
    fields.Child(control, obj.control);
    obj.key = fmt::format("Tutorial.{}", name);
  };
  bindLesson(objMoveJoystic, "tfPad", "Move");
  bindLesson(objATK, "tfATK", "Attack");
  bindLesson(objBlock, "tfBlock", "Block");
  bindLesson(objKi, "tfKI", "Blast");
  bindLesson(objTeleport, "tfTele", "Teleport");
  bindLesson(objCharge, "tfCharge", "Charge");
  bindLesson(objKame, "tfKame", "Beam");
  bindLesson(objUltra, "tfUltra", "Ultra");
  fields.Child("Spotlight", fxObj);
  fields.Child("objLock", objLock);
  fields.Child("objAlert", objAlert);
  fields.Child("objTargetNPC", objTargetNPC);
  fields.Child("rtfBlockControl", rtfBlockControl);
  fields.Child("txtLesson", txtLesson);
  fields.Required("targetMoveDistance", targetMoveDistance);
}

void TutorialScene::OnCreate() {
  PlayState::I().isTutorial = true;
  TutorialControls::I() = {};
  for (const TutObj* obj : {&objATK, &objBlock, &objKi, &objTeleport, &objCharge, &objKame, &objUltra})
    obj->control->SetActive(false);
  for (const char* guide : kGuidesToCome) Prefs().SetInt(guide, 1);
  Start(Lessons());
}

void TutorialScene::OnFirstFrame() {
  if (ThisPlatform::IsIphoneX()) rtfBlockControl->size.x = -2 * kTallScreenMargin;
}

// Lessons clears isTutorialUI only at its end; here it is cleared even if the scene goes earlier.
void TutorialScene::OnDeactivate() {
  Analytics().tutorial_complete();
  PlayState::I().isTutorial = PlayState::I().isTutorialUI = false;
}

// A control already on screen skips the entrance. `lesson` goes up before it is shown, so the
// first text gets 1 of 8. On a keyboard the key "Tutorial.Move" becomes "Tutorial.MoveKeys".
void TutorialScene::UnlockUIObj(const TutObj& obj) {
  TutorialControls::I().*obj.active = true;
  if (!obj.control->ActiveSelf()) {
    obj.control->SetActive(true);
    obj.control->SetScale(0);
    ScaleTo(*obj.control, 1, kRevealSeconds).With(Ease::OutBack);
  }
  objLock->SetActive(true);
  InputNote::I().ClearNotices();  // They rise where the lesson's words stand.
  txtLesson->SetText(Localized("Tutorial.Lesson", ++lesson, kLessons));
  fxObj->Show(*obj.control, CurrentHost().HasKeyboard() ? obj.key + "Keys" : obj.key);
}

// The control stays visible but grey until UnlockAll.
void TutorialScene::LockUIObj(const TutObj& obj) {
  TutorialControls::I().*obj.active = false;
  obj.control->grey = true;
  fxObj->SetActive(false);
}

void TutorialScene::UnlockAll() {
  for (const TutObj* obj :
       {&objMoveJoystic, &objATK, &objBlock, &objKi, &objTeleport, &objCharge, &objKame, &objUltra}) {
    TutorialControls::I().*obj->active = true;
    obj->control->grey = false;
  }
}

Routine TutorialScene::Lessons() {
  PlayState::I().isTutorialUI = true;
  co_await NextFrame();  // The battle is set up on its first frame.
  co_await Until([] { return InGameManager::I().isFighting; });
  Analytics().tutorial_begin();
  Opponent().SetTraining(true);

  co_await TeachMoving();
  co_await TeachAttacking();
  co_await TeachBlocking();
  co_await TeachEnergy();
  co_await TeachBigMove(&objKame, &InputManager::kame);
  co_await TeachBigMove(&objUltra, &InputManager::ultra);

  UnlockAll();
  Opponent().SetTraining(false);
  objLock->SetActive(false);
  objAlert->SetActive(true);
  // Awaited, so the alert stays up until the restart routine is done.
  co_await InGameManager::I().IEStartGame();
  objAlert->SetActive(false);
  PlayState::I().isTutorialUI = false;
}

Routine TutorialScene::TeachMoving() {
  UnlockUIObj(objMoveJoystic);
  objTargetNPC->SetWorldPosition(Opponent().Position());
  objTargetNPC->SetActive(true);
  // Using the pad comes first, so a fighter who already stands close enough does not finish the
  // lesson untouched.
  co_await Until([] { return Pressed().moveX != 0 || Pressed().moveY != 0; });
  co_await Until([this] { return Player().DistanceToOpponent() <= targetMoveDistance; });
  // Drops the last direction read, which the fighter's states could otherwise go on using.
  Pressed().moveX = Pressed().moveY = 0;
  objTargetNPC->SetActive(false);
  LockUIObj(objMoveJoystic);
}

Routine TutorialScene::TeachAttacking() {
  UnlockUIObj(objATK);
  for (int presses = 0; presses < kAttacksToLearn; ++presses) {
    // Puts a frame between two checks, so a press seen in one frame does not count three times.
    co_await NextFrame();
    co_await Until([] { return Pressed().attack; });
  }
  LockUIObj(objATK);
}

Routine TutorialScene::TeachBlocking() {
  UnlockUIObj(objBlock);
  // The guard must be up before the opponent may act. Its training is lifted only until it leaves
  // idle, and the lesson ends when it is idle again.
  co_await Until([] { return Player().stateID() == StateID::BlockStateID; });
  Opponent().SetTraining(false);
  co_await Until([] { return Opponent().stateID() != StateID::IdleStateID; });
  Opponent().SetTraining(true);
  co_await Until([] { return Opponent().stateID() == StateID::IdleStateID; });
  LockUIObj(objBlock);
}

Routine TutorialScene::TeachEnergy() {
  FillKi();
  UnlockUIObj(objKi);
  co_await Until([] { return Pressed().ki; });
  // Passes at once if the blast leaves 50 or more; otherwise it waits for the gauge to climb back.
  co_await Until([] { return Player().KI() >= kKiAfterBlast; });
  LockUIObj(objKi);

  UnlockUIObj(objTeleport);
  co_await Until([] { return Pressed().teleport; });
  LockUIObj(objTeleport);

  Player().SetKI(kKiAfterBlast);  // So that there is a gauge to fill.
  UnlockUIObj(objCharge);
  co_await Until([] { return Pressed().charge; });
  // The second runs from the press, whether or not the button stays held.
  co_await Seconds(kChargeSeconds);
  LockUIObj(objCharge);
}

// The control is offered only once the fighter is free to obey it.
Routine TutorialScene::TeachBigMove(const TutObj* obj, bool InputManager::*pressed) {
  const auto isFree = [] { return Player().stateID() == StateID::IdleStateID; };
  co_await Until(isFree);
  FillKi();
  UnlockUIObj(*obj);
  // The member pointer picks the flag, which lets one routine teach both the beam and the ultra.
  co_await Until([pressed] { return Pressed().*pressed; });
  LockUIObj(*obj);
  // The fighter may still be idle at the moment of the press, so without this pause the check
  // below could pass before the move has begun.
  co_await Seconds(kBigMoveSeconds);
  co_await Until(isFree);
}

}  // namespace ember
