// The developer panel of a desktop run with --developer: F1 shows and hides it. It lists the properties (as numbers
// with a step down and up) and the actions (as buttons) of each option container registered with it, and opens the
// leak overlay and the test components. Without --developer it does nothing at all.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/run.h"
#include "engine/scene/component.h"

namespace ember {

class Text;

struct OptionContainer {
  struct Property {
    std::string name;
    std::function<int()> get;
    std::function<void(int)> set;
  };
  struct Command {
    std::string name;
    Action run;
  };

  std::string title;
  std::vector<Property> properties;
  std::vector<Command> actions;
};

class DeveloperPanel final : public Component {
 public:
  // Adds a container; one of the same title replaces it.
  static void Register(OptionContainer container);
  static const std::vector<OptionContainer>& Containers() { return RunState<Registry>().containers; }

  void Toggle();

  void Bind(Binder& fields) override;

 private:
  struct Registry {
    std::vector<OptionContainer> containers;
  };

  void OnCreate() override;
  void OnFrame() override;
  void Build();
  void RefreshValues();
  static void ToggleTemplate(Ref<Node>& shown, std::string_view path, Node& parent);

  Ref<Node> objPanel, tfRows;
  Ref<Node> leaks, tests;
  std::vector<std::pair<Ref<Text>, std::function<int()>>> values;
};

}  // namespace ember
