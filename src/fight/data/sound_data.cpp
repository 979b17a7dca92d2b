/*
 * Loads one sound of a fighter and finds its slot by the place of its name in kSoundIndexNames.
 */
#include "fight/data/sound_data.h"

#include "engine/resources/record.h"

namespace ember {

void SoundData::Read(const Record& record) {
  soundIndex = record["soundIndex"].AsChoice<SoundIndex>(kSoundIndexNames);
  record.Required("clip", clip);
  record.Value("volume", volume);
  record.Value("pitch", pitch);
  record.Value("isLoop", isLoop);
}

}  // namespace ember
