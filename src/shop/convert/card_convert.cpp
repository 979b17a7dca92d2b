/*
 * Keeps the hero picked for one side and fills its card only while there is one, since -1 names no
 * hero.
 */
#include "shop/convert/card_convert.h"

#include "engine/scene/binder.h"

namespace ember {

void CardConvert::Bind(Binder& fields) {
  fields.Child("card", card);
  fields.Child("objActive", objActive);
}

void CardConvert::OnShowData(int id) {
  idHero = id;
  OnRefresh();
}

void CardConvert::OnRefresh() {
  card->SetActive(isSelected());
  if (isSelected()) card->OnShow(idHero);
}

}  // namespace ember
