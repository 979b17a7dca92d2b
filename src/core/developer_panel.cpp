/*
 * Keeps a run-wide list of option containers and turns it into rows of text and buttons. The rows
 * are built anew each time the panel opens, from whatever is registered by then; while it is open,
 * the numbers are read again each frame through the getters. The Tools entry opens and closes the
 * two extra templates.
 */
#include "core/developer_panel.h"

#include <algorithm>

#include "core/developer_options.h"
#include "engine/base/run.h"
#include "engine/scene/binder.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "platform/host.h"

namespace ember {
namespace {

constexpr int kStep = 1;

Button& ButtonIn(Node& row, std::string_view name) { return *row.FindDeep(name)->Get<Button>(); }

}  // namespace

// A container of the same title is removed first and the new one goes to the end, so replacing one
// also moves it last. An open panel shows the change after it is closed and opened again.
void DeveloperPanel::Register(OptionContainer container) {
  std::vector<OptionContainer>& containers = RunState<Registry>().containers;
  const auto same = [&](const OptionContainer& other) { return other.title == container.title; };
  containers.erase(std::remove_if(containers.begin(), containers.end(), same), containers.end());
  containers.push_back(std::move(container));
}

void DeveloperPanel::Bind(Binder& fields) {
  fields.Child("objPanel", objPanel);
  fields.Child("tfRows", tfRows);
  fields.Handler("OnClose", [this] { Toggle(); });
}

void DeveloperPanel::OnCreate() {
  // Leaves before anything is registered, so without the switch the list gains nothing from here.
  if (!CurrentHost().Options().developer) return GetNode().SetActive(false);
  DeveloperOptions::OnStartup();
  Register({.title = "Tools",
            .actions = {{"Leaks", [this] { ToggleTemplate(leaks, "core/DetectLeaks", GetNode()); }},
                        {"Test components", [this] { ToggleTemplate(tests, "core/DeveloperTests", GetNode()); }}}});
  objPanel->SetActive(false);
}

void DeveloperPanel::OnFrame() {
  if (Input::Pressed(Key::F1)) Toggle();
  // Reads the numbers each frame, so a value changed by a button or by other code shows without a
  // rebuild.
  if (objPanel->IsActive()) RefreshValues();
}

void DeveloperPanel::Toggle() {
  const bool show = !objPanel->ActiveSelf();
  // Built while the panel is still hidden, so it appears with its rows in place.
  if (show) Build();
  objPanel->SetActive(show);
}

void DeveloperPanel::ToggleTemplate(Ref<Node>& shown, std::string_view path, Node& parent) {
  // The reference is not cleared here: the next press makes a new node because the Ref reads as
  // null once its node is destroyed.
  if (shown) return shown->DestroyNow();
  shown = &Instantiate(path, &parent);
}

void DeveloperPanel::Build() {
  tfRows->DestroyChildren();
  // These entries point at texts in the rows just destroyed, so they go together with the rows.
  values.clear();
  for (const OptionContainer& container : Containers()) {
    Instantiate("core/DeveloperHeading", tfRows).Get<Text>()->SetText(container.title);
    for (const OptionContainer::Property& property : container.properties) {
      Node& row = Instantiate("core/DeveloperProperty", tfRows);
      row.FindDeep("txtName")->Get<Text>()->SetText(property.name);
      values.emplace_back(row.FindDeep("txtValue")->Get<Text>(), property.get);
      // Captures the property by value, so the button does not depend on the registered container
      // staying where it is. The step starts from the current value: 10 becomes 9 here and 11 with
      // the other button.
      ButtonIn(row, "btnDown").onClick = [property] { property.set(property.get() - kStep); };
      ButtonIn(row, "btnUp").onClick = [property] { property.set(property.get() + kStep); };
    }
    for (const OptionContainer::Command& action : container.actions) {
      Node& row = Instantiate("core/DeveloperAction", tfRows);
      row.FindDeep("Label")->Get<Text>()->SetText(action.name);
      row.Get<Button>()->onClick = action.run;
    }
  }
  RefreshValues();
}

void DeveloperPanel::RefreshValues() {
  for (const auto& [text, get] : values)
    if (text) text->SetText(std::to_string(get()));
}

}  // namespace ember
