/*
 * Reads the clips from the template, gives each entry an AudioSource on a child node, and plays
 * entries by index. Sounds run once and music loops. The switches in DataManager are asked only
 * when something is to start, so turning one off does not by itself silence what is playing.
 */
#include "core/audio_manager.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

constexpr float kSoundVolume = 0.7f;

template <class Entry>
void ReadEntries(Binder& fields, std::string_view tag, std::string_view names, float volume,
                 std::vector<Entry>& entries) {
  fields.Items(tag, [&](Attributes& item) {
    Entry& entry = entries.emplace_back();
    // The caller's default goes in first, and the attribute, where present, replaces it: 0.7 for
    // sounds, 1 for music.
    entry.volume = volume;
    if (!item.Choice("index", entry.index, names)) item.Fail("needs the attribute 'index'");
    item.Required("clip", entry.clip);
    item.Value("volume", entry.volume);
    item.Value("pitch", entry.pitch);
  });
}

// Needs the entries that Bind has read; until this has run, Find treats them as missing.
template <class Entry>
void CreateSources(std::vector<Entry>& entries, Node& parent, std::string_view prefix, bool loop) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    AudioSource& source = Node::Create(fmt::format("{}{}", prefix, i), &parent).Add<AudioSource>();
    source.clip = entries[i].clip;
    source.loop = loop;
    entries[i].source = &source;
  }
}

// The first entry with that index, if it can play.
template <class Entry, class Index>
const Entry* Find(const std::vector<Entry>& entries, Index index) {
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.index == index; });
  return found != entries.end() && found->source ? &*found : nullptr;
}

template <class Entry>
bool Play(const Entry* entry) {
  if (!entry) return false;
  entry->source->volume = entry->volume;
  entry->source->pitch = entry->pitch;
  entry->source->Play();
  return true;
}

}  // namespace

void AudioManager::Bind(Binder& fields) {
  ReadEntries(fields, "sound", kMenuSoundNames, kSoundVolume, sounds);
  ReadEntries(fields, "music", kMusicNames, 1, musics);
}

void AudioManager::OnCreate() {
  CreateSources(sounds, GetNode(), "sound_", false);
  CreateSources(musics, GetNode(), "music_", true);
}

void AudioManager::PlaySound(MenuSoundIndex index) {
  if (DataManager::I().isSoundOn) Play(Find(sounds, index));
}

// The old track must stop before currentMusic changes, since StopMusic finds it by that index. If
// no entry has the new index, the old track is stopped and currentMusic stays.
void AudioManager::PlayMusic(MusicIndex index) {
  if (!DataManager::I().isMusicOn) return;
  StopMusic();
  if (Play(Find(musics, index))) currentMusic = index;
}

void AudioManager::StopMusic() {
  if (const Music* music = Find(musics, currentMusic)) music->source->Stop();
}

bool AudioManager::isMusicPlaying() const {
  const Music* music = Find(musics, currentMusic);
  return music && music->source->IsPlaying();
}

}  // namespace ember
