// What the fuzzers share. Each input is read in a run of its own on the headless host, as at a launch, and whatever the
// reader makes of it is checked against what the game counts on: a record that cannot be read is set aside whole, and
// one that can is written back to a text that reads the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/stored_record.h"
#include "engine/base/run.h"
#include "platform/headless/headless_host.h"

namespace ember::fuzz {

// Ends the process with `what` when `holds` is false, so that libFuzzer keeps the input.
void Expect(bool holds, std::string_view what);

// A run whose log is kept quiet; the host and its store last for the whole process.
class FuzzRun {
 public:
  FuzzRun();

  platform::HeadlessHost& host;

 private:
  Run run;
};

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Stores `text` as a preference and reads it back as the game does on load.
template <class Parser>
auto ReadRecord(std::string_view text, Parser parse) {
  constexpr std::string_view kKey = "fuzzed.record";
  Prefs().SetString(kKey, text);
  auto read = ReadStoredRecord(kKey, parse);
  if (!read && !text.empty())
    Expect(!Prefs().Has(kKey) && Prefs().GetString(std::string(kKey) + ".damaged") == text,
           "a record that cannot be read must be set aside whole");
  return read;
}

// What the game writes of a record that it read must read the same.
template <class Parser, class Writer>
void ExpectRoundTrip(const std::string& written, Parser parse, Writer write) {
  std::optional<std::string> again;
  try {
    again = write(parse(written));
  } catch (const ContentError& error) {
    Expect(false, std::string("what the game wrote cannot be read: ") + error.what() + "\n" + written);
  }
  Expect(*again == written, "what the game wrote reads otherwise:\n" + written + "\n" + *again);
}

}  // namespace ember::fuzz
