/*
 * Covers the screen, then loads a scene and shows how far it has come. The load starts only in the
 * callback of the fade, and the routine then updates the bar once a frame until it reads 100.
 */
#include "core/load_main_menu.h"

#include "core/scene_index.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "services/firebase_remote.h"

namespace ember {

void LoadMainMenu::Bind(Binder& fields) {
  fields.Child("progressTx", progressTx);
  fields.Child("textLoading", textLoading);
  fields.Child("imgProgress", imgProgress);
  fields.Child("obj", obj);
}

void LoadMainMenu::ShowBackground(int insceneIndex) {
  obj->SetActive(!Remote().isLockFeature());
  // Clears what the previous load left on the bar before the fade makes it visible.
  ShowPercent(0);
  FadeIn([this, insceneIndex] { Start(LoadScene(insceneIndex)); });

  const auto showText = [this] { textLoading->SetText(Localized("Other.Loading") + "..."); };
  showText();
  Localization::I().onLanguageChanged.Subscribe(this, showText);
}

Routine LoadMainMenu::LoadScene(int index) {
  Scenes::I().Load(index);
  for (int percent = 0; percent < 100;) {
    // The cast truncates: a progress of 0.999 shows 99% and the loop goes on, so only a full 1
    // ends it.
    percent = static_cast<int>(Scenes::I().Progress() * 100);
    ShowPercent(percent);
    co_await NextFrame();
  }
  // Nobody else would lift the curtain from a scene that failed to load.
  if (index == SceneIndex::Tutorial || Scenes::I().Current() != index) HideBackground();
}

void LoadMainMenu::ShowPercent(int percent) {
  progressTx->SetText(Format("{0}%", percent));
  imgProgress->fill = static_cast<float>(percent) / 100;
}

}  // namespace ember
