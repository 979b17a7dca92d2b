// An overlay that counts the live engine objects (nodes, and components by their type) once a second, to spot leaks:
// the types on the left, most numerous first; the objects of the chosen type by name on the right. Nothing in the game
// creates it; the developer panel opens it.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

struct LeakCounter {
  int allCounters = 0;
  std::map<std::string, int> objectInstances;                      // By object name.
  std::vector<std::pair<std::string, int>> sortedObjectInstances;  // Largest count first.
};

class DetectLeaks final : public Component {
 public:
  std::map<std::string, LeakCounter> objectTypes;
  std::vector<std::pair<std::string, const LeakCounter*>> sortedObjectTypes;  // Largest count first.
  std::string currentShowType;

  void Count();  // Once a second, by itself.

  void Bind(Binder& fields) override;

 private:
  void OnCreate() override;
  Routine Recount();
  void Draw();
  static Node& RowAt(Node& list, int index);

  Ref<Node> tfTypes, tfNames;
};

}  // namespace ember
