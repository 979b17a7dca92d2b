// The curtain behind which a battle scene is loaded. The battle lifts it when its fighters stand.
#pragma once

#include "core/curtain.h"

namespace ember {

class Image;
class Text;

class LoadBattle final : public Curtain {
 public:
  void EnterBattle(Action onComplete = {});  // `onComplete` runs as the load starts.
  void HideLoadBattle() { FadeOut(); }

  void Bind(Binder& fields) override;

 private:
  Routine StartLoadScene();

  Ref<Text> progressTx, textLoading;
  Ref<Image> imgProgress;
  Ref<Node> obj;
};

}  // namespace ember
