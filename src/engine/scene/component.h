// A piece of behaviour on a node, which owns it. The engine calls the hooks below; one that throws is logged and the
// frame goes on. A type that templates use is registered by name in a ComponentRegistry and declares its fields in
// Bind.
#pragma once

#include <cstdint>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace ember {

class Binder;

class Component : public Object {
 public:
  Node& GetNode() const { return *ownNode; }
  // The name that the type is registered under; empty for a component that was added in code.
  std::string_view TypeName() const { return typeName; }

  void SetActive(bool on) const { ownNode->SetActive(on); }
  bool IsActive() const { return awake; }  // Enabled, on an active node.
  void SetEnabled(bool on);

  // Does nothing on an inactive node.
  TaskHandle Start(Routine routine);
  void StopRoutines();

  // Delayed calls outlive deactivation and end with the component.
  TaskHandle After(float seconds, Action call);
  TaskHandle AfterRealSeconds(float seconds, Action call);
  void CancelDelayedCalls();

  // Declares attributes, child nodes and handlers. Runs once, when the template's whole tree stands.
  virtual void Bind(Binder&) {}

 protected:
  virtual void OnCreate() {}  // Once, when the node is first active.
  virtual void OnActivate() {}
  virtual void OnFirstFrame() {}
  virtual void OnDeactivate() {}  // Also before destruction, scene unload and quit.
  virtual void OnDestroy() {}     // Only after OnCreate.
  virtual void OnSpawned() {}     // Handed out by a Pool, after activation.
  virtual void OnDespawned() {}   // Taken back by a Pool, before deactivation.

  // The application's state, told to active components.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class ComponentRegistry;
  friend class Engine;
  friend class FrameLoop;
  friend class Node;
  friend class Pool;
  friend class Scheduler;

  // The frame hooks, in the order in which a step calls them. The defaults take the component off the hook's list,
  // which is why overrides cannot call them.
  virtual void OnFrame() { wants &= ~kFrame; }
  virtual void OnAnimate() { wants &= ~kAnimate; }  // With the tweens: clips, skeletons, particles.
  virtual void OnLateFrame() { wants &= ~kLateFrame; }

  void RefreshActivity();

  static constexpr unsigned kFirstFrame = 1, kFrame = 2, kAnimate = 4, kLateFrame = 8;

  Node* ownNode = nullptr;
  std::string_view typeName;
  std::uint64_t serial = 0;  // Creation order; 0 until OnCreate.
  unsigned wants = kFirstFrame | kFrame | kAnimate | kLateFrame;
  unsigned listed = 0;
  bool enabled = true;
  bool awake = false;
  bool hasRoutines = false;
};

}  // namespace ember
