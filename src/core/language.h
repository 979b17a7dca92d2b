// The player's language. The numbers are what is stored under "language".
#pragma once

namespace ember {

enum class SystemLanguage { English = 10, Japanese = 22, Portuguese = 28, Spanish = 34, Vietnamese = 39 };

// The stored choice; before there is one, the device's language if the game speaks it.
SystemLanguage CurrentLanguage();
// Stores the choice and switches every text to it.
void ChooseLanguage(SystemLanguage language);
// At start-up. The first launch stores the device's language, so that later changes of the device do not move it.
void ApplyStoredLanguage();

}  // namespace ember
