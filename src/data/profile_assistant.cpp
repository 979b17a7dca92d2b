/*
 * Sets the main profile: the one read from the device at creation, or a new one after a wipe.
 */
#include "data/profile_assistant.h"

#include "data/user_utils.h"
#include "engine/resources/preferences.h"

namespace ember {

void ProfileAssistant::OnCreate() { CurrentUser::SetMain(UserUtils::ReadProfileFromDevice()); }

void ProfileAssistant::ClearData() {
  UserUtils::RemoveProfileFromDevice();
  CurrentUser::SetMain(CurrentUser::New());
}

void ProfileAssistant::ClearAllStoredData() {
  ClearData();
  CurrentUser::main().Save();
  // Comes last, so that it also removes whatever the steps before stored there.
  Prefs().DeleteAll();
  Prefs().Commit();
}

}  // namespace ember
