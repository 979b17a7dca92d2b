/*
 * Parses sound recipes line by line. ReadLine opens a recipe at 'sound' and lets the other lines
 * fill the latest one; a line that starts with none of the recipe's own words goes to ReadLayer.
 * The readers share one stream over the line, so each goes on where the last one stopped. They
 * throw without a position, which ReadSoundRecipes supplies around each line.
 */
#include "baker/sound_recipe.h"

#include <istream>
#include <iterator>
#include <sstream>

namespace ember::baker {
namespace {

// The exponent that Samples::Shape takes: halfway through the fall, the gain is 0.5 squared, a
// quarter.
constexpr double kSynthFall = 2;

// Stops at the first character that cannot belong to the number and leaves it in the stream, which
// is how ReadLayer finds the comma in "0.5,1".
double Number(std::istream& words, const std::string& after) {
  double number = 0;
  if (!(words >> number)) throw BakeError("'{}' needs a number", after);
  return number;
}

double Seconds(std::istream& words, const std::string& after) {
  const double seconds = Number(words, after);
  if (seconds < 0) throw BakeError("'{}' cannot be negative", after);
  return seconds;
}

std::vector<std::string> Rest(std::istream& words) { return {std::istream_iterator<std::string>(words), {}}; }

// "INSTRUMENT NOTES" as a tune in which a note of plain length lasts a tenth of a second.
std::string Tune(std::istream& words) {
  const double program = Number(words, "play");
  std::string notes;
  std::getline(words, notes);
  // At 300 quarter notes a minute a quarter lasts 0.2 seconds, and the eighth that L makes the
  // plain length 0.1. Only braces are special to fmt, so both percent signs reach the tune.
  return fmt::format("X:1\nM:none\nL:1/8\nQ:1/4=300\nK:C\n%%MIDI program {}\n%%MIDI nobeataccents\n{}\n", program,
                     notes);
}

// The caller has already read the first word, hence the loop that tests at its end. 'synth' and
// 'play' use up the rest of the line, so the settings must stand before them. "at 0,0.5 gain -3
// synth 0.2 sine 440" gives starts 0 and 0.5, a gain of -3, the effects synth, 0.2, sine, 440 and
// a fall of 2.
SoundLayer ReadLayer(std::istream& words, std::string word) {
  SoundLayer layer;
  bool hasFall = false;
  do {
    if (word == "at") {
      layer.starts = {Seconds(words, word)};
      // A comma must follow its number directly; after a space, it would be read as the next word
      // and refused.
      for (; words.peek() == ','; layer.starts.push_back(Seconds(words, word))) words.ignore();
    } else if (word == "gain") {
      layer.gain = Number(words, word);
    } else if (word == "rise") {
      layer.rise = Seconds(words, word);
    } else if (word == "fall") {
      layer.fall = Seconds(words, word);
      hasFall = true;
    } else if (word == "play") {
      layer.tune = Tune(words);
      return layer;
    } else if (word == "synth") {
      // Without a length sox would never stop.
      const double length = Seconds(words, word);
      if (length == 0) throw BakeError("'synth' needs a length");
      layer.effects = Rest(words);
      // The length was taken off the stream to be checked, so it goes back in front of the other
      // effects along with 'synth' itself.
      layer.effects.insert(layer.effects.begin(), {word, fmt::format("{}", length)});
      // A written "fall 0" equals the default value, so only the flag can tell that the author of
      // the recipe wants no fading.
      if (!hasFall) layer.fall = kSynthFall;
      return layer;
    } else {
      throw BakeError("unknown word '{}'", word);
    }
  } while (words >> word);
  throw BakeError("a layer ends in 'synth ...' or 'play ...'");
}

void ReadLine(const std::string& line, std::vector<SoundRecipe>& recipes) {
  std::istringstream words(line);
  std::string word;
  // A '#' marks a comment only at the start of a line; further on it is part of the effects or
  // notes.
  if (!(words >> word) || word.starts_with('#')) return;
  if (word == "sound") {
    if (!(words >> recipes.emplace_back().name)) throw BakeError("'sound' needs a name");
    return;
  }
  if (recipes.empty()) throw BakeError("a recipe starts with 'sound NAME'");

  SoundRecipe& recipe = recipes.back();
  // The 'sound' line has returned by now, so the text does not hold the name, and renaming a sound
  // leaves it unchanged.
  recipe.text += line + '\n';
  if (word == "level") {
    recipe.level = Number(words, word);
  } else if (word == "loop") {
    recipe.loopSeconds = Seconds(words, word);
  } else if (word == "finish") {
    recipe.finish = Rest(words);
  } else {
    recipe.layers.push_back(ReadLayer(words, word));
  }
}

}  // namespace

std::vector<SoundRecipe> ReadSoundRecipes(const fs::path& file) {
  std::vector<SoundRecipe> recipes;
  std::istringstream lines(ReadFile(file));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counts before use, so the first line is 1, and blank lines and comments count too.
    Within(fmt::format("{}:{}", file.string(), ++number), [&] { ReadLine(line, recipes); });
  }
  return recipes;
}

}  // namespace ember::baker
