/*
 * Builds a Rig from its documents, included ones first. RigReader reads all bones, then all slots,
 * and these append to the setup pose as they go; the rest pose and the animations are then made as
 * changes to that setup. Named poses are resolved when something refers to them and kept for
 * reuse. Mistakes in the content are reported through Fail on the record at fault, and the code
 * after such a call counts on it not returning.
 */
#include "engine/skeleton/rig_reader.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/resources/parse.h"

namespace ember {
namespace {

// The words stand in the order of Animation::Curve, and the two have to change together.
constexpr std::string_view kCurves = "smooth linear in out back hold spline";
// How many poses deep one may build on another before it is taken for a circle.
constexpr int kMaxDepth = 16;

bool IsAmong(std::string_view word, std::string_view words) {
  const std::vector<std::string_view> all = Words(words);
  return std::find(all.begin(), all.end(), word) != all.end();
}

// Turns a misspelt key into an error, where it would otherwise be passed over in silence.
void RejectOthers(const Record& record, std::string_view known) {
  for (const auto& [key, value] : record.Members())
    if (!IsAmong(key, known)) value.Fail(fmt::format("is not one of: {}", known));
}

class RigReader {
 public:
  explicit RigReader(Rig& rig) : rig(rig) {}

  void Read(const std::vector<Record>& documents) {
    // The root is made here and not by ReadBone, so its five setup values are put in by ReadRig
    // beforehand.
    rig.bones.emplace_back().name = "root";
    for (const Record& document : documents) {
      RejectOthers(document, "include extends scale folder skin portrait rest bones slots poses animations skins");
      document.Value("scale", rig.scale);
      document.Value("folder", rig.folder);
      // Bones of all the documents are read before any slot. A pose holds every bone's channels
      // ahead of the first slot's, and ReadBone appends to the end, so a bone read after a slot
      // would land its values among the slots'.
      if (document.Has("bones"))
        for (const Record& bone : document["bones"].Items()) ReadBone(bone);
      Collect(document, "poses", poses);
      Collect(document, "animations", animations);
      Collect(document, "skins", rig.skinRecords);
    }
    for (const Record& document : documents) {
      if (document.Has("slots"))
        for (const Record& slot : document["slots"].Items()) ReadSlot(slot);
      if (document.Has("portrait")) ReadPortrait(document["portrait"]);
    }
    // From here on the setup is complete, and poses can be copied from it with their final size.
    rig.rest = rig.setup;
    for (const Record& document : documents)
      if (document.Has("rest")) rig.rest = NamedPose(document["rest"]);
    for (const auto& [name, record] : animations) {
      // With "like", another animation's record is read under this name, and "over" then changes
      // every one of its keys. The source has to spell out its own keys: ReadAnimation refuses a
      // record that itself holds "like" or "over".
      const Record& source = record.Has("like") ? Named(animations, record["like"], "animation") : record;
      Animation animation = ReadAnimation(name, source);
      if (record.Has("over"))
        for (Animation::Key& key : animation.keys) Override(record["over"], key.pose);
      rig.animations.emplace(name, std::move(animation));
    }
  }

 private:
  using Records = std::map<std::string, Record, std::less<>>;

  // Documents share one set of names, so a name that two of them define is an error and not an
  // override.
  static void Collect(const Record& document, std::string_view member, Records& records) {
    if (!document.Has(member)) return;
    for (const auto& [name, record] : document[member].Members())
      if (!records.emplace(name, record).second) record.Fail("is defined twice");
  }

  static const Record& Named(const Records& records, const Record& name, std::string_view kind) {
    const auto found = records.find(name.As<std::string>());
    if (found == records.end()) name.Fail(fmt::format("there is no {} '{}'", kind, name.As<std::string>()));
    return found->second;
  }

  int BoneNamed(std::string_view name, const Record& where) const {
    const auto bone = rig.FindBone(name);
    if (!bone) where.Fail(fmt::format("there is no bone '{}' before this", name));
    return *bone;
  }

  int BoneNamed(const Record& name) const { return BoneNamed(name.As<std::string>(), name); }

  int SlotNamed(std::string_view name, const Record& where) const {
    const auto slot = rig.FindSlot(name);
    if (!slot) where.Fail(fmt::format("there is no slot '{}'", name));
    return *slot;
  }

