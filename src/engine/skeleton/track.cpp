/*
 * Keeps up to three layers of animation and a queue on one clock, and tells a listener of starts,
 * events and completed cycles. Start puts a layer in front, Advance moves time on and hands over
 * to the queue, and Sample blends the layers into a pose. A listener may call back into the track,
 * so `changes` is compared around the callbacks, and a difference ends the work under way.
 */
#include "engine/skeleton/track.h"

#include <algorithm>

#include "engine/base/ease.h"

namespace ember {
namespace {

// So that a key on a whole frame is not a step late through rounding.
constexpr double kTimeSlack = 1e-5;

// The layer's share over the older ones. With a mix of 0.2, it is about 0.71 after 0.1 seconds. A
// mix of 0 gives 1 at once, before any division.
float Weight(const Playback::Layer& layer, float secondsAgo) {
  const auto time = static_cast<float>(layer.time - secondsAgo);
  if (time < 0) return 0;
  return time >= layer.animation->mix ? 1 : Eased(Ease::OutSine, time / layer.animation->mix);
}

}  // namespace

void Playback::Sample(float secondsAgo, Pose& pose, Pose& scratch) const {
  if (!layers[0].animation) return;
  // Looks for the newest layer that is fully faded in, as it hides all older ones, or else takes
  // the oldest. That base is sampled at full strength, and newer layers are blended over it.
  std::size_t base = 0;
  while (base + 1 < layers.size() && layers[base + 1].animation && Weight(layers[base], secondsAgo) < 1) ++base;

  layers[base].animation->Sample(layers[base].time - secondsAgo, layers[base].loop, pose);
  while (base-- > 0) {
    const Layer& layer = layers[base];
    layer.animation->Sample(layer.time - secondsAgo, layer.loop, scratch);
    pose.BlendTowards(scratch, Weight(layer, secondsAgo));
  }
}

Track::Track(Listener& listener) : listener(listener) { queue.reserve(4); }

void Track::Set(const Animation& animation, bool loop) {
  queue.clear();
  Start({&animation, loop});
}

void Track::Queue(const Animation& animation, bool loop) {
  // While a one-shot's completion is being reported, the state is already Finished but the queue
  // may hold entries; a new one must wait behind them.
  if (state != State::Playing && queue.empty()) return Start({&animation, loop});
  queue.push_back({&animation, loop});
}

void Track::Clear() {
  queue.clear();
  state = State::Empty;
  ++changes;
}

void Track::Reset() {
  Clear();
  playback = {};
}

void Track::Start(Playback::Layer layer) {
  auto& layers = playback.layers;
  if (state == State::Empty) layers = {};
  // The ranges overlap, so the copy runs from the back; the oldest layer drops out.
  std::copy_backward(layers.begin(), layers.end() - 1, layers.end());
  layers[0] = layer;
  state = State::Playing;
  cycleStart = 0;
  nextEvent = 0;

  const unsigned before = ++changes;
  listener.OnAnimationStart(*layer.animation);
  if (changes == before) RaiseDueEvents();
}

// Stops at the first event that is not yet due, so events must be sorted by time. nextEvent moves
// on before the listener is called, so a restart from there keeps its own count.
bool Track::RaiseDueEvents() {
  const Playback::Layer& layer = playback.layers[0];
  const Animation& animation = *layer.animation;
  const unsigned before = changes;
  while (changes == before && nextEvent < animation.events.size() &&
         cycleStart + animation.events[nextEvent].time <= layer.time + kTimeSlack)
    listener.OnAnimationEvent(animation, animation.events[nextEvent++].name);
  return changes == before;
}

void Track::Advance(float seconds) {
  if (state == State::Empty) return;
  for (Playback::Layer& layer : playback.layers) layer.time += seconds;

  while (state == State::Playing && RaiseDueEvents()) {
    const Playback::Layer layer = playback.layers[0];
    const float length = layer.animation->Length();
    if (layer.time + kTimeSlack < cycleStart + length) return;
    // The layer's time is not wrapped; cycleStart follows it instead. A 0.5-second loop stepped
    // from 0 to 1.2 completes twice, and cycleStart ends at 1.0.
    cycleStart += length;
    nextEvent = 0;
    // A loop of no length would complete forever within one step, so it finishes like a one-shot.
    if (!layer.loop || length == 0) state = State::Finished;

    const unsigned before = changes;
    listener.OnAnimationComplete(*layer.animation);
    if (changes != before) return;
    if (queue.empty()) continue;
    const Playback::Layer next = queue.front();
    queue.erase(queue.begin());
    return Start(next);
  }
}

}  // namespace ember
