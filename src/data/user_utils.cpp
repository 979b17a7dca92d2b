/*
 * Turns a profile into XML or a JSON dictionary and back, and keeps the XML on the device. Writers
 * and readers walk the same lists, the texts from TextsOf and the dates from Elements and
 * StoredDates, so the two directions agree on names. On the device the text is compared with its
 * checksum first and parsed only if they match.
 */
#include "data/user_utils.h"

#include <charconv>
#include <cstdint>

#include <nlohmann/json.hpp>
#include <rapidxml/rapidxml.hpp>

#include "data/device_id.h"
#include "data/stored_record.h"
#include "engine/resources/record.h"

namespace ember {
namespace {

// A profile has thirteen elements. The XML reader recurses, so a text with thousands must not reach it.
constexpr std::ptrdiff_t kMostTags = 200;

// A text added here is stored and read in both formats. The pointers lead into `user`, which must
// outlive the result.
std::array<std::pair<const char*, std::string*>, 3> TextsOf(CurrentUser& user) {
  return {{{"id", &user.userID}, {"device", &user.hardwareID}, {"name", &user.name}}};
}

// A control character is written as a reference too: a raw one would not read back, and a raw zero would end the text.
void WriteText(std::string& xml, const char* name, std::string_view value) {
  xml += fmt::format(" {}=\"", name);
  for (const char c : value) {
    // A newline becomes &#10; and an ampersand &#38;. Testing c >= 0 leaves the bytes of non-ASCII
    // UTF-8 letters as they are, since those are negative where char is signed.
    if (c == '&' || c == '<' || c == '>' || c == '"' || (c >= 0 && c < ' ')) {
      xml += fmt::format("&#{};", static_cast<int>(c));
    } else {
      xml += c;
    }
  }
  xml += '"';
}

void WriteDate(std::string& xml, const char* name, const std::optional<DateTime>& date) {
  if (date) WriteText(xml, name, std::to_string(Ticks(*date)));
}

std::optional<DateTime> ReadDate(const rapidxml::xml_node<>& element, const char* name) {
  const auto* attribute = element.first_attribute(name);
  if (!attribute) return std::nullopt;
  const char* end = attribute->value() + attribute->value_size();
  // Stays -1 if nothing could be read. An empty value stops the parser right at `end`, and a
  // number too large for 64 bits does so after its last digit, so only the test for a negative
  // count rejects these two. A value such as "12x" fails the first test instead.
  std::int64_t ticks = -1;
  if (std::from_chars(attribute->value(), end, ticks).ptr != end || ticks < 0 || ticks >= Ticks(kEndOfTime))
    throw ContentError(fmt::format("the attribute '{}' is no date", name));
  return DateTimeHelper::GetTimeNow(ticks);
}

nlohmann::json ToNumber(const std::optional<DateTime>& date) {
  return date ? nlohmann::json(Ticks(*date)) : nlohmann::json();
}

std::optional<DateTime> ReadDate(const Record& object, const char* name) {
  // The null that ToNumber writes for a missing date ends here too, as no date.
  if (!object.Has(name) || !object[name].IsNumber()) return std::nullopt;
  const auto ticks = object[name].Json().get<double>();
  // The range is checked while the value is still a double, because converting one that does not
  // fit 64 bits is undefined.
  if (ticks < 0 || ticks >= static_cast<double>(Ticks(kEndOfTime))) object[name].Fail("is no date");
  return DateTimeHelper::GetTimeNow(static_cast<std::int64_t>(ticks));
}

}  // namespace

// FNV-1a, of 64 bits.
std::uint64_t Checksum(std::string_view text) {
  std::uint64_t sum = 0xcbf29ce484222325;
  // Without the cast, a byte above 127 would be sign-extended where char is signed and give
  // another sum.
  for (const char c : text) sum = (sum ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  return sum;
}

std::string ProfileToXml(CurrentUser& user) {
  std::string xml = "<user";
  WriteDate(xml, "lastSave", user.lastSave);
  for (const auto& [name, text] : TextsOf(user)) WriteText(xml, name, *text);
  xml += '>';
  for (const auto& [element, task] : user.Elements()) {
    xml += fmt::format("<{}", element);
    for (const auto& [name, date] : task->StoredDates()) WriteDate(xml, name, *date);
    xml += "/>";
  }
  return xml + "</user>";
}

std::unique_ptr<CurrentUser> ParseProfile(std::string_view xml) {
  if (std::count(xml.begin(), xml.end(), '<') > kMostTags) throw ContentError("it has too many elements");
  // RapidXML parses in place: it changes the text and its nodes point into it. The copy must
  // therefore live as long as `document` is read.
  std::string buffer(xml);
  // On the heap, because the document carries a memory pool of many kilobytes inside itself.
  const auto document = std::make_unique<rapidxml::xml_document<>>();
  try {
    // Without this flag RapidXML accepts a closing tag whose name differs from the opening one.
    document->parse<rapidxml::parse_validate_closing_tags>(buffer.data());
  } catch (const rapidxml::parse_error& error) {
    throw ContentError(fmt::format("it is no XML: {}", error.what()));
  }
  const auto* root = document->first_node("user");
  if (!root) throw ContentError("it has no element 'user'");

  auto user = std::make_unique<CurrentUser>();
  user->lastSave = ReadDate(*root, "lastSave");
  for (const auto& [name, text] : TextsOf(*user))
    if (const auto* attribute = root->first_attribute(name)) text->assign(attribute->value(), attribute->value_size());
  for (const auto& [element, task] : user->Elements()) {
    const auto* stored = root->first_node(element);
    // An absent element leaves its task as the constructor made it, whereas a present element
    // without some date clears that date.
    if (!stored) continue;
    for (const auto& [name, date] : task->StoredDates()) *date = ReadDate(*stored, name);
  }
  return user;
}

nlohmann::json ProfileToDictionary(CurrentUser& user) {
  nlohmann::json dictionary = {{"lastSave", ToNumber(user.lastSave)}};
  for (const auto& [name, text] : TextsOf(user)) dictionary[name] = *text;
  for (const auto& [element, task] : user.Elements())
    for (const auto& [name, date] : task->StoredDates()) dictionary[element][name] = ToNumber(*date);
  return dictionary;
}

std::unique_ptr<CurrentUser> ProfileFromDictionary(const nlohmann::json& dictionary) {
  const Record root = AsObject(Record(dictionary, "profile"));
  auto user = std::make_unique<CurrentUser>();
  user->lastSave = ReadDate(root, "lastSave");
  for (const auto& [name, text] : TextsOf(*user)) root.Value(name, *text);
  for (const auto& [element, task] : user->Elements()) {
    if (!root.Has(element)) continue;
    for (const auto& [name, date] : task->StoredDates()) *date = ReadDate(AsObject(root[element]), name);
  }
  return user;
}

void UserUtils::WriteProfileOnDevice(CurrentUser& user) {
  const std::string xml = ProfileToXml(user);
  Prefs().SetString(userSaveKey, xml);
  // Taken from the very string that was stored. If just one of the two values changes, the next
  // read finds a mismatch and starts a new profile.
  Prefs().SetString(userCheckSumKey, std::to_string(Checksum(xml)));
}

std::unique_ptr<CurrentUser> UserUtils::ReadProfileFromDevice() {
  if (Prefs().GetString(userCheckSumKey) != std::to_string(Checksum(Prefs().GetString(userSaveKey))))
    return CurrentUser::New();
  auto user = ReadStoredRecord(userSaveKey, ParseProfile);
  if (!user) return CurrentUser::New();
  // Only a missing device id is filled in. One that was stored is kept, even if it differs from
  // this device's.
  if ((*user)->hardwareID.empty()) (*user)->hardwareID = DeviceId();
  return std::move(*user);
}

void UserUtils::RemoveProfileFromDevice() {
  Prefs().Delete(userSaveKey);
  Prefs().Delete(userCheckSumKey);
}

}  // namespace ember
