// The argument of the reward reveal, DialogIndex::PopupShowReward: cards in the order in which they are turned.
#pragma once

#include <vector>

namespace ember {

struct CardData {
  enum class ItemType { COIN, GEM, HERO, EPIC_KEY, COMMON_KEY, STONE };

  // These two draw the hero, and the very first card drawn is hero 0's.
  CardData();
  explicit CardData(int value);
  CardData(int ID, int value) : ID(ID), value(value) {}

  void OnSetStone(int kind, int count);
  void OnSetCoinValue(int amount);
  void OnSetGemValue(int amount);
  void OnSetCommonKeyValue(int amount);
  void OnSetEpicKeyValue(int amount);

  int ID = 0;  // Hero, or kind of stone.
  int value = 0;
  ItemType itemType = ItemType::HERO;
};

struct RewardParams {
  // The rolls of the chests.
  static RewardParams OnGecCommonData();
  static RewardParams OnGetEpicData();
  static RewardParams OnGetEpicDatax10();
  static RewardParams OnGetEpicData2();

  std::vector<CardData> listData;
};

}  // namespace ember
