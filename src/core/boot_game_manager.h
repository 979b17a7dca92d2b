// Runs the start-up in the boot scene: language, tables, saved data, services. Then it leaves for the tutorial, the
// main scene or the update message. A start-up that fails stays on the boot screen and says why.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ember {

class Button;
class ClipAnimation;
class Text;

class BootGameManager final : public Component {
 public:
  void Bind(Binder& fields) override;
  // The tables, the saved data and the screens made in advance are all in; what is left is waiting.
  bool HasLoaded() const { return loaded; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void Attempt(const Action& step);
  void ApplyDeveloperSwitches();
  void EndInitConfig();
  void OnInitDataDone();
  void OnGameDataDone();
  Routine IEShowTxtLoading();
  Routine IEShowPlay();
  void InitGame();
  void OfferUpdateOrEnter() const;

  Ref<Text> txtVersion, txtVersion2, txtLoading, txtFailure;
  Ref<Node> objFakeLoading, objLoading1, objLoading2, objFailure;
  Ref<ClipAnimation> animTxtLoading;
  Ref<Button> btnPlay;

  int version_current = 0;
  double TimeLoad = 0;  // Seconds into the scene at which the game's data were ready.
  bool loaded = false;
  TaskHandle loadingText;
};

}  // namespace ember
