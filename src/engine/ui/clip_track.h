// One property of one node, keyed over time.
#pragma once

#include <vector>

#include "engine/base/ease.h"
#include "engine/scene/binder.h"

namespace ember {

class Graphic;
class Image;

class ClipTrack {
 public:
  // One track for each property that the <track> item keys, starting after `delay`.
  static void ReadAll(Attributes& item, Node& node, float delay, std::vector<ClipTrack>& tracks);

  float End() const { return keys.back().time; }
  void Apply(float time) const;

 private:
  enum class Property { At, Offset, Scale, Size, Rotation, Alpha, Active, Fill, Tint };

  struct Key {
    float time = 0;
    Color value;  // Numbers and pairs use the first channels.
    Ease ease = Ease::Linear;
  };

  Key ReadKey(std::string_view text) const;
  Color ValueAt(float time) const;

  Property property = Property::At;
  std::vector<Key> keys;
  Ref<Node> node;
  Graphic* graphic = nullptr;  // Both on `node`.
  Image* image = nullptr;
  Vec2 rest{0};
};

}  // namespace ember
