/*
 * Turns ABC tunes and sound recipes into Ogg files by way of abc2midi, fluidsynth and sox. Music
 * is one performed tune; a sound is a mono mix of layers, each a tune or something sox generates,
 * with optional effects over the whole. The tools pass their results on through files of fixed
 * names in a scratch folder, so a folder serves one piece at a time. Finished files come from the
 * cache, and pieces are rendered in parallel.
 */
#include "baker/audio.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "baker/midi_length.h"
#include "baker/process.h"
#include "baker/samples.h"
#include "baker/sound_recipe.h"

namespace ember::baker {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kMono = 1, kStereo = 2;
constexpr double kMusicLevel = -26, kMusicWindow = 3, kMusicQuality = -0.2;
constexpr double kSoundWindow = 0.1, kSoundQuality = 3;
constexpr double kFinishHeadroom = -12, kFinishTailSeconds = 2;

// Runs sox on `input` (its options and its file), and returns the result in mono.
Samples Sox(const Command& input, const Command& effects, const fs::path& scratch) {
  // Each call overwrites this file, so the samples are loaded before returning.
  const fs::path result = scratch / "sox.f32";
  // The order matters: sox applies format options to the file that follows them, and effects come
  // after the output. The rate stands before the input because neither raw samples nor --null
  // carry one. With -R, random effects such as noise come out the same in each bake.
  Command command{"sox", "-R", "--rate", std::to_string(Samples::kRate)};
  command.insert(command.end(), input.begin(), input.end());
  command.insert(command.end(), {"--channels", "1", result});
  command.insert(command.end(), effects.begin(), effects.end());
  Run(command);
  return Samples::LoadRaw(result, kMono);
}

// abc2midi goes on after a wrong note, a short bar or voices of unequal length, and only says so.
fs::path WriteMidi(std::string_view abc, const fs::path& scratch) {
  WriteFile(scratch / "tune.abc", abc);
  const std::string report = Run({"abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"});
  // Errors are looked for first, so one is reported even if a warning was printed before it.
  for (const char* complaint : {"Error", "Warning"}) {
    if (const std::size_t at = report.find(complaint); at != std::string::npos) {
      // Reports from the complaint to the end of its line. Without a line break the count is huge,
      // and substr stops at the end of the text.
      throw BakeError("{}", report.substr(at, report.find('\n', at) - at));
    }
  }
  return scratch / "tune.mid";
}

// Returns a raw stereo file.
fs::path Perform(const fs::path& midi) {
  if (!fs::exists(kSoundFont)) throw BakeError("{} is missing; install timgm6mb-soundfont", kSoundFont);
  fs::path recording = fs::path(midi).replace_extension(".f32");
  Run({"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--chorus=0", "-o", "synth.reverb.room-size=0.6",
       fmt::format("--sample-rate={}", Samples::kRate), "--audio-file-type=raw", "--audio-file-format=float",
       "--fast-render=" + recording.string(), kSoundFont, midi});
  return recording;
}

Samples RenderMusic(std::string_view abc, const fs::path& scratch) {
  const fs::path midi = WriteMidi(abc, scratch);
  // The length is taken from the notes, not from the recording, which may go on while the last
  // ones ring out.
  const double seconds = MidiLength(ReadFile(midi));
  Samples music = Samples::LoadRaw(Perform(midi), kStereo);
  music.WrapInto(seconds);
  // Comes last, since wrapping changes the samples whose level is measured.
  music.Normalise(kMusicLevel, kMusicWindow);
  return music;
}

Samples RenderLayer(const SoundLayer& layer, const fs::path& scratch) {
  const bool isTune = !layer.tune.empty();
  // A tune is recorded in stereo, and sox brings it down to mono. A layer without a tune starts
  // from no input at all, so its effects have to generate the sound.
  Samples samples = isTune ? Sox({"--channels", "2", Perform(WriteMidi(layer.tune, scratch))}, {}, scratch)
                           : Sox({"--null"}, layer.effects, scratch);
  // Trimming comes before shaping, or the fall would be spent on a tail that is then cut off.
  if (isTune) samples.TrimTail();
  samples.Shape(layer.rise, layer.fall);
  return samples;
}

Samples RenderSound(const SoundRecipe& recipe, const fs::path& scratch) {
  if (recipe.layers.empty()) throw BakeError("it has no layers");
  Samples mix(kMono);
  for (const SoundLayer& layer : recipe.layers) {
    const Samples samples = RenderLayer(layer, scratch);
    // A layer is rendered once and mixed in at each of its starts, so repeats cost no further run
    // of the tools.
    for (const double start : layer.starts) mix.Add(samples, start, layer.gain);
  }
  if (!recipe.finish.empty()) {
    Samples quieter(kMono);  // sox clips at full scale.
    quieter.Add(mix, 0, kFinishHeadroom);
    quieter.SaveRaw(scratch / "mix.f32");
    // Adds nothing in front and two seconds of silence behind, as an echo or reverb would
    // otherwise be cut off where the mix ends. What stays silent is trimmed below.
    Command effects{"pad", "0", fmt::format("{}", kFinishTailSeconds)};
    effects.insert(effects.end(), recipe.finish.begin(), recipe.finish.end());
    mix = Sox({"--channels", "1", scratch / "mix.f32"}, effects, scratch);
  }
  mix.TrimTail();
  if (recipe.loopSeconds > 0) mix.WrapInto(recipe.loopSeconds);
  // Normalising after the effects also makes up for the headroom they were given.
  mix.Normalise(recipe.level, kSoundWindow);
  return mix;
}

// The Ogg file of what `render` makes. It is given a folder for its working files.
fs::path CachedOgg(const Cache& cache, std::string_view step, std::string_view text, double quality,
                   const std::function<Samples(const fs::path&)>& render) {
  // The key holds only the step and the text. A change to the quality, the levels or the tools'
  // options needs a new number in the step's name, or old files are served.
  const fs::path entry = cache.Get(step, text, [&](const fs::path& folder) {
    fs::create_directory(folder / "scratch");
    render(folder / "scratch").SaveOgg(folder / "audio.ogg", quality);
    // The entry is kept as it stands, so the working files must be gone before the cache takes it
    // over.
    fs::remove_all(folder / "scratch");
  });
  return entry / "audio.ogg";
}

}  // namespace

