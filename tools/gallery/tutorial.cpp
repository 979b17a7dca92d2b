/*
 * Plays the first lessons through with keys and touches, pictures the first one again with a
 * keyboard present, and turns the pages of the how-to-play view.
 */
#include "gallery/gallery.h"
#include "ui/view_manager.h"

namespace ember {

GALLERY(Lessons) {
  using platform::Key;
  using Kind = platform::InputEvent::Kind;
  const auto lesson = [&](std::string_view caption) {
    game.Until("Spotlight");
    game.Wait(0.5f);
    game.Snap(caption);
  };
  // Call it only while a lesson is shown: it notes the text first, then holds the key until the
  // text changes or the spotlight goes. The second condition covers a lesson that no other follows
  // at once.
  const auto holdUntilLearnt = [&](Key key) {
    const std::string shown = game.TextOf("txtLesson");
    game.Send({.kind = Kind::KeyDown, .key = key});
    game.Until("the next lesson", [&] { return game.TextOf("txtLesson") != shown || !game.IsShown("Spotlight"); });
    game.Send({.kind = Kind::KeyUp, .key = key});
  };

  game.Boot();
  lesson("move");
  holdUntilLearnt(Key{'d'});
  lesson("attack");
  for (int i = 0; i < 3; ++i) game.Hold("tfATK", 0.2f);
  holdUntilLearnt(Key{'k'});
  holdUntilLearnt(Key{'u'});
  lesson("teleport");
  holdUntilLearnt(Key::Space);
  holdUntilLearnt(Key{'l'});
  // This lesson gets no picture, but its spotlight must be up before holdUntilLearnt reads the
  // text.
  game.Until("Spotlight");
  holdUntilLearnt(Key{'i'});
  lesson("ultra");
  holdUntilLearnt(Key{'o'});
  game.Until("objAlert");
  game.Wait(1.5f);
  game.Snap("for-real");
}

// On a keyboard the lessons name the keys, and the controls show them.
GALLERY(LessonsOnKeys) {
  game.host.keyboard = true;
  game.Boot();
  game.Until("Spotlight");
  game.Wait(0.5f);
  game.Snap("move");
}

GALLERY(HowToPlay) {
  game.BootToBareMenu();
  ViewManager::SwitchView(ViewIndex::TutorialView);
  // The picture comes before the tap, so the first is of the page on which the view opens.
  for (int page = 1; page <= 6; ++page) {
    game.Wait(0.9f);
    game.Snap(std::to_string(page));
    game.Tap("OnNext");
  }
}

}  // namespace ember
