/*
 * Maps type names to plain functions that each make one component. The constructor enters the
 * engine's types and then copies their names into a second set, so that types added later can be
 * told from them. Make looks a name up, calls its function and stamps the name on the result.
 */
#include "engine/scene/registry.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/line.h"
#include "engine/render/particles.h"
#include "engine/scene/pool.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/carousel.h"
#include "engine/ui/clip_animation.h"
#include "engine/ui/layout.h"
#include "engine/ui/rig_button.h"
#include "engine/ui/rig_pad.h"
#include "engine/ui/tap_area.h"
#include "engine/ui/toggle.h"

namespace ember {

ComponentRegistry::ComponentRegistry() {
  Add<AudioSource>("AudioSource");
  Add<Blocker>("Blocker");
  Add<Button>("Button");
  Add<Camera>("Camera");
  Add<Canvas>("Canvas");
  Add<Carousel>("Carousel");
  Add<ClipAnimation>("ClipAnimation");
  Add<Column>("Column");
  Add<Grid>("Grid");
  Add<Image>("Image");
  Add<Line>("Line");
  Add<Particles>("Particles");
  Add<Pool>("Pool");
  Add<RigButton>("RigButton");
  Add<RigPad>("RigPad");
  Add<Row>("Row");
  Add<ScrollList>("ScrollList");
  Add<Skeleton>("Skeleton");
  Add<BoxCollider>("BoxCollider");
  Add<TapArea>("TapArea");
  Add<Text>("Text");
  Add<Toggle>("Toggle");
  // Whatever is added after this loop does not count as built in, so a new engine type belongs
  // above it.
  for (const auto& entry : makers) builtIn.insert(entry.first);
}

void ComponentRegistry::Add(std::string name, Maker maker) {
  // Without this check, emplace would keep the first maker and silently ignore the second.
  if (Has(name)) throw std::logic_error(fmt::format("the component type '{}' is registered twice", name));
  makers.emplace(std::move(name), maker);
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
  const auto entry = makers.find(name);
  if (entry == makers.end()) return nullptr;
  std::unique_ptr<Component> component = entry->second();
  // Set here because a maker is a function pointer without captures and cannot know the name it
  // was registered under.
  component->typeName = entry->first;
  return component;
}

}  // namespace ember
