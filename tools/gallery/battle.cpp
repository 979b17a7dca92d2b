/*
 * Photographs fights: a whole one played by the ReferencePlayer, big moves staged with a sparring
 * partner, a team battle and the six stages. The staged ones set health, energy and positions
 * directly, so that a scene comes about without being fought for.
 */
#include "battle/in_game_gui.h"
#include "driver/fight_setup.h"
#include "driver/reference_player.h"
#include "driver/sparring.h"
#include "gallery/gallery.h"

using namespace ember;

namespace {

BaseCharacter& Hero() { return Sparring::Hero(); }
BaseCharacter& Rival() { return Sparring::Foe(); }

}  // namespace

GALLERY(Battle) {
  LoadFight(game, {.heroLevel = 9});
  game.SnapAfter(1.6f, "1-ready");
  game.SnapAfter(1.6f, "2-fight");
  game.Adverts(Driver::AdvertPlan::None);
  game.Until("menuBtn");
  game.Tap("OnPause");
  game.SnapAfter(0.6f, "3-pause");
  game.Tap("OnResume");
  ReferencePlayer(game).Fight();
  game.SnapAfter(1.6f, "4-knock-out");
  game.SnapAfter(2.6f, "5-verdict");
}

GALLERY(BattleBigMoves) {
  Sparring bout(game);
  bout.Begin({.opponents = {34}, .level = 14, .heroLevel = 9});
  Hero().SetKI(Hero().maxKI);
  bout.Hit(Control::Beam);
  game.SnapAfter(0.5f, "1-cut-in");
  game.SnapAfter(1.5f, "2-beam");

  // Lets the beam run its course before the rival's move is started by hand.
  game.Wait(10);
  Rival().SetKI(Rival().maxKI);
  Rival().ChangeState(*Rival().ultimateMoveState);
  game.SnapAfter(0.2f, "3-rival");

  game.Wait(6);
  // Puts the hero at -57 and the rival at 57, evenly about the middle.
  bout.StandApart(114, -57);
  Hero().SetKI(Hero().maxKI);
  bout.Hit(Control::Ultra);
  game.Wait(0.7f);
  Rival().ChangeState(*Rival().ultimateMoveState);
  // The push button is what shows that the two moves have met; its wait has a limit of 5 seconds.
  game.Until(
      "a clash", [] { return InGameGUI::I().pushBtn->IsActive(); }, 5);
  game.SnapAfter(0.05f, "4-clash");
}

GALLERY(TeamBattle) {
  game.host.keyboard = true;
  StartFight(game, {.mode = GameMode::MODE_3VS3, .heroes = {2, 4, 6}, .opponents = {5, 14, 29}, .chapter = 1});
  Rival().SetHP(0);
  game.Wait(2);
  game.Tap("charHubs");
  Hero().SetHP(Hero().maxHP / 5);
  game.Tap("lockUltra");
  game.SnapAfter(0.4f, "");
}

GALLERY(Stages) {
  for (int stage = 1; stage <= 6; ++stage) {
    if (stage > 1) UseStage(game, stage);
    // Stage 1 sets hero 0 against opponent 7, stage 6 hero 10 against 42.
    StartFight(game, {.mode = GameMode::TRANING, .heroes = {2 * stage - 2}, .opponents = {7 * stage}});
    game.SnapAfter(1, fmt::format("{}-near", stage));
    Hero().SetPosition({-380, 32});
    Rival().SetPosition({-30, 300});
    game.SnapAfter(0.5f, fmt::format("{}-far", stage));
    // Placed again before every step, so that the fight's own movement cannot carry them off while
    // the camera settles.
    game.beforeStep = [] {
      Hero().SetPosition({250, 220});
      Rival().SetPosition({340, 200});
    };
    game.SnapAfter(1, fmt::format("{}-high", stage));
    // Must go before Quit, as the hook reaches for fighters of a running fight.
    game.beforeStep = nullptr;
    game.Quit();
  }
}
