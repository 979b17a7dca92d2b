/*
 * Bind reads the clips with their tracks and timed events, and OnAnimate runs the one that
 * `playing` points to: it advances `time`, applies the tracks, then calls the events that have
 * come due. `playing` points into the `clips` vector, so the vector must not change while a clip
 * plays. `plays` goes up at each start and stop, which lets OnAnimate notice that a callback
 * changed the clip under it. At its end a clip loops, hands over to the one named in `then`, or
 * stops.
 */
#include "engine/ui/clip_animation.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/clip_track.h"

namespace ember {

struct ClipAnimation::Clip {
  struct Cue {
    float time = 0;
    std::string call;
    Action handler;
  };

  void Read(Attributes& item, Node& owner);
  void Show(float time) const {
    for (const ClipTrack& track : tracks) track.Apply(time);
  }

  std::string name, then;
  float length = 0;
  bool loop = false, autoplay = false;
  std::vector<ClipTrack> tracks;
  std::vector<Cue> cues;
};

void ClipAnimation::Clip::Read(Attributes& item, Node& owner) {
  item.Value("name", name);
  item.Value("then", then);
  item.Value("loop", loop);
  item.Value("autoplay", autoplay);
  item.Items("track", [&](Attributes& track) {
    std::string wanted;
    float delay = 0, stagger = 0;
    track.Value("node", wanted);
    track.Value("delay", delay);
    track.Value("stagger", stagger);
    std::vector<Node*> nodes;
    owner.Visit([&](Node& node) {
      if (&node != &owner && node.name == wanted) nodes.push_back(&node);
    });
    // An empty name means the owner itself, and so does the owner's own name when no node below
    // bears it.
    if (nodes.empty() && !wanted.empty() && wanted != owner.name)
      track.Fail(fmt::format("there is no node named '{}' below the clip", wanted));
    if (nodes.empty()) nodes.push_back(&owner);
    for (Node* node : nodes) {
      ClipTrack::ReadAll(track, *node, delay, tracks);
      // With a delay of 0.1 and a stagger of 0.05, the third node of that name starts at 0.2.
      delay += stagger;
    }
  });
  item.Items("event", [&](Attributes& event) {
    Cue& cue = cues.emplace_back();
    event.Required("time", cue.time);
    event.Required("call", cue.call);
  });
  // Events with equal times keep their declared order. OnAnimate relies on the sorting to stop at
  // the first event not yet due.
  std::stable_sort(cues.begin(), cues.end(), [](const Cue& a, const Cue& b) { return a.time < b.time; });

  for (const ClipTrack& track : tracks) length = std::max(length, track.End());
  if (!cues.empty()) length = std::max(length, cues.back().time);
  item.Value("length", length);
}

ClipAnimation::ClipAnimation() = default;
ClipAnimation::~ClipAnimation() = default;

void ClipAnimation::Bind(Binder& fields) {
  if (bool value = false; fields.Value("unscaled", value)) unscaled = value;
  fields.Items("clip", [&](Attributes& item) {
    Clip clip;
    clip.Read(item, GetNode());
    // A template may replace a clip of the one that it extends.
    std::erase_if(clips, [&](const Clip& earlier) { return earlier.name == clip.name; });
    clips.push_back(std::move(clip));
  });
  // Done once all clips are read, so that `then` may name a later one.
  for (Clip& clip : clips) {
    if (!clip.then.empty() && !Has(clip.then)) fields.Fail(fmt::format("there is no clip '{}' to follow", clip.then));
    for (Clip::Cue& cue : clip.cues) fields.ResolveHandler(cue.call, cue.handler);
  }
}

bool ClipAnimation::Has(std::string_view name) const {
  return std::any_of(clips.begin(), clips.end(), [&](const Clip& clip) { return clip.name == name; });
}

const ClipAnimation::Clip& ClipAnimation::Named(std::string_view name) const {
  for (const Clip& clip : clips)
    if (clip.name == name) return clip;
  throw ContentError(fmt::format("{} has no clip '{}'", GetNode().Path(), name));
}

float ClipAnimation::Length(std::string_view name) const { return Named(name).length; }

void ClipAnimation::Play() { Play(clips.at(0).name); }

void ClipAnimation::Play(std::string_view name) {
  const Clip& clip = Named(name);
  if (playing && playing != &clip) playing->Show(playing->length);
  playing = &clip;
  time = 0;
  nextCue = 0;
  ++plays;
  clip.Show(0);
}

void ClipAnimation::Stop() {
  playing = nullptr;
  ++plays;
}

void ClipAnimation::OnActivate() {
  inCanvas = GetNode().IsInCanvas();
  for (const Clip& clip : clips)
    if (clip.autoplay && !playing) Play(clip.name);
}

void ClipAnimation::OnDeactivate() { Stop(); }

void ClipAnimation::OnAnimate() {
  if (!playing) return;
  const Clip& clip = *playing;
  const int play = plays;  // A track or an event may stop the clip or start another.
  time += unscaled.value_or(inCanvas) ? Time::UnscaledDelta() : Time::Delta();
  clip.Show(std::min(time, clip.length));
  // The index moves on before the handler runs, so when a handler restarts the clip, the reset to
  // 0 in Play stands.
  while (play == plays && nextCue < clip.cues.size() && clip.cues[nextCue].time <= time)
    Guarded(clip.cues[nextCue++].handler);
  if (play != plays || time < clip.length) return;

  if (clip.loop && clip.length > 0) {
    // With a length of 2, a time of 2.1 carries 0.1 into the next round, whose events up to there
    // run in the next OnAnimate.
    time = std::fmod(time, clip.length);
    nextCue = 0;
    clip.Show(time);
  } else {
    // Cleared first, since the end is already on show and Play need not jump to it again.
    playing = nullptr;
    if (!clip.then.empty()) Play(clip.then);
  }
}

}  // namespace ember
