// Plays the menu sounds and the music, as far as the player's two switches allow. It lives for the whole run; the
// clips are the <sound> and <music> items of its template. Fighters play their own sounds.
#pragma once

#include <string>
#include <vector>

#include "core/scene_singleton.h"

namespace ember {

class AudioSource;

enum class MenuSoundIndex {
  None = -1,
  BACK,
  FIGHT,
  READY,
  KO,
  CLICK,
  CHOOSE,
  SPIN,
  UPGRADE,
  UNLOCK,
  OPEN_CHEST,
  YOU_WIN,
  YOU_LOSE,
  STAR_0,
  STAR_1,
  STAR_2,
  POPUP_WIN,
  POPUP_LOSE,
  OPEN_CARD,
  COIN,
  OPEN_CARD_FREE,
  HIT_FINAL,
  CHAR_SELECTED
};

enum class MusicIndex { None = -1, MENU, WORLDMAP, PREPARE, BATTLE, TOURNAMENT, GAME_2, GAME_3 };

// How content spells them, for Binder::Choice.
inline constexpr std::string_view kMenuSoundNames =
    "BACK FIGHT READY KO CLICK CHOOSE SPIN UPGRADE UNLOCK OPEN_CHEST YOU_WIN YOU_LOSE STAR_0 STAR_1 STAR_2 POPUP_WIN "
    "POPUP_LOSE OPEN_CARD COIN OPEN_CARD_FREE HIT_FINAL CHAR_SELECTED";
inline constexpr std::string_view kMusicNames = "MENU WORLDMAP PREPARE BATTLE TOURNAMENT GAME_2 GAME_3";

class AudioManager final : public SceneSingleton<AudioManager> {
 public:
  MusicIndex currentMusic = MusicIndex::MENU;  // The track that was started last.

  void PlaySound(MenuSoundIndex index);
  // With the music switched off this does nothing at all: it neither stops nor changes the current track.
  void PlayMusic(MusicIndex index);
  void PlayMusic() { PlayMusic(currentMusic); }
  void StopMusic();
  bool isMusicPlaying() const;

  void Bind(Binder& fields) override;

 private:
  template <class Index>
  struct Entry {
    Index index = Index::None;
    std::string clip;
    float volume = 1, pitch = 1;
    Ref<AudioSource> source;
  };
  using MenuSound = Entry<MenuSoundIndex>;
  using Music = Entry<MusicIndex>;

  void OnCreate() override;

  std::vector<MenuSound> sounds;
  std::vector<Music> musics;
};

inline void PlaySound(MenuSoundIndex index) { AudioManager::I().PlaySound(index); }
inline void PlayClick() { PlaySound(MenuSoundIndex::CLICK); }
inline void PlayMusic(MusicIndex index) { AudioManager::I().PlayMusic(index); }

}  // namespace ember
