// A slot that shows so many soul stones of one kind, or is empty.
#pragma once

#include "engine/render/image.h"
#include "engine/text/text.h"

namespace ember {

class ItemStone final : public Component {
 public:
  void OnShow(int id, int value);
  void OnReset() { objStone->SetActive(false); }
  void OnSelectedCard(bool selected) { objSelect->SetActive(selected); }

  void Bind(Binder& fields) override;

 private:
  Ref<Node> objStone, objSelect;
  Ref<Image> imgAvatar, imgBackground;
  Ref<Text> txtValue, txtName;
};

}  // namespace ember
