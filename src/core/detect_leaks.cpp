/*
 * Walks the scene tree at a fixed period, tallies what it finds by type and by name, and shows the
 * tallies as two lists of rows. Recount drives it: Count rebuilds the tallies and their sorted
 * copies, then Draw puts them into the rows. Picking a type calls Draw alone, so the right-hand
 * list changes at once but shows the numbers of the last count.
 */
#include "core/detect_leaks.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/toggle.h"

namespace ember {
namespace {

constexpr float kPeriod = 1;  // Seconds.

// The sort is stable and its input comes from a map, so equal counts stay in alphabetical order
// and rows do not swap places between counts.
template <class Value>
void SortByCount(std::vector<std::pair<std::string, Value>>& pairs, const auto& countOf) {
  std::stable_sort(pairs.begin(), pairs.end(),
                   [&](const auto& a, const auto& b) { return countOf(a.second) > countOf(b.second); });
}

}  // namespace

void DetectLeaks::Bind(Binder& fields) {
  fields.Child("tfTypes", tfTypes);
  fields.Child("tfNames", tfNames);
}

void DetectLeaks::OnCreate() { Start(Recount()); }

Routine DetectLeaks::Recount() {
  while (true) {
    Count();
    Draw();
    co_await Seconds(kPeriod);
  }
}

// Names seen before stay listed with a count of 0.
void DetectLeaks::Count() {
  for (auto& [type, counter] : objectTypes) {
    counter.allCounters = 0;
    for (auto& [name, count] : counter.objectInstances) count = 0;
  }
  const auto see = [this](std::string_view type, const std::string& name) {
    LeakCounter& counter = objectTypes[std::string(type)];
    ++counter.allCounters;
    ++counter.objectInstances[name];
  };
  Scenes::I().Root().Visit([&](Node& node) {
    see("Node", node.name);
    // A node counts once as a Node and once more for each of its components, under the node's
    // name: a node with two components adds three.
    for (const auto& component : node.Components()) see(component->TypeName(), node.name);
  });

  sortedObjectTypes.clear();
  for (auto& [type, counter] : objectTypes) {
    // The pointer into the map stays good because map entries do not move when others are added,
    // and Count resets entries without erasing them.
    sortedObjectTypes.emplace_back(type, &counter);
    counter.sortedObjectInstances.assign(counter.objectInstances.begin(), counter.objectInstances.end());
    SortByCount(counter.sortedObjectInstances, [](int count) { return count; });
  }
  SortByCount(sortedObjectTypes, [](const LeakCounter* counter) { return counter->allCounters; });
}

// Makes rows until the index exists and turns the row on again, since Draw switches off those it
// does not need.
Node& DetectLeaks::RowAt(Node& list, int index) {
  while (list.ChildCount() <= index) Instantiate("core/LeakRow", &list);
  Node& row = list.Child(index);
  row.SetActive(true);
  return row;
}

void DetectLeaks::Draw() {
  int line = 0;
  for (const auto& [type, counter] : sortedObjectTypes) {
    Node& row = RowAt(*tfTypes, line++);
    row.FindDeep("txtName")->Get<Text>()->SetText(type + ": ");
    row.FindDeep("txtCount")->Get<Text>()->SetText(std::to_string(counter->allCounters));
    Toggle& pick = *row.FindDeep("Pick")->Get<Toggle>();
    pick.GetNode().SetActive(true);
    pick.SetOn(type == currentShowType);
    // The handler keeps a copy of the type name, because the list that the loop refers to is
    // rebuilt at the next count.
    pick.onChanged.Subscribe(this, [this, shown = type](bool on) {
      if (!on) return;
      currentShowType = shown;
      Draw();
    });
  }
  for (int rest = line; rest < tfTypes->ChildCount(); ++rest) tfTypes->Child(rest).SetActive(false);

  line = 0;
  // Looks up with find, as operator[] would add an unseen type to the tallies.
  const auto shown = objectTypes.find(currentShowType);
  if (shown != objectTypes.end()) {
    for (const auto& [name, count] : shown->second.sortedObjectInstances) {
      Node& row = RowAt(*tfNames, line++);
      row.FindDeep("Pick")->SetActive(false);
      row.FindDeep("txtName")->Get<Text>()->SetText(name + ": ");
      row.FindDeep("txtCount")->Get<Text>()->SetText(std::to_string(count));
    }
  }
  // Rows left over from a type with more names are hidden and kept for reuse.
  for (int rest = line; rest < tfNames->ChildCount(); ++rest) tfNames->Child(rest).SetActive(false);
}

}  // namespace ember
