/*
 * Makes template instances under this node on demand and hands the same one out again for the same
 * name.
 */
#include "ui/ui_pooling.h"

#include "engine/resources/resources.h"
#include "engine/scene/binder.h"
#include "engine/scene/template.h"

namespace ember {

void UIPooling::Bind(Binder& fields) {
  fields.Required("strRoot", strRoot);
  fields.Value("preInstance", preInstance);
}

Node* UIPooling::Instance(std::string_view name) {
  // A reference into the map, so the assignment below is what stores the instance. After a failure
  // the entry stays null, and the next call tries again.
  Ref<Node>& instance = instances[std::string(name)];
  if (instance) return instance;

  const std::string path = fmt::format("{}/{}", strRoot, name);
  if (!Resources::I().HasTemplate(path)) {
    LogInfo("Không tìm thấy mẫu trong thư mục tài nguyên: {}", path);
    return nullptr;
  }
  Guarded([&] { instance = &InstantiateInactive(Resources::I().GetTemplate(path), &GetNode()); });
  return instance;
}

void UIPooling::OnSpawnUI() {
  for (const std::string& name : preInstance) Instance(name);
}

}  // namespace ember
