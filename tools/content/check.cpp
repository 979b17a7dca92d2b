/*
 * Loads the content kind by kind in an engine without a scene, and returns the errors that this
 * raises. The checks throw the loaded objects away, since they load them only to see whether
 * loading fails. CheckContent runs them in the order of kChecks between launching and killing the
 * driver's game, and then takes the errors out of the driver. Documents, rigs, templates and
 * sounds are guarded one by one, so that each failure is reported for itself.
 */
#include "content/check.h"

#include <set>

#include "content/fighter_check.h"
#include "data/config_data_manager.h"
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

// Has no guard for each record: something thrown here ends this check, and the records after it
// are not looked at.
void CheckTables() {
  ConfigDataManager::I().Init();
  for (const HeroDataRecord& hero : Tables().configHeroData.records)
    for (const auto* portraits : {&hero.sprite_avatar, &hero.sprite_avatar2})
      for (const std::string& portrait : *portraits) Resources::I().GetSprite(portrait);
  for (const ConfigFighterRecord& enemy : Tables().configFighterNPC.records) Resources::I().GetSprite(enemy.image);
  for (const ConfigDailyMissionRecord& mission : Tables().configDailyMission.records)
    Localized(mission.desciption, mission.target);
}

void CheckTemplates() {
  for (const std::string& path : Resources::I().TemplatePaths())
    Guarded([&] { Resources::I().GetTemplate(path).Build(); });
}

void CheckAudio() {
  // Clips are asked for by their path under the audio folder without the extension:
  // audio/ui/tap.ogg becomes ui/tap.
  for (const std::filesystem::path file : CurrentHost().Content().List("audio"))
    Guarded([&] { AudioClips::I().Get(file.lexically_relative("audio").replace_extension().string()); });
}

// A check runs in an engine with no scene, and reports by throwing or by logging errors.
constexpr void (*kChecks[])() = {
    CheckTexts, CheckDocuments, CheckTables, CheckSkeletons, CheckTemplates, CheckAudio, CheckFighters,
};

}  // namespace

std::vector<std::string> CheckContent(Driver& driver) {
  driver.LaunchWithoutScene();
  for (const auto check : kChecks) Guarded(check);
  driver.Kill();
  // The set drops repeated messages and sorts the rest. The driver's own list is then emptied, so
  // that a later use of the same driver does not report them again.
  const std::set<std::string> errors(driver.errors.begin(), driver.errors.end());
  driver.errors.clear();
  return {errors.begin(), errors.end()};
}

}  // namespace ember
