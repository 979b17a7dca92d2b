// A skeleton's data: bones, slots, animations and skins (docs/skeletons.md). RigLibrary owns it for the run, and every
// Skeleton that shows it shares it. Asking for a name that it lacks throws a ContentError.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/resources/record.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/pose.h"

namespace ember {

struct Bone {
  // Makes the bone the end of a limb: its parent and grandparent, which hang straight down, bend to bring it to a
  // target.
  struct Reach {
    int target = 0;
    float bend = 1;      // The side of the joint: 1 is counter-clockwise of the straight line.
    bool level = false;  // Takes the target's angle instead of adding it to the limb's.
  };

  // Makes the bone swing behind the motion.
  struct Trail {
    Vec2 tip{0};
    float drag = 1;
    float weight = 0;   // Units by which the tip is pulled down.
    float flutter = 0;  // Degrees.
    int link = 0;       // How many trailing bones lie above it.
  };

  std::string name;
  int parent = 0;
  Vec2 position{0};
  float angle = 0;
  Vec2 scale{1};
  bool upright = false;  // Moves with its parent but does not turn with it.
  std::optional<Reach> reach;
  std::optional<Trail> trail;
};

struct Slot {
  std::string name;
  int bone = 0;
  Affine place;
  std::string color;  // A name in the skin's palette; empty for white.
  Color shade;
  bool additive = false;
  int links = 1;  // More bend the sprite along this many bones, from `bone` on.
};

struct Skin {
  std::vector<const Sprite*> sprites;  // By part; null shows nothing.
  std::vector<Color> colors;           // By slot.
  std::vector<Vec2> build;             // By bone: the size of its sprites and of the distances to its children.
  float scale = 1;
  Color afterImage;
};

struct Rig {
  struct Portrait {
    int bone = 0;
    Rect box;  // In the bone's space.
  };

  static constexpr std::string_view kDefaultSkin = "default";

  std::string path;
  std::string folder;  // Of the sprites.
  float scale = 1;
  std::vector<Bone> bones;  // Parents first; 0 is the root.
  std::vector<Slot> slots;  // Back to front.
  std::vector<std::string> parts;
  Pose setup;
  Pose rest;  // Shown until something plays.
  bool trails = false;
  std::optional<Portrait> portrait;
  std::map<std::string, Animation, std::less<>> animations;
  std::map<std::string, Record, std::less<>> skinRecords;

  std::optional<int> FindBone(std::string_view name) const;
  std::optional<int> FindSlot(std::string_view name) const;
  bool Descends(int bone, int ancestor) const;  // True for the bone itself too.
  const Animation& GetAnimation(std::string_view name) const;
  bool HasSkin(std::string_view name) const { return name == kDefaultSkin || skinRecords.contains(name); }
  const Skin& GetSkin(std::string_view name) const;

 private:
  mutable std::map<std::string, Skin, std::less<>> skins;  // Read on first use: a fight needs two of some hundreds.
};

}  // namespace ember
