// The argument of the reward reveal, DialogIndex::PopupShowReward: cards in the order in which they are turned.
#pragma once

#include <string>
#include <vector>

namespace ember {

struct CardData {
  enum class ItemType { COIN, GEM, HERO, EPIC_KEY, COMMON_KEY, STONE, TICKET_SPIN };

  // These two draw the hero, and the very first card drawn is hero 0's.
  CardData();
  explicit CardData(int value);
  CardData(int ID, int value) : ID(ID), value(value) {}

  void OnSetStone(int kind, int count);
  void OnSetCoinValue(int amount) { Become(ItemType::COIN, amount); }
  void OnSetGemValue(int amount) { Become(ItemType::GEM, amount); }
  void OnSetCommonKeyValue(int amount) { Become(ItemType::COMMON_KEY, amount); }
  void OnSetEpicKeyValue(int amount) { Become(ItemType::EPIC_KEY, amount); }
  void OnSetTicketValue(int amount) { Become(ItemType::TICKET_SPIN, amount); }

  int ID = 0;  // Hero, or kind of stone.
  int value = 0;
  ItemType itemType = ItemType::HERO;

 private:
  void Become(ItemType type, int amount) {
    itemType = type;
    value = amount;
  }
};

struct RewardParams {
  // The rolls of the chests.
  static RewardParams OnGecCommonData();
  static RewardParams OnGetEpicData();
  static RewardParams OnGetEpicDatax10();
  static RewardParams OnGetEpicData2();

  std::vector<CardData> listData;
  std::string chest;  // The skin of the chest that they burst from; empty for a plain deck.
};

}  // namespace ember
