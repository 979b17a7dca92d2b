#include "content/check.h"

#include <set>

#include "engine/audio/audio_clips.h"
#include "engine/resources/resources.h"
#include "engine/scene/template.h"
#include "engine/skeleton/rig_library.h"
#include "engine/text/localization.h"

namespace ember {
namespace {

void CheckTexts() { Localization::I().Read(); }

void CheckDocuments() {
  for (const auto folder : {Resources::Folder::Tables, Resources::Folder::Skeletons})
    for (const std::string& path : Resources::I().DocumentPaths(folder))
      Guarded([&] { Resources::I().Document(folder, path); });
}

void CheckSkeletons() {
  for (const std::string& path : RigLibrary::Paths()) Guarded([&] { RigLibrary::I().Check(path); });
}

void CheckTemplates() {
  for (const std::string& path : Resources::I().TemplatePaths())
    Guarded([&] { Resources::I().GetTemplate(path).Build(); });
}

void CheckAudio() {
  for (const std::filesystem::path file : CurrentHost().Content().List("audio"))
    Guarded([&] { AudioClips::I().Get(file.lexically_relative("audio").replace_extension().string()); });
}

// A check runs in an engine with no scene, and reports by throwing or by logging errors.
constexpr void (*kChecks[])() = {
    CheckTexts,
    CheckDocuments,
    CheckSkeletons,
    CheckTemplates,
    CheckAudio,
};

}  // namespace

std::vector<std::string> CheckContent(Driver& driver) {
  driver.LaunchWithoutScene();
  for (const auto check : kChecks) Guarded(check);
  driver.Kill();
  const std::set<std::string> errors(driver.errors.begin(), driver.errors.end());
  driver.errors.clear();
  return {errors.begin(), errors.end()};
}

}  // namespace ember
