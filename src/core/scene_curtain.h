// A curtain behind which a scene is loaded, with the progress of the load. It lifts by itself only if the load fails.
#pragma once

#include "core/curtain.h"

namespace ember {

class Image;
class Text;

class SceneCurtain : public Curtain {
 public:
  void Bind(Binder& fields) override;

 protected:
  // Fades in, and then starts the load and calls `onLoading`.
  void CoverAndLoad(int scene, Action onLoading = {});
  virtual void OnLoaded(int /*scene*/) {}

 private:
  Routine LoadScene(int index);
  void ShowPercent(int percent);

  Ref<Text> progressTx, textLoading;
  Ref<Image> imgProgress;
  Ref<Node> obj;
};

}  // namespace ember
