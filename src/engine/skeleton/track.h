// The clock of a skeleton: what plays, what waits, and what is fading out. It knows no bones, so stepping it is cheap.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/skeleton/animation.h"

namespace ember {

// The latest animations and how far each has come: all it takes to work out a pose, now or a moment ago.
struct Playback {
  struct Layer {
    const Animation* animation = nullptr;
    bool loop = false;
    double time = 0;
  };

  std::array<Layer, 3> layers;  // Newest first.

  // Leaves `pose` alone if nothing has played.
  void Sample(float secondsAgo, Pose& pose, Pose& scratch) const;
};

class Track final {
 public:
  // A listener may change the track; what was left of the interrupted animation's step is then dropped.
  class Listener {
   public:
    virtual void OnAnimationStart(const Animation& animation) = 0;
    virtual void OnAnimationEvent(const Animation& animation, std::string_view event) = 0;
    virtual void OnAnimationComplete(const Animation& animation) = 0;  // At the end of every cycle.

   protected:
    ~Listener() = default;
  };

  explicit Track(Listener& listener);

  void Set(const Animation& animation, bool loop);
  // Follows the last one queued, a loop at the end of its cycle. Starts at once if there is nothing to wait for.
  void Queue(const Animation& animation, bool loop);
  void Clear();  // The pose freezes, and the next animation starts without fading in.
  void Reset();  // As if nothing had ever played.
  void Advance(float seconds);

  // A finished animation stays current.
  const Animation* Current() const { return state == State::Empty ? nullptr : playback.layers[0].animation; }
  bool IsPlaying() const { return state == State::Playing; }
  const Playback& GetPlayback() const { return playback; }

 private:
  enum class State { Empty, Playing, Finished };

  void Start(Playback::Layer layer);
  bool RaiseDueEvents();  // False if a listener changed the track.

  Listener& listener;
  Playback playback;
  std::vector<Playback::Layer> queue;
  State state = State::Empty;
  double cycleStart = 0;
  std::size_t nextEvent = 0;
  unsigned changes = 0;
};

}  // namespace ember
