/*
 * Looks up a rig's bones, slots, animations and skins by name. Bones and slots give an empty
 * optional when missing, while animations and skins throw. Skins are read when first asked for and
 * then kept.
 */
#include "engine/skeleton/rig.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/skeleton/skin_reader.h"

namespace ember {
namespace {

template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& items, std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace

std::optional<int> Rig::FindBone(std::string_view name) const { return IndexOf(bones, name); }

std::optional<int> Rig::FindSlot(std::string_view name) const { return IndexOf(slots, name); }

// Parents have lower indices than their children, so the climb can stop as soon as it is at or
// below `ancestor`.
bool Rig::Descends(int bone, int ancestor) const {
  while (bone > ancestor) bone = bones[bone].parent;
  return bone == ancestor;
}

const Animation& Rig::GetAnimation(std::string_view name) const {
  const auto found = animations.find(name);
  if (found == animations.end()) throw ContentError(fmt::format("skeleton '{}' has no animation '{}'", path, name));
  return found->second;
}

const Skin& Rig::GetSkin(std::string_view name) const {
  if (const auto found = skins.find(name); found != skins.end()) return found->second;
  if (!HasSkin(name)) throw ContentError(fmt::format("skeleton '{}' has no skin '{}'", path, name));
  // A map does not move its elements, so references handed out earlier survive later skins.
  return skins.emplace(name, ReadSkin(*this, name)).first->second;
}

}  // namespace ember
