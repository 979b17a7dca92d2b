/*
 * Builds the list of lines that a pack consists of, each with an item, an amount and, for stones
 * and heroes, an id. Some packs are fixed, one is looked up by chapter, and others are assembled
 * from the caller's amounts. The source tag is moved into each result.
 */
#include "ui/params/pack_params.h"

#include <array>
#include <utility>

namespace ember {
namespace {

using Item = BuyPackDialogParams::TypeItem;

// The table rows fill these fields by position, so their order matters: {2, 20, 500, 5} means 2
// keys, 20 stones, 500 gems and 5 revivals.
struct KeyPack {
  int keys, stones, gems, revivals;
};

// By chapter, which is also the kind of stone. The last serves all later chapters.
constexpr std::array<KeyPack, 7> kKeyPacks{{
    {2, 20, 500, 5},
    {5, 50, 1000, 10},
    {5, 50, 1500, 10},
    {20, 80, 5000, 10},
    {50, 100, 20000, 50},
    {50, 50, 20000, 50},
    {50, 25, 20000, 50},
}};

}  // namespace

BuyPackDialogParams BuyPackDialogParams::OnGetPackKey(std::string location, int chapter) {
  constexpr int kLast = kKeyPacks.size() - 1;
  // Chapters 0 to 5 use their own row; everything else, negative numbers included, gets row 6. The
  // stone's id is this row and not the chapter, so chapter 9 gives 25 stones of kind 6.
  const int row = chapter >= 0 && chapter < kLast ? chapter : kLast;
  const KeyPack& pack = kKeyPacks[row];
  return {{{Item::EPIC_KEY, pack.keys},
           {Item::STONE, pack.stones, row},
           {Item::GEM, pack.gems},
           {Item::FREE_REVIVAL, pack.revivals}},
          std::move(location)};
}

// An amount of zero or less adds no line, so the list can come back empty with only the location
// set.
BuyPackDialogParams BuyPackDialogParams::OnGetValue(std::string location, int gem, int coin) {
  BuyPackDialogParams pack{.location = std::move(location)};
  if (gem > 0) pack.listData.push_back({Item::GEM, gem});
  if (coin > 0) pack.listData.push_back({Item::COIN, coin});
  return pack;
}

BuyPackDialogParams BuyPackDialogParams::OnGetValueScroll(std::string location, const std::vector<int>& ids,
                                                          const std::vector<int>& values) {
  // The two lists are matched by index. If values is shorter than ids, at() throws; surplus values
  // are ignored, and amounts below 1 are skipped.
  BuyPackDialogParams pack{.location = std::move(location)};
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (values.at(i) > 0) pack.listData.push_back({Item::STONE, values[i], ids[i]});
  return pack;
}

BuyPackDialogParams BuyPackDialogParams::OnGetStarterPack(std::string location) {
  return {{{Item::GEM, 1400}, {Item::COIN, 80000}, {Item::HERO, 30, 0}, {Item::STONE, 20, 0}}, std::move(location)};
}

BuyPackDialogParams BuyPackDialogParams::OnGetPackGem(std::string location) {
  return OnGetValue(std::move(location), 1000, 50000);
}

BuyPackDialogParams BuyPackDialogParams::OnGetPack10(std::string location) {
  return {{{Item::TICKET_SPIN, 10}, {Item::STONE, 100, 5}, {Item::GEM, 8000}}, std::move(location)};
}

BuyPackDialogParams BuyPackDialogParams::OnGetPackRemoveAds(std::string location) {
  return {{{Item::GEM, 1000}, {Item::REMOVE_ADS, 1}}, std::move(location)};
}

}  // namespace ember
