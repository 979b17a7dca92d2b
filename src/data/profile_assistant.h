// Reads the profile when it is created.
#pragma once

#include "core/scene_singleton.h"

namespace ember {

class ProfileAssistant final : public SceneSingleton<ProfileAssistant> {
 public:
  // Replaces the profile with a new one.
  void ClearData();
  // The developers' wipe: a new profile, and nothing left in the preference store.
  void ClearAllStoredData();

 private:
  void OnCreate() override;
};

}  // namespace ember
