// A hero with the fragments that it has towards one conversion.
#pragma once

#include "engine/render/image.h"
#include "engine/text/text.h"

namespace ember {

class FragmentBar;

inline constexpr int kFragmentsToConvert = 5, kFragmentsConverted = 3;

class CardHero final : public Component {
 public:
  void OnShow(int index);
  void OnSelectedCard(bool selected) { objSelect->SetActive(selected); }

  void Bind(Binder& fields) override;

 private:
  Ref<Image> imgAvatar, imgBackground;
  Ref<Text> txtName;
  Ref<FragmentBar> fragments;
  Ref<Node> objSelect;
};

}  // namespace ember