void BakeMusic(const fs::path& source, const Cache& cache, Output& output) {
  const std::vector<fs::path> files = FilesBelow(source / "audio/music", ".abc");
  InParallel(files.size(), [&](std::size_t i) {
    Within(files[i].string(), [&] {
      const std::string abc = ReadFile(files[i]);
      const auto render = [&](const fs::path& scratch) { return RenderMusic(abc, scratch); };
      output.Copy(files[i].lexically_relative(source).replace_extension(".ogg"),
                  CachedOgg(cache, "music3", abc, kMusicQuality, render));
    });
  });
}

void BakeSounds(const fs::path& source, const Cache& cache, Output& output) {
  for (const fs::path& file : FilesBelow(source / "audio/sounds", ".sounds")) {
    // The recipe file becomes a folder: the sound "tap" in audio/sounds/ui.sounds goes to
    // audio/sounds/ui/tap.ogg.
    const fs::path folder = file.lexically_relative(source).replace_extension();
    const std::vector<SoundRecipe> recipes = ReadSoundRecipes(file);
    InParallel(recipes.size(), [&](std::size_t i) {
      const SoundRecipe& recipe = recipes[i];
      Within(fmt::format("{}: sound '{}'", file.string(), recipe.name), [&] {
        const auto render = [&](const fs::path& scratch) { return RenderSound(recipe, scratch); };
        output.Copy(folder / (recipe.name + ".ogg"), CachedOgg(cache, "sound1", recipe.text, kSoundQuality, render));
      });
    });
  }
}

}  // namespace ember::baker
