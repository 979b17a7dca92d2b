// Keeps one reusable instance of each view or dialog template, made on first use or in advance.
//
//   <UIPooling strRoot="ui/Dialog" preInstance="MessageDialog PopupIAP"/>
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

class UIPooling final : public Component {
 public:
  // The instance, made inactive under this node if there is none yet. Null, with a line in the log, when the template
  // is missing or malformed.
  Node* Instance(std::string_view name);
  void OnSpawnUI();  // Makes the instances that `preInstance` names.

  void Bind(Binder& fields) override;

 private:
  std::string strRoot;
  std::vector<std::string> preInstance;
  std::map<std::string, Ref<Node>, std::less<>> instances;
};

}  // namespace ember
