/*
 * Lays skin records over one another, then turns the result into a finished Skin. ReadSkin applies
 * the default skin and then the named one, each preceded by the skins it is made from, so what
 * comes later overrides what came before. Sprite names and colours are only collected at first and
 * are resolved in Finish, once every override is in.
 */
#include "engine/skeleton/skin_reader.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/resources/parse.h"
#include "engine/resources/resources.h"

namespace ember {
namespace {

// Bounds both recursions, through base skins and through palette names, so that a circle ends in
// an error.
constexpr int kMaxDepth = 16;

class SkinReader {
 public:
  // Each part shows the sprite of its own name until a skin names another.
  explicit SkinReader(const Rig& rig) : rig(rig), spriteNames(rig.parts) {
    skin.build.assign(rig.bones.size(), Vec2{1});
    skin.scale = rig.scale;
  }

  void Apply(std::string_view name, int depth = 0) {
    const auto found = rig.skinRecords.find(name);
    // ReadSkin does not check for a record before it calls, so a name without one adds nothing.
    // Bases are checked below, before the recursion.
    if (found == rig.skinRecords.end()) return;
    const Record& record = found->second;
    if (depth > kMaxDepth) record.Fail("is made from itself");

    // Bases come before the record's own members, which therefore win. With "from" set to "a b", b
    // overrides a.
    std::string bases;
    record.Value("from", bases);
    for (std::string_view base : Words(bases)) {
      if (!rig.HasSkin(base)) record.Fail(fmt::format("is made from the unknown skin '{}'", base));
      Apply(base, depth + 1);
    }
    for (const auto& [key, value] : record.Members()) {
      if (key == "parts") {
        ApplyParts(value);
      } else if (key == "colors") {
        for (const auto& [entry, color] : value.Members()) palette.insert_or_assign(entry, color);
      } else if (key == "build") {
        ApplyBuild(value);
      } else if (key == "scale") {
        // Starts from the rig's scale, not from skin.scale, so it replaces a base's scale: with a
        // rig at 0.5, a base of 2 and an own 3 give 1.5.
        skin.scale = rig.scale * value.As<float>();
      } else if (key != "from") {
        value.Fail("is not a member of a skin (from, parts, colors, build, scale)");
      }
    }
  }

  // Call it once, after the last Apply: it moves the skin out.
  Skin Finish() {
    for (const std::string& name : spriteNames) {
      const std::string path = rig.folder.empty() ? name : rig.folder + "/" + name;
      // A part with an empty name gets a null sprite, which keeps the sprites in step with
      // rig.parts.
      skin.sprites.push_back(name.empty() ? nullptr : &Resources::I().GetSprite(path));
    }
    for (const Slot& slot : rig.slots) skin.colors.push_back(slot.shade * Resolve(slot.color));
    if (palette.contains("afterImage")) skin.afterImage = Resolve("afterImage");
    return std::move(skin);
  }

 private:
  void ApplyParts(const Record& parts) {
    for (const auto& [part, sprite] : parts.Members()) {
      const auto found = std::find(rig.parts.begin(), rig.parts.end(), part);
      if (found == rig.parts.end()) sprite.Fail("is a part that no slot or pose shows");
      spriteNames[found - rig.parts.begin()] = sprite.As<std::string>();
    }
  }

  void ApplyBuild(const Record& build) {
    for (const auto& [names, size] : build.Members()) {
      for (std::string_view name : Words(names)) {
        const auto bone = rig.FindBone(name);
        if (!bone) size.Fail(fmt::format("there is no bone '{}'", name));
        skin.build[*bone] = size.As<Vec2>();
      }
    }
  }

  // An entry of the palette may name another; what the palette lacks is a colour as templates spell it.
  Color Resolve(const std::string& name, int depth = 0) const {
    Color color;
    if (name.empty()) return color;
    const auto found = palette.find(name);
    if (found == palette.end()) {
      Parse(name, color);
      return color;
    }
    if (depth > kMaxDepth) found->second.Fail("names itself");
    const auto text = found->second.As<std::string>();
    // Text that is itself a key is followed further; otherwise the entry is read as a colour.
    return palette.contains(text) ? Resolve(text, depth + 1) : found->second.As<Color>();
  }

  const Rig& rig;
  std::vector<std::string> spriteNames;
  std::map<std::string, Record> palette;
  Skin skin;
};

}  // namespace

Skin ReadSkin(const Rig& rig, std::string_view name) {
  try {
    SkinReader reader(rig);
    reader.Apply(Rig::kDefaultSkin);
    reader.Apply(name);
    return reader.Finish();
  } catch (const ContentError& error) {
    throw ContentError(fmt::format("skeleton '{}', skin '{}': {}", rig.path, name, error.what()));
  }
}

}  // namespace ember
