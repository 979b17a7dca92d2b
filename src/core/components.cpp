/*
 * Fills the component registry with pairs of a C++ type and a name, so that the types can be found
 * by text. RegisterCoreComponents makes no component itself; it only adds these entries to the
 * registry that the caller passes in.
 */
#include "core/components.h"

#include "core/audio_manager.h"
#include "core/boot_game_manager.h"
#include "core/detect_leaks.h"
#include "core/developer_panel.h"
#include "core/game_manager.h"
#include "core/global_data.h"
#include "core/global_gui.h"
#include "core/test_components.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "data/profile_assistant.h"
#include "data/save_game_manager.h"
#include "data/true_time.h"
#include "engine/scene/registry.h"

namespace ember {

// The string is a key of its own beside the type: renaming a class leaves its key as it was, and a
// new component type of these folders needs both its include and its line here.
void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Add<AudioManager>("AudioManager");
  registry.Add<BootGameManager>("BootGameManager");
  registry.Add<ConfigDataManager>("ConfigDataManager");
  registry.Add<DataManager>("DataManager");
  registry.Add<DetectLeaks>("DetectLeaks");
  registry.Add<DeveloperPanel>("DeveloperPanel");
  registry.Add<GameManager>("GameManager");
  registry.Add<GlobalData>("GlobalData");
  registry.Add<GlobalGUI>("GlobalGUI");
  registry.Add<LoadMainMenu>("LoadMainMenu");
  registry.Add<LoadUIView>("LoadUIView");
  registry.Add<ProfileAssistant>("ProfileAssistant");
  registry.Add<SaveGameManager>("SaveGameManager");
  registry.Add<Test>("Test");
  registry.Add<TestScrollview>("TestScrollview");
  registry.Add<TrueTime>("TrueTime");
}

}  // namespace ember
