#include "data/device_id.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run.h"
#include "platform/host.h"

namespace ember {
namespace {

constexpr std::string_view kFileName = "device-id";
constexpr std::size_t kDigits = 32;

struct Identifier {
  Identifier() : text(CurrentHost().ReadDataFile(kFileName).value_or("")) {
    if (text.size() == kDigits && text.find_first_not_of("0123456789abcdef") == std::string::npos) return;
    // It decides no outcome, so making it must not move the rules' generator.
    text.clear();
    while (text.size() < kDigits) text += fmt::format("{:016x}", Random::Looks().Bits());
    if (!CurrentHost().WriteDataFile(kFileName, text)) LogWarning("The device identifier could not be stored");
  }

  std::string text;
};

}  // namespace

const std::string& DeviceId() { return RunState<Identifier>().text; }

}  // namespace ember