  // Parts are numbered as they are first mentioned. When the search finds nothing, `index` equals
  // the size, which is just where the new name goes: with three parts known, a fourth becomes 3.
  // An empty name means that the slot shows nothing.
  int PartNamed(const Record& record) {
    const auto name = record.As<std::string>();
    if (name.empty()) return kNoPart;
    const auto index = static_cast<int>(std::find(rig.parts.begin(), rig.parts.end(), name) - rig.parts.begin());
    if (index == static_cast<int>(rig.parts.size())) rig.parts.push_back(name);
    return index;
  }

  // The bone joins the list at the end, so whatever it refers to must be listed earlier. This is
  // what gives every parent a lower index than its child, which Figure::Solve and Rig::Descends
  // rely on. Without a parent it hangs from the root.
  void ReadBone(const Record& record) {
    RejectOthers(record, "name parent at angle scale upright reach trail");
    Bone bone;
    record.Required("name", bone.name);
    if (rig.FindBone(bone.name)) record.Fail("has the name of an earlier bone");
    if (record.Has("parent")) bone.parent = BoneNamed(record["parent"]);
    record.Value("at", bone.position);
    record.Value("angle", bone.angle);
    record.Value("scale", bone.scale);
    record.Value("upright", bone.upright);
    if (record.Has("reach")) bone.reach = ReadReach(record["reach"], bone);
    if (record.Has("trail")) bone.trail = ReadTrail(record["trail"], rig.bones[bone.parent]);
    rig.bones.push_back(std::move(bone));
    // No offset, no turn and full scale: a pose holds departures from the rig, not the bone's own
    // place, which stays in `bone`.
    rig.setup.values.insert(rig.setup.values.end(), {0, 0, 0, 1, 1});
  }

  // `end` is not in the rig yet, so it is handed over by reference.
  Bone::Reach ReadReach(const Record& record, const Bone& end) const {
    const Bone& joint = rig.bones[end.parent];
    // The root's parent index is 0 too, so this also turns away an end that hangs directly from
    // the root. The y positions must be negative because Figure::Reach negates them to get the
    // limb's lengths.
    if (joint.parent == 0 || joint.position.y >= 0 || end.position.y >= 0)
      record.Fail("needs a parent and a grandparent that hang straight down");
    Bone::Reach reach;
    reach.target = BoneNamed(record["target"]);
    record.Value("bend", reach.bend);
    record.Value("level", reach.level);
    return reach;
  }

  Bone::Trail ReadTrail(const Record& record, const Bone& parent) {
    Bone::Trail trail;
    record.Required("tip", trail.tip);
    record.Value("drag", trail.drag);
    record.Value("weight", trail.weight);
    record.Value("flutter", trail.flutter);
    // Three trailing bones in a row are links 0, 1 and 2. A parent that does not trail starts a
    // new chain.
    trail.link = parent.trail ? parent.trail->link + 1 : 0;
    // Tells Figure::Strike that the two past moments are worth solving.
    rig.trails = true;
    return trail;
  }

  void ReadSlot(const Record& record) {
    RejectOthers(record, "name bone part color shade alpha at angle scale additive bendsTo");
    Slot slot;
    // A slot without a name goes by its part's.
    if (!record.Value("name", slot.name)) record.Value("part", slot.name);
    // Failing a bone of its own, a slot sits on the bone that shares its name, and failing that on
    // the root.
    slot.bone = record.Has("bone") ? BoneNamed(record["bone"]) : rig.FindBone(slot.name).value_or(0);
    record.Value("color", slot.color);
    record.Value("shade", slot.shade);
    record.Value("additive", slot.additive);
    if (record.Has("bendsTo")) slot.links = LinksTo(slot.bone, record["bendsTo"]);

    Vec2 at{0}, scale{1};
    float angle = 0;
    record.Value("at", at);
    record.Value("angle", angle);
    record.Value("scale", scale);
    slot.place = Affine::From(at, angle, scale);
    rig.slots.push_back(std::move(slot));

    const int part = record.Has("part") ? PartNamed(record["part"]) : kNoPart;
    // A slot that starts empty also starts transparent, unless the record gives an alpha. Override
    // makes up for this when it puts a part there.
    float alpha = part == kNoPart ? 0 : 1;
    record.Value("alpha", alpha);
    // One part and four tint values per slot, in the order of the slots. SlotIndex counts back
    // from the end of the values by the number of parts, so these two must grow together.
    rig.setup.parts.push_back(part);
    rig.setup.values.insert(rig.setup.values.end(), {1, 1, 1, alpha});
  }

