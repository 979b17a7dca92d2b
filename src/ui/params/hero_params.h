// The arguments of the dialogs about one hero.
#pragma once

namespace ember {

struct PopupUnlockParams {
  int ID = 0;
  bool isRankup = false;
};

struct PopupRankupParams {
  int idHero = 0;
};

struct InforRankParams {
  int ID = 0;
};

struct PopupShowCardHeroParams {
  int ID = 0;
  int value = 0;  // Fragments.
  bool isX2 = false;
};

}  // namespace ember
