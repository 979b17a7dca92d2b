/*
 * Keeps the tree of the run as two branches under one root, the current scene and the kept nodes,
 * and swaps the scene branch on a load. Load records a request that StepLoading carries out over
 * two calls, while LoadNow builds and enters at once; both end in Enter. Destroyed nodes wait in
 * the graveyard until FreeDestroyed.
 */
#include "engine/scene/scenes.h"

#include "engine/base/memory.h"
#include "engine/base/time.h"
#include "engine/resources/resources.h"
#include "engine/scene/template.h"

namespace ember {

Scenes::Scenes() {
  root.active = true;
  kept = &root.Adopt(std::make_unique<Node>("Kept"));
  scene = &root.Adopt(std::make_unique<Node>("Scene"));
}

void Scenes::Load(int index) {
  loading = index;
  // A tree already built for an earlier request is dropped, so the latest Load wins.
  prepared.reset();
  progress = 0;
}

void Scenes::LoadNow(int index) {
  loading.reset();
  // Build runs before Enter touches anything, so a failure throws with the current scene intact. A
  // pending Load has been dropped by then.
  Enter(index, Build(index));
}

// One step builds the tree and the next wakes it, so that neither is long.
void Scenes::StepLoading() {
  if (!loading) return;
  if (!prepared) {
    Guarded([&] { prepared = Build(*loading); });
    progress = prepared ? 0.5f : 1;
    if (!prepared) loading.reset();
    return;
  }
  // The request is cleared before Enter runs, so that an onLoaded handler may call Load again
  // without losing its new request.
  Enter(*std::exchange(loading, std::nullopt), std::move(prepared));
}

std::unique_ptr<Node> Scenes::Build(int index) const {
  if (index < 0 || index >= static_cast<int>(paths.size()))
    throw ContentError(fmt::format("there is no scene {}", index));
  return Resources::I().GetTemplate(paths[index]).Build();
}

void Scenes::Enter(int index, std::unique_ptr<Node> built) {
  progress = 1;
  scene->DestroyNow();
  replaced = true;
  // The scene pointer and index change before Adopt wakes the new nodes, so their hooks already
  // see the new scene.
  scene = built.get();
  current = index;
  loadedAt = Time::Now();
  root.Adopt(std::move(built));
  onLoaded.Raise(index);
}

double Scenes::SecondsSinceLoad() const { return Time::Now() - loadedAt; }

void Scenes::Keep(Node& node) {
  // Climbs to the child of the scene that holds the node. For a node outside the scene, or one
  // already kept, the climb ends at a node without a parent and nothing moves.
  Node* top = &node;
  while (top->Parent() && top->Parent() != scene) top = top->Parent();
  if (top->Parent() == scene) top->SetParent(kept);
}

Node* Scenes::FindByTag(std::string_view tag) {
  Node* found = nullptr;
  root.Visit([&](Node& node) {
    if (!found && node.IsActive() && node.tag == tag) found = &node;
  });
  return found;
}

void Scenes::DestroyDoomed() {
  for (std::size_t i = 0; i < doomed.size(); ++i)  // A hook may doom more.
    if (Node* node = doomed[i]) node->DestroyNow();
  doomed.clear();
}

void Scenes::FreeDestroyed() {
  { const auto freed = std::exchange(graveyard, {}); }  // Freed here, before the memory is handed back.
  if (std::exchange(replaced, false)) ReturnFreedMemory();
}

// The scene goes first: its hooks may still need the kept managers.
void Scenes::Unload() {
  scene->DestroyNow();
  scene = &root.Adopt(std::make_unique<Node>("Scene"));
  kept->DestroyNow();
  kept = &root.Adopt(std::make_unique<Node>("Kept"));
}

void Scenes::Abandon() {
  prepared.reset();
  FreeDestroyed();
  for (Node* top : {scene, kept}) const auto freed = std::exchange(top->children, {});
  const auto freed = std::exchange(scene->components, {});
}

}  // namespace ember