  // Figure::DrawBent steps through the links by bone number and needs at least two, so each bone
  // must be the child of the one numbered just before it. The x must not be 0 because the link's
  // length is a divisor there. From bone 4 to bone 7 makes 4 links.
  int LinksTo(int first, const Record& lastName) const {
    const int last = BoneNamed(lastName);
    bool chain = last > first;
    for (int bone = last; bone > first; --bone)
      chain = chain && rig.bones[bone].parent == bone - 1 && rig.bones[bone].position.x != 0;
    if (!chain) lastName.Fail("must end a chain along x, listed in order from the slot's bone");
    return last - first + 1;
  }

  void ReadPortrait(const Record& record) {
    rig.portrait = {BoneNamed(record["bone"]), Rect::Around(record["at"].As<Vec2>(), record["size"].As<Vec2>())};
  }

  // "bone" is the bone's angle; the others are "bone.x", ".y", ".angle", ".scaleX", ".scaleY" and "slot.alpha".
  std::size_t ChannelNamed(std::string_view key, const Record& where) const {
    const std::size_t dot = key.find('.');
    const std::string_view name = key.substr(0, dot);
    // A bare name means the angle: "arm" and "arm.angle" are the same channel.
    const std::string_view channel = dot == std::string_view::npos ? "angle" : key.substr(dot + 1);
    // The index counts from the end of the setup, so it holds for poses of the same size, and the
    // slots must all have been read.
    if (channel == "alpha") return rig.setup.SlotIndex(SlotNamed(name, where), Pose::kAlpha);
    constexpr std::string_view kChannels = "x y angle scaleX scaleY";
    if (!IsAmong(channel, kChannels)) where.Fail(fmt::format("'{}' is not alpha or one of: {}", channel, kChannels));
    // The choice is used as the channel's number, so the words follow the order of Pose::Channel.
    return Pose::BoneIndex(BoneNamed(name, where), ParseChoice(channel, kChannels));
  }

  // A bone's numbers replace all that the pose said about it.
  void SetBone(int bone, const Record& value, Pose& pose) const {
    // A single number is an angle: 30 is taken as [0, 0, 30].
    const auto numbers = value.IsList() ? value.As<std::vector<float>>() : std::vector<float>{0, 0, value.As<float>()};
    if (numbers.size() < 2 || numbers.size() > Pose::kBoneChannels)
      value.Fail("must be [x, y], and may go on with angle, scaleX, scaleY");
    const std::size_t first = Pose::BoneIndex(bone, 0);
    // Numbers left out fall back to the setup: [5, 2] gives that offset, no turn and a scale of 1,
    // whatever the pose held before.
    for (std::size_t i = 0; i < Pose::kBoneChannels; ++i)
      pose.values[first + i] = i < numbers.size() ? numbers[i] : rig.setup.values[first + i];
  }

  // Alpha stays as it was, since it has a channel name of its own.
  static void SetTint(int slot, Color tint, Pose& pose) {
    pose.values[pose.SlotIndex(slot, Pose::kRed)] = tint.r;
    pose.values[pose.SlotIndex(slot, Pose::kGreen)] = tint.g;
    pose.values[pose.SlotIndex(slot, Pose::kBlue)] = tint.b;
  }

