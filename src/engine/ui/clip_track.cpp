/*
 * Turns the text of a keyed property into a ClipTrack and writes the track's value at a given time
 * into the node. ReadAll makes the tracks through ReadKey, which parses one 'time: value' with an
 * optional ease as its last word. Apply asks ValueAt for the blend of the two keys around the
 * time.
 */
#include "engine/ui/clip_track.h"

#include <algorithm>

#include "engine/render/image.h"

namespace ember {
namespace {

// In the order of Property.
constexpr std::string_view kProperties[] = {"at",    "offset", "scale", "size", "rotation",
                                            "alpha", "active", "fill",  "tint"};

}  // namespace

void ClipTrack::ReadAll(Attributes& item, Node& node, float delay, std::vector<ClipTrack>& tracks) {
  for (std::size_t index = 0; index < std::size(kProperties); ++index) {
    item.Read(kProperties[index], [&](std::string_view text) {
      ClipTrack track;
      track.property = static_cast<Property>(index);
      track.node = &node;
      track.graphic = node.Get<Graphic>();
      track.image = node.Get<Image>();
      // Offsets are added to the position as it was at reading, so applying one repeatedly does
      // not add up.
      track.rest = node.position;
      if ((track.property == Property::Tint && !track.graphic) || (track.property == Property::Fill && !track.image))
        throw ContentError(fmt::format("the node '{}' has no picture to change", node.name));
      for (std::string_view part : Split(text, ',')) {
        Key key = track.ReadKey(part);
        key.time += delay;
        // Equal times are allowed and make a jump, because ValueAt goes on from the last of them.
        if (!track.keys.empty() && key.time < track.End()) throw ContentError("the keys are not in order of time");
        track.keys.push_back(key);
      }
      tracks.push_back(std::move(track));
    });
  }
}

ClipTrack::Key ClipTrack::ReadKey(std::string_view text) const {
  const auto halves = Split(text, ':');
  if (halves.size() != 2) throw ContentError(fmt::format("expected 'time: value', not '{}'", Trim(text)));
  Key key;
  Parse(halves[0], key.time);
  std::string_view value = Trim(halves[1]);
  const std::size_t lastSpace = value.rfind(' ');
  // Without a space the text is a single word, which has to stay the value even if it names an
  // ease.
  if (const auto ease = EaseNamed(value.substr(lastSpace + 1)); ease && lastSpace != std::string_view::npos) {
    key.ease = *ease;
    value = value.substr(0, lastSpace);
  }
  if (property == Property::Tint) {
    Parse(value, key.value);
  } else {
    Vec2 pair;
    Parse(value, pair);
    key.value = {pair.x, pair.y};
  }
  // Apply tests for non-zero, so a linear blend from 0 to 1 would switch the node on well before
  // the key's time.
  if (property == Property::Active) key.ease = Ease::Step;
  return key;
}

Color ClipTrack::ValueAt(float time) const {
  // `to` is the first key strictly later than `time`, so the divisor below is above zero. With a
  // linear ease, a key of 0 at time 1 and one of 10 at time 3 give 5 at time 2. Outside the keys,
  // the first or last value holds.
  const auto to = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
  if (to == keys.begin()) return to->value;
  const Key& from = *(to - 1);
  if (to == keys.end()) return from.value;
  return Lerp(from.value, to->value, Eased(to->ease, (time - from.time) / (to->time - from.time)));
}

void ClipTrack::Apply(float time) const {
  if (!node) return;
  const Color value = ValueAt(time);
  const Vec2 pair{value.r, value.g};
  switch (property) {
    case Property::At: node->position = pair; break;
    case Property::Offset: node->position = rest + pair; break;
    case Property::Scale: node->scale = pair; break;
    case Property::Size: node->size = pair; break;
    case Property::Rotation: node->rotation = pair.x; break;
    case Property::Alpha: node->alpha = Clamp01(pair.x); break;
    case Property::Active: node->SetActive(pair.x != 0); break;
    case Property::Fill: image->fill = pair.x; break;
    case Property::Tint: graphic->tint = value; break;
  }
}

}  // namespace ember
