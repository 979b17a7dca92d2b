/*
 * Plays clips through OpenAL, one Source for each voice. Play makes a Source that enters itself in
 * the device's list, through which Update and SetSuspended reach it until its destructor takes it
 * out. Clips of up to 2.5 seconds share one buffer per name, while longer ones pass through a
 * queue of pieces that Update refills. A voice must be destroyed before its device, since its
 * destructor still uses the device's list.
 */
#include "platform/openal/openal_device.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/openal/ogg_decoder.h"

namespace ember::platform {
namespace {

constexpr float kLongestKept = 2.5f;  // Seconds.
constexpr float kPieceSeconds = 0.25f;
constexpr int kPiecesAhead = 4;
// That of the music: a browser resamples each piece of a stream by itself, which can be heard at the seams.
constexpr ALCint kMixingRate = 32000;

// Returns false and leaves the buffer as it was when the decoder has no samples left.
bool Fill(ALuint buffer, OggDecoder& decoder, float seconds, bool loop) {
  const std::vector<std::int16_t>& samples = decoder.Read(seconds, loop);
  if (samples.empty()) return false;
  alBufferData(buffer, decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof samples[0]), decoder.Rate());
  return true;
}

}  // namespace

class OpenAlDevice::Source final : public Voice {
 public:
  Source(OpenAlDevice& owner, std::shared_ptr<const AudioClip> clip, const Settings& first)
      : owner(owner), settings(first) {
    alGenSources(1, &id);
    owner.sources.push_back(this);
    if (!id) return;
    if (clip->seconds <= kLongestKept) {
      alSourcei(id, AL_BUFFER, static_cast<ALint>(owner.Decoded(clip)));
    } else {
      stream.emplace(std::move(clip));
      alGenBuffers(kPiecesAhead, pieces.data());
      Prime();
    }
    Apply();
  }

  ~Source() override {
    Release();
    std::erase(owner.sources, this);
  }

  void Change(const Settings& changed) override {
    settings = changed;
    Apply();
  }

  void Apply() const {
    if (!id) return;
    alSourcef(id, AL_GAIN, settings.volume);
    alSourcef(id, AL_PITCH, settings.pitch);
    // Only a whole clip loops in OpenAL. On a stream the flag would repeat the queued pieces, so
    // there the decoder does the looping.
    if (!stream) alSourcei(id, AL_LOOPING, settings.loop);
    const ALint state = Get(AL_SOURCE_STATE);
    if (settings.paused || owner.suspended) {
      if (state == AL_PLAYING) alSourcePause(id);
    } else if (state == AL_INITIAL || state == AL_PAUSED) {
      alSourcePlay(id);
    }
  }

  void Update() {
    if (!id) return;
    if (Get(AL_SOURCE_STATE) != AL_STOPPED) {
      if (stream) Feed();
      return;
    }
    // A stream that stops before its end was starved by a long frame.
    if (!stream) return Release();
    // Detaching empties the queue of the stopped source, which frees all the pieces for Prime. The
    // rewind below then makes the state AL_INITIAL, without which Apply would not play it.
    alSourcei(id, AL_BUFFER, 0);
    if (!Prime()) return Release();
    alSourceRewind(id);
    Apply();
  }

 private:
  ALint Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(id, property, &value);
    return value;
  }

  void Queue(ALuint piece) {
    if (Fill(piece, *stream, kPieceSeconds, settings.loop)) alSourceQueueBuffers(id, 1, &piece);
  }

  // All the pieces at once, since music tends to begin just before a long frame. Returns whether any was left to play.
  bool Prime() {
    // Four pieces of 0.25 seconds put one second in hand.
    for (const ALuint piece : pieces) Queue(piece);
    return Get(AL_BUFFERS_QUEUED) > 0;
  }

  void Feed() {
    for (ALint played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint piece = 0;
      alSourceUnqueueBuffers(id, 1, &piece);
      Queue(piece);
    }
  }

  // There are only so many sources, and a voice may be kept long after it has fallen silent.
  void Release() {
    if (!id) return;
    // The source goes before its pieces, because OpenAL refuses to delete a buffer that a source
    // still uses.
    alSourceStop(id);
    alDeleteSources(1, &id);
    id = 0;
    if (stream) alDeleteBuffers(kPiecesAhead, pieces.data());
    stream.reset();
  }

  OpenAlDevice& owner;
  Settings settings;
  ALuint id = 0;
  std::optional<OggDecoder> stream;
  std::array<ALuint, kPiecesAhead> pieces{};
};

OpenAlDevice::OpenAlDevice() : device(alcOpenDevice(nullptr)) {
  const ALCint attributes[] = {ALC_FREQUENCY, kMixingRate, 0};
  if (device) context = alcCreateContext(device, attributes);
  if (context) alcMakeContextCurrent(context);
}

OpenAlDevice::~OpenAlDevice() {
  for (const auto& entry : decoded) alDeleteBuffers(1, &entry.second);
  alcMakeContextCurrent(nullptr);
  if (context) alcDestroyContext(context);
  if (device) alcCloseDevice(device);
}

std::unique_ptr<Voice> OpenAlDevice::Play(std::shared_ptr<const AudioClip> clip, const Voice::Settings& settings) {
  return context ? std::make_unique<Source>(*this, std::move(clip), settings) : nullptr;
}

void OpenAlDevice::Update() {
  for (Source* source : sources) source->Update();
}

void OpenAlDevice::SetSuspended(bool on) {
  suspended = on;
  for (const Source* source : sources) source->Apply();
}

ALuint OpenAlDevice::Decoded(const std::shared_ptr<const AudioClip>& clip) {
  // A new name starts at 0, which is never a valid buffer. A clip that fails to decode keeps its
  // empty buffer and is not tried again.
  ALuint& buffer = decoded[clip->name];
  if (!buffer) {
    alGenBuffers(1, &buffer);
    OggDecoder decoder(clip);
    Fill(buffer, decoder, kLongestKept, false);
  }
  return buffer;
}

}  // namespace ember::platform