  void Override(const Record& record, Pose& pose, int depth = 0) {
    // The named pose replaces everything, so it has to come before the changes that the other keys
    // make to it.
    if (record.Has("pose")) pose = NamedPose(record["pose"], depth + 1);
    for (const auto& [key, value] : record.Members()) {
      // These belong to the key of an animation and name no bone or slot.
      if (key == "t" || key == "pose" || key == "ease" || key == "event") continue;
      const std::string name = key.substr(0, key.find('.'));
      if (key == name + ".tint") {
        // One tint may serve several slots, their names parted by spaces.
        for (std::string_view slot : Words(name)) SetTint(SlotNamed(slot, value), value.As<Color>(), pose);
      } else if (value.IsText()) {
        const int slot = SlotNamed(name, value);
        pose.parts[slot] = PartNamed(value);
        // Such a slot is transparent in the setup unless told otherwise, so the new part would not
        // show. An alpha in the same record takes precedence.
        if (rig.setup.parts[slot] == kNoPart && !record.Has(name + ".alpha"))
          pose.values[pose.SlotIndex(slot, Pose::kAlpha)] = 1;
      } else if (key == name) {
        SetBone(BoneNamed(name, value), value, pose);
      } else if (key == name + ".scale") {
        // One number sets both axes; the y scale lies directly after the x scale.
        const std::size_t channel = Pose::BoneIndex(BoneNamed(name, value), Pose::kScaleX);
        pose.values[channel] = pose.values[channel + 1] = value.As<float>();
      } else {
        pose.values[ChannelNamed(key, value)] = value.As<float>();
      }
    }
  }

  const Pose& NamedPose(const Record& name, int depth = 0) {
    const auto text = name.As<std::string>();
    if (text == "setup") return rig.setup;
    // "setup" was dealt with first, so a pose defined under that name is not reached from here.
    // References stay good while more poses are added, as a map does not move its elements.
    if (const auto found = readPoses.find(text); found != readPoses.end()) return found->second;
    // A pose is stored once it is finished, so poses that build on each other in a circle never
    // find one another above and go deeper until this stops them.
    if (depth > kMaxDepth) name.Fail("is made from itself");
    Pose pose = rig.setup;
    Override(Named(poses, name, "pose"), pose, depth);
    return readPoses.emplace(text, std::move(pose)).first->second;
  }

  Animation ReadAnimation(const std::string& name, const Record& record) {
    RejectOthers(record, "keys waves mix ease");
    Animation animation;
    animation.name = name;
    record.Value("mix", animation.mix);
    auto usualCurve = Animation::Curve::Smooth;
    record.Choice("ease", usualCurve, kCurves);

    for (const Record& item : record["keys"].Items()) {
      const bool first = animation.keys.empty();
      // Each key starts out as the one before it, so a key states what changes and the rest
      // carries over. The first starts from the setup, not from the rest pose.
      Animation::Key key{item["t"].As<float>(), usualCurve, first ? rig.setup : animation.keys.back().pose};
      // Animation::Sample divides by the time between two keys, so equal times are refused along
      // with falling ones.
      if (first ? key.time != 0 : key.time <= animation.Length()) item.Fail("times must start at 0 and rise");
      item.Choice("ease", key.curve, kCurves);
      Override(item, key.pose);
      if (item.Has("event")) animation.events.push_back({key.time, item["event"].As<std::string>()});
      animation.keys.push_back(std::move(key));
    }
    // Length and Sample read the keys without checking that there are any.
    if (animation.keys.empty()) record.Fail("needs a key");
    if (record.Has("waves"))
      for (const auto& [key, wave] : record["waves"].Members()) ReadWave(key, wave, animation);
    return animation;
  }

  void ReadWave(const std::string& key, const Record& record, Animation& animation) const {
    const auto numbers = record.As<std::vector<float>>();
    if (numbers.size() != 2 && numbers.size() != 3)
      record.Fail("must be [amplitude, hertz] or [amplitude, hertz, phase]");
    // A wave without a phase starts at 0.
    const auto add = [&](const std::string& channel) {
      animation.waves.push_back(
          {ChannelNamed(channel, record), numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0});
    };
    // "body.scale" becomes two waves with the same numbers, on "body.scaleX" and "body.scaleY", so
    // the bone swells evenly. Any other key is a single channel.
    if (!key.ends_with(".scale")) return add(key);
    add(key + "X");
    add(key + "Y");
  }

  Rig& rig;
  Records poses, animations;
  std::map<std::string, Pose> readPoses;
};

}  // namespace

Rig ReadRig(std::string path, const std::vector<Record>& documents) {
  Rig rig;
  rig.path = std::move(path);
  rig.setup.values = {0, 0, 0, 1, 1};  // The root's.
  // The reader works directly on `rig` and is dropped afterwards, along with the records and poses
  // that it gathered.
  RigReader(rig).Read(documents);
  return rig;
}

}  // namespace ember
