#include "core/components.h"

#include "core/audio_manager.h"
#include "core/boot_game_manager.h"
#include "core/game_manager.h"
#include "core/global_data.h"
#include "core/global_gui.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "data/profile_assistant.h"
#include "data/save_game_manager.h"
#include "data/true_time.h"
#include "engine/scene/registry.h"

namespace ember {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Add<AudioManager>("AudioManager");
  registry.Add<BootGameManager>("BootGameManager");
  registry.Add<ConfigDataManager>("ConfigDataManager");
  registry.Add<DataManager>("DataManager");
  registry.Add<GameManager>("GameManager");
  registry.Add<GlobalData>("GlobalData");
  registry.Add<GlobalGUI>("GlobalGUI");
  registry.Add<LoadMainMenu>("LoadMainMenu");
  registry.Add<LoadUIView>("LoadUIView");
  registry.Add<ProfileAssistant>("ProfileAssistant");
  registry.Add<SaveGameManager>("SaveGameManager");
  registry.Add<TrueTime>("TrueTime");
}

}  // namespace ember
