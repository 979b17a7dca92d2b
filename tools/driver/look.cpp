#include "driver/look.h"

#include <cstring>

#include <nlohmann/json.hpp>

#include "driver/sight.h"
#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/ui/touch_target.h"

namespace ember::sight {
namespace {

nlohmann::json Place(Vec2 canvasPoint) {
  const Vec2 pixel = Screen::CanvasToPixel(canvasPoint);
  return {{"x", pixel.x}, {"y", pixel.y}};
}

// A fighter or an effect is placed in the world, and seen through the camera.
Vec2 CanvasCentre(const Node& node) {
  if (node.IsInCanvas()) return node.WorldRect().Centre();
  const Camera* camera = Camera::Main();
  return camera ? camera->WorldToCanvas().Point(node.WorldPosition()) : Vec2{0};
}

std::string Dump(const nlohmann::json& seen) {
  return seen.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string Look(std::string_view name) {
  nlohmann::json seen = nlohmann::json::array();
  for (const TouchTarget* control : Controls(name)) {
    nlohmann::json item = Place(control->TouchArea().Centre());
    item["usable"] = IsReachable(*control) && IsUsable(*control);
    seen.push_back(std::move(item));
  }
  if (!seen.empty()) return Dump(seen);
  for (Node* node : ShownNodes(name)) {
    nlohmann::json item = Place(CanvasCentre(*node));
    item["usable"] = TakesInput(*node);
    if (const Text* text = node->Get<Text>()) item["text"] = text->GetText();
    seen.push_back(std::move(item));
  }
  return Dump(seen);
}

}  // namespace ember::sight

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's tests call it through web/main.js. The text is the caller's to free.
extern "C" EMSCRIPTEN_KEEPALIVE char* GameLook(const char* name) { return strdup(ember::sight::Look(name).c_str()); }
#endif
