/*
 * Hands out instances of templates and takes them back switched off, so that a later request can
 * reuse them. Each instance carries a Member that records its pool, its scale and rotation as
 * built, and whether it is out. Spawn takes a member that is not out and turns to Make when there
 * is none; Despawn clears the mark and puts the node back under the pool.
 */
#include "engine/scene/pool.h"

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace ember {

// Marks an instance, and remembers how its template left it.
class Pool::Member final : public Component {
 public:
  Ref<Pool> pool;
  Vec2 scale{1};
  float rotation = 0;
  bool spawned = false;
};

namespace {

std::vector<Component*> ComponentsOf(Node& instance) {
  std::vector<Component*> all;
  instance.Visit([&](Node& node) {
    for (const auto& component : node.Components()) all.push_back(component.get());
  });
  return all;
}

}  // namespace

Pool& Pool::Named(std::string_view name) {
  Pool* found = nullptr;
  Scenes::I().Root().Visit([&](Node& node) {
    // A node of the right name without a Pool leaves `found` null, so the search goes on past it.
    if (!found && node.IsActive() && node.name == name) found = node.Get<Pool>();
  });
  return found ? *found : Node::Create(std::string(name)).Add<Pool>();
}

Pool* Pool::Of(const Node& instance) {
  const Member* member = instance.Get<Member>();
  return member ? member->pool.Get() : nullptr;
}

Node& Pool::Make(const Template& source) {
  Node& instance = InstantiateInactive(source, &GetNode());
  auto& member = instance.Add<Member>();
  member.pool = this;
  member.scale = instance.scale;
  member.rotation = instance.rotation;
  members[&source].emplace_back(&member);
  return instance;
}

// Instances that are out count too: with three made and a count of five, two more are made.
void Pool::Preload(const Template& source, int count) {
  while (static_cast<int>(members[&source].size()) < count) Make(source);
}

Node& Pool::Spawn(const Template& source, Vec2 world) {
  auto& known = members[&source];
  // An instance may have been destroyed since it was made. Dead references go first because the
  // search below dereferences each one.
  std::erase_if(known, [](const Ref<Member>& member) { return !member; });
  const auto spare =
      std::find_if(known.begin(), known.end(), [](const Ref<Member>& member) { return !member->spawned; });
  Member& member = spare != known.end() ? **spare : *Make(source).Get<Member>();

  Node& instance = member.GetNode();
  // Set before the hooks run, so that an OnSpawned that spawns from the same template cannot be
  // given this instance again.
  member.spawned = true;
  instance.scale = member.scale;
  instance.rotation = member.rotation;
  instance.SetWorldPosition(world);
  instance.SetActive(true);
  for (Component* component : ComponentsOf(instance)) Guarded([&] { component->OnSpawned(); });
  return instance;
}

void Pool::Despawn(Node& instance) {
  if (!IsSpawned(instance)) return;
  Member& member = *instance.Get<Member>();
  // Cleared before the hooks run, so that an OnDespawned that calls Despawn again returns at the
  // check above.
  member.spawned = false;
  // A delayed return belongs to the member. Left pending, one set for five seconds would cut short
  // the next use of an instance that came back after two.
  member.CancelDelayedCalls();
  for (Component* component : ComponentsOf(instance)) Guarded([&] { component->OnDespawned(); });
  instance.SetActive(false);
  instance.SetParent(&GetNode());
}

void Pool::Despawn(Node& instance, float delay) {
  if (!IsSpawned(instance)) return;
  instance.Get<Member>()->After(delay, [&instance] {
    if (Pool* pool = Of(instance)) pool->Despawn(instance);
  });
}

bool Pool::IsSpawned(const Node& instance) const {
  const Member* member = instance.Get<Member>();
  return member && member->spawned && member->pool.Get() == this;
}

}  // namespace ember
