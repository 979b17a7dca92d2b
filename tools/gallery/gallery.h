// The pictures of `./dev gallery`. Each feature has a file of entries in this folder:
//
//   GALLERY(Lives) {
//     game.Boot();
//     game.Tap("OnLife");
//     game.Wait(1);
//     game.Snap("dialog");  // Lives-dialog.png
//   }
//
// An entry runs once for each shape of screen and language, on a new device whose game is not yet launched. Each snap
// also checks the layout of what is on screen (driver/layout_faults.h).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "driver/layout_faults.h"

namespace ember {

class Gallery final : public Driver {
 public:
  using Entry = void (*)(Gallery&);

  static std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
  }

  // Without pictures, a snap only checks the layout.
  Gallery(std::filesystem::path stem, bool pictures) : stem(std::move(stem)), pictures(pictures) {}

  void Snap(std::string_view caption = {}) {
    const std::filesystem::path picture = stem.string() + (caption.empty() ? "" : "-") + std::string(caption) + ".png";
    for (sight::LayoutFault& fault : sight::LayoutFaults())
      faults.push_back({picture.stem().string(), std::move(fault)});
    if (!pictures) return;
    taken.push_back(picture);
    Shot(picture);
  }

  void SnapAfter(float seconds, std::string_view caption = {}) {
    Wait(seconds);
    Snap(caption);
  }

  struct Fault {
    std::string snap;  // The picture's name, without its folder.
    sight::LayoutFault layout;
  };

  std::vector<std::filesystem::path> taken;
  std::vector<Fault> faults;

 private:
  std::filesystem::path stem;
  bool pictures;
};

}  // namespace ember

#define GALLERY(name)                                                                                 \
  static void Gallery##name(::ember::Gallery& game);                                                  \
  static const bool kListed##name = ::ember::Gallery::Entries().emplace(#name, Gallery##name).second; \
  static void Gallery##name(::ember::Gallery& game)
