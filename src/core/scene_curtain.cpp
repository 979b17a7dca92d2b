/*
 * Fades in, loads a scene in a routine that reports progress each frame, and then either tells the
 * subclass or fades out again. Loading is tied to the fade's callback, so the old scene is not
 * replaced in plain view.
 */
#include "core/scene_curtain.h"

#include <utility>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "services/firebase_remote.h"

namespace ember {

void SceneCurtain::Bind(Binder& fields) {
  fields.Child("progressTx", progressTx);
  fields.Child("textLoading", textLoading);
  fields.Child("imgProgress", imgProgress);
  fields.Child("obj", obj);
}

void SceneCurtain::CoverAndLoad(int scene, Action onLoading) {
  obj->SetActive(!Remote().isLockFeature());
  ShowPercent(0);
  // The action is moved into the callback, which runs after this function may have returned.
  FadeIn([this, scene, then = std::move(onLoading)] {
    Start(LoadScene(scene));
    if (then) then();
  });

  const auto showText = [this] { textLoading->SetText(Localized("Other.Loading") + "..."); };
  // Called directly once, so that the label does not have to wait for a change of language.
  showText();
  Localization::I().onLanguageChanged.Subscribe(this, showText);
}

Routine SceneCurtain::LoadScene(int index) {
  Scenes::I().Load(index);
  for (int percent = 0; percent < 100;) {
    percent = static_cast<int>(Scenes::I().Progress() * 100);
    ShowPercent(percent);
    // Yields after each reading; without it the loop would never let a frame pass.
    co_await NextFrame();
  }
  // Nobody else would lift the curtain from a scene that failed to load.
  Scenes::I().Current() == index ? OnLoaded(index) : FadeOut();
}

void SceneCurtain::ShowPercent(int percent) {
  progressTx->SetText(Format("{0}%", percent));
  imgProgress->fill = static_cast<float>(percent) / 100;
}

}  // namespace ember
