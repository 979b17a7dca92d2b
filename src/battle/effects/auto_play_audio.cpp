/*
 * Starts a pooled effect's sound on spawning and books its return to the pool at the same moment.
 */
#include "battle/effects/auto_play_audio.h"

#include <algorithm>

#include "battle/in_game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"

namespace ember {

void AutoPlayAudio::Bind(Binder& fields) {
  fields.Sibling(source);
  fields.Value("lifeTime", lifeTime);
}

void AutoPlayAudio::OnSpawned() {
  const InGameManager* battle = InGameManager::Existing();
  // Without a battle there is nothing to mute, and the sound plays.
  if (!battle || !battle->isMute) source->Play();
  if (Pool* pool = Pool::Of(GetNode())) pool->Despawn(GetNode(), std::max(lifeTime, source->Length()));
}

}  // namespace ember
