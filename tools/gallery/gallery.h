// The pictures of `./dev gallery`. Each feature has a file of entries in this folder:
//
//   GALLERY(Lives) {
//     game.Boot();
//     game.Tap("OnLife");
//     game.Wait(1);
//     game.Snap("dialog");  // Lives-dialog.png
//   }
//
// An entry runs once for each shape of screen, on a new device whose game is not yet launched.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/driver.h"

namespace ember {

class Gallery final : public Driver {
 public:
  using Entry = void (*)(Gallery&);

  static std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
  }

  explicit Gallery(std::filesystem::path stem) : stem(std::move(stem)) {}

  void Snap(std::string_view caption = {}) {
    taken.emplace_back(stem.string() + (caption.empty() ? "" : "-") + std::string(caption) + ".png");
    Shot(taken.back());
  }

  void SnapAfter(float seconds, std::string_view caption = {}) {
    Wait(seconds);
    Snap(caption);
  }

  std::vector<std::filesystem::path> taken;

 private:
  std::filesystem::path stem;
};

}  // namespace ember

#define GALLERY(name)                                                                                 \
  static void Gallery##name(::ember::Gallery& game);                                                  \
  static const bool kListed##name = ::ember::Gallery::Entries().emplace(#name, Gallery##name).second; \
  static void Gallery##name(::ember::Gallery& game)
