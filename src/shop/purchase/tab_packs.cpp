/*
 * Fills the store's one-time pack tab and sells from it. Activation shows the two fixed packs and
 * the lowest key pack on offer; the arrows and a finished purchase both use NextOffered to pick a
 * chapter and ShowChapter to display it. chapter_current ties them together: the arrows search
 * from it, and the buy button sells it.
 */
#include "shop/purchase/tab_packs.h"

#include "core/audio_manager.h"
#include "data/data_manager.h"
#include "engine/text/text_case.h"
#include "services/firebase_remote.h"

namespace ember {
namespace {

constexpr const char* kLocation = "TabPacks";
constexpr int kNone = -1, kLeft = -1, kRight = 1;

// A bought pack is off in both cases; the test flag lifts just the limit set by the player's
// progress.
bool IsOffered(int chapter) {
  return !OneTimePack::OfChapter(kLocation, chapter).IsBought() &&
         (chapter <= DataManager::I().MapCurrent || Remote().isTest_IAP());
}

// Skips chapters that are not offered. The search begins one step past `from`, so kNone with
// kRight starts at chapter 0: -1 + 1 = 0.
int NextOffered(int from, int direction) {
  for (int chapter = from + direction; chapter >= 0 && chapter < kChapterCount; chapter += direction)
    if (IsOffered(chapter)) return chapter;
  return kNone;
}

}  // namespace

void TabPacks::Bind(Binder& fields) {
  fields.Child("cardPackKey", cardPackKey);
  // The card's node also carries the clip player that ShowChapter uses.
  fields.Child("cardPackKey", chapterClips);
  fields.Child("cardPackGem", cardPackGem);
  fields.Child("cardPackRemoveAds", cardPackRemoveAds);
  fields.Child("btnLeft", btnLeft);
  fields.Child("btnRight", btnRight);
  fields.Child("txtTileChappter", txtTileChappter);
  fields.Handler("OnLeft", [this] { Turn(kLeft); });
  fields.Handler("OnRight", [this] { Turn(kRight); });
  fields.Handler("OnBuyPackGem", [this] { OnBuyPackGem(); });
  fields.Handler("OnBuyPackRemoveAds", [this] { OnBuyPackRemoveAds(); });
  fields.Handler("OnBuyPackKey", [this] { OnBuyPackKey(chapter_current); });
}

void TabPacks::OnActivate() {
  ShowFixedPacks();
  ShowChapter(NextOffered(kNone, kRight));
}

void TabPacks::ShowFixedPacks() {
  cardPackGem->Show(OneTimePack::Gems(kLocation));
  cardPackRemoveAds->Show(OneTimePack::RemoveAds(kLocation));
}

void TabPacks::ShowChapter(int chapter) {
  chapter_current = chapter;
  cardPackKey->SetActive(chapter != kNone);
  if (chapter == kNone) return LogInfo("Het Pack");
  cardPackKey->Show(OneTimePack::OfChapter(kLocation, chapter));
  txtTileChappter->SetText(ToUpper(Localized("Pack.Chapter", chapter + 1)));
  btnLeft->SetActive(NextOffered(chapter, kLeft) != kNone);
  btnRight->SetActive(NextOffered(chapter, kRight) != kNone);
  chapterClips->Play("Turn");
}

void TabPacks::Turn(int direction) {
  PlayClick();
  const int next = NextOffered(chapter_current, direction);
  ShowChapter(next != kNone ? next : chapter_current);
}

void TabPacks::OnBuyPackGem() {
  PlaySound(MenuSoundIndex::CHOOSE);
  OneTimePack::Gems(kLocation).Buy([this] { ShowFixedPacks(); });
}

void TabPacks::OnBuyPackRemoveAds() {
  const OneTimePack pack = OneTimePack::RemoveAds(kLocation);
  if (pack.IsBought()) return;
  PlaySound(MenuSoundIndex::CHOOSE);
  pack.Buy([this] { ShowFixedPacks(); });
}

void TabPacks::OnBuyPackKey(int chapter) {
  PlaySound(MenuSoundIndex::CHOOSE);
  // The chapter is captured by value, since the arrows may change chapter_current before the
  // purchase ends. With 1, 3 and 4 on offer, buying 3 shows 4, and buying 4 instead falls back to
  // 3.
  OneTimePack::OfChapter(kLocation, chapter).Buy([this, chapter] {
    const int higher = NextOffered(chapter, kRight);
    ShowChapter(higher != kNone ? higher : NextOffered(chapter, kLeft));
  });
}

}  // namespace ember
