/*
 * Carries the host's duties over to the page through plain C calls. Send queues input events and
 * PollEvent hands them out in the order they came. Texts from the page pass through Take, which
 * frees them, while preferences and HTTP answers cross as JSON. The object is its own content
 * reader and preference storage.
 */
#include "platform/web/web_host.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include <emscripten/html5.h>
#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/web/page.h"

namespace ember::platform {
namespace {

// Takes ownership of the text. Null becomes nullopt, while an empty text stays a value, so callers
// can tell the two apart.
std::optional<std::string> Take(char* given) {
  if (!given) return std::nullopt;
  std::string text = given;
  std::free(given);
  return text;
}

// Owns one request of the page from construction to destruction, finished or not. Poll gives
// nullopt until the answer is there.
class PageFetch final : public HttpFetch {
 public:
  explicit PageFetch(const HttpRequest& request)
      : id(PageStartRequest(request.url.c_str(), request.timeoutMilliseconds, static_cast<int>(request.maxBytes))) {}
  ~PageFetch() override { PageAbandonRequest(id); }

  std::optional<HttpResponse> Poll() override {
    const auto text = Take(PagePollRequest(id));
    if (!text) return std::nullopt;
    const auto json = nlohmann::json::parse(*text);
    // A missing field falls back to 0 or an empty text, but one of the wrong type makes the JSON
    // library throw.
    return HttpResponse{json.value("status", 0), json.value("body", ""), json.value("error", ""),
                        json.value("retryAfter", "")};
  }

 private:
  int id;
};

void MakeContext() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.alpha = attributes.depth = attributes.antialias = false;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
  // Emscripten reports failure as a handle of zero or less.
  if (context <= 0) throw std::runtime_error("This browser could not start WebGL 2, which Emberfist needs.");
  emscripten_webgl_make_context_current(context);
}

}  // namespace

WebHost::WebHost() {
  MakeContext();
  // The audio member is built before this body runs, so OpenAL has had its chance to make a
  // context by now.
  PageUseAudio();
  // Without a seed from the page the option keeps its default. The text is read as decimal.
  if (const auto seed = Take(PageSeed())) options.seed = std::strtoull(seed->c_str(), nullptr, 10);
}

std::optional<InputEvent> WebHost::PollEvent() {
  if (events.empty()) return std::nullopt;
  const InputEvent event = events.front();
  events.pop_front();
  return event;
}

ScreenSize WebHost::Screen() const { return {PageWidth(), PageHeight()}; }
bool WebHost::HasKeyboard() const { return PageHasKeyboard(); }
DeviceTime WebHost::Now() const { return SystemTime(); }
std::string WebHost::Language() const { return Take(PageLanguage()).value_or("en"); }
void WebHost::Vibrate() { PageVibrate(); }
void WebHost::KeepScreenAwake() { PageKeepAwake(); }
void WebHost::Alert(std::string_view message) { PageAlert(std::string(message).c_str()); }

std::unique_ptr<HttpFetch> WebHost::Fetch(const HttpRequest& request) { return std::make_unique<PageFetch>(request); }

void WebHost::OpenLink(std::string_view url) {
  const std::string address(url);
  if (!IsWebLink(url)) return Alert("This link cannot be opened: " + address);
  PageOpenLink(address.c_str());
}

std::optional<std::string> WebHost::ReadDataFile(std::string_view name) {
  return Take(PageReadFile(std::string(name).c_str()));
}

bool WebHost::WriteDataFile(std::string_view name, std::string_view bytes) {
  return PageWriteFile(std::string(name).c_str(), std::string(bytes).c_str());
}

std::optional<std::string> WebHost::Read(std::string_view path) {
  const std::string name(path);
  const int size = PageContentSize(name.c_str());
  if (size < 0) return std::nullopt;
  // The string must have its full size before the page writes into it. An empty file gives an
  // empty string, not nullopt.
  std::string bytes(size, '\0');
  PageCopyContent(name.c_str(), bytes.data());
  return bytes;
}

std::vector<std::string> WebHost::List(std::string_view folder) {
  std::string prefix(folder);
  // The slash keeps out namesakes: "ui" becomes "ui/", which matches "ui/a.png" but not
  // "ui2/a.png". An empty folder lists everything.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::vector<std::string> paths;
  std::istringstream lines(Take(PageContentPaths()).value_or(""));
  for (std::string path; std::getline(lines, path);)
    if (path.starts_with(prefix)) paths.push_back(path);
  return paths;
}

std::map<std::string, std::string> WebHost::Load() {
  return nlohmann::json::parse(Take(PageLoadPreferences()).value_or("{}")).get<std::map<std::string, std::string>>();
}

void WebHost::Commit(std::span<const Change> changes) {
  nlohmann::json object = nlohmann::json::object();
  // A change without a value becomes null, which deletes the key: setting a to 1 and removing b
  // gives {"a":"1","b":null}.
  for (const Change& change : changes) object[change.key] = change.value ? nlohmann::json(*change.value) : nullptr;
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw and lose
  // the whole commit.
  const std::string text = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (const auto failure = Take(PageCommitPreferences(text.c_str()))) throw std::runtime_error(*failure);
}

}  // namespace ember::platform
