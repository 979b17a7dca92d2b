/*
 * On creation, asks Scenes to keep the node and looks its name up in a map held for the run, which
 * settles whether the older or the newer namesake is destroyed.
 */
#include "core/global_data.h"

#include <map>
#include <string>

#include "engine/scene/scenes.h"

namespace ember {
namespace {

struct KeptNodes {
  std::map<std::string, Ref<Node>> cache;
};

}  // namespace

void GlobalData::OnCreate() {
  Node& node = GetNode();
  Scenes::I().Keep(node);
  Ref<Node>& kept = RunState<KeptNodes>().cache[node.name];
  if (kept && node.name == "!EventSystem") {
    node.DestroyNow();
    // Leaves at once, since this component sits on the node just destroyed.
    return;
  }
  if (kept) kept->DestroyNow();
  kept = &node;
}

}  // namespace ember
