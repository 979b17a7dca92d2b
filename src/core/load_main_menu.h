// The curtain behind which a scene is loaded, with the progress of the load.
#pragma once

#include "core/curtain.h"

namespace ember {

class Image;
class Text;

class LoadMainMenu final : public Curtain {
 public:
  // The curtain lifts by itself over the tutorial; over the main scene GameManager lifts it once the view stands.
  void ShowBackground(int insceneIndex);
  void HideBackground() { FadeOut(); }

  void Bind(Binder& fields) override;

 private:
  Routine LoadScene(int index);
  void ShowPercent(int percent);

  Ref<Text> progressTx, textLoading;
  Ref<Image> imgProgress;
  Ref<Node> obj;
};

}  // namespace ember
