/*
 * Holds the table that gives each verb of a script its name, its arguments and the Driver call
 * behind it. The runner matches and counts the words before it calls run, and ScriptWord turns
 * them into numbers or values as the call needs them.
 */
#include "driver/verbs.h"

#include "driver/reference_player.h"
#include "engine/resources/parse.h"
#include "platform/native/command_line.h"

namespace ember {

int ScriptWord::Int() const { return platform::ToNumber<int>(text); }
double ScriptWord::Number() const { return platform::ToNumber<double>(text); }
// The quotes decide the type: '5' is the text 5, while a bare 5 is an integer.
Driver::PrefValue ScriptWord::Value() const { return quoted ? Driver::PrefValue(text) : Driver::PrefValue(Int()); }

const std::vector<Verb>& Verbs() {
  using Words = Verb::Arguments;
  // The second column is both the hint in the error message and what the runner counts, so it must
  // agree with the indices used beside it: after "NAME [N]" w[0] is there, but w[1] needs the size
  // check. Choices joined by bars hold no blank and so count as one word. The number from
  // ParseChoice becomes the enum directly, so its list must keep step with the enum's values. Each
  // fight makes a new player, whose whims start from the same seed.
  static const std::vector<Verb> verbs = {
      {"pref", "KEY VALUE", [](Driver& game, Words w) { game.SetPref(w[0].text, w[1].Value()); }},
      {"launch", "", [](Driver& game, Words) { game.Launch(); }},
      {"quit", "", [](Driver& game, Words) { game.Quit(); }},
      {"kill", "", [](Driver& game, Words) { game.Kill(); }},
      {"until", "NAME", [](Driver& game, Words w) { game.Until(w[0].text); }},
      {"tap", "NAME [N]", [](Driver& game, Words w) { game.Tap(w[0].text, w.size() > 1 ? w[1].Int() : 0); }},
      {"hold", "NAME SECONDS", [](Driver& game, Words w) { game.Hold(w[0].text, static_cast<float>(w[1].Number())); }},
      {"back", "", [](Driver& game, Words) { game.Back(); }},
      {"home", "", [](Driver& game, Words) { game.Home(); }},
      {"wait", "SECONDS", [](Driver& game, Words w) { game.Wait(static_cast<float>(w[0].Number())); }},
      {"clock", "SECONDS", [](Driver& game, Words w) { game.Clock(w[0].Number()); }},
      {"adverts", "watch|skip|none",
       [](Driver& game, Words w) { game.Adverts(Driver::AdvertPlan{ParseChoice(w[0].text, "watch skip none")}); }},
      {"store", "accept|cancel|down",
       [](Driver& game, Words w) { game.Store(Driver::StorePlan{ParseChoice(w[0].text, "accept cancel down")}); }},
      {"fight", "", [](Driver& game, Words) { ReferencePlayer(game).Fight(); }},
      {"expect shown", "NAME", [](Driver& game, Words w) { game.ExpectShown(w[0].text); }},
      {"expect hidden", "NAME", [](Driver& game, Words w) { game.ExpectHidden(w[0].text); }},
      {"expect text", "NAME 'TEXT'", [](Driver& game, Words w) { game.ExpectText(w[0].text, w[1].text); }},
      {"expect pref", "KEY VALUE", [](Driver& game, Words w) { game.ExpectPref(w[0].text, w[1].Value()); }},
      {"expect save", "MEMBER VALUE", [](Driver& game, Words w) { game.ExpectSave(w[0].text, w[1].Value()); }},
      {"shot", "FILE", [](Driver& game, Words w) { game.Shot(w[0].text); }},
  };
  return verbs;
}

}  // namespace ember
