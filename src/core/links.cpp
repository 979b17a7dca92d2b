/*
 * Takes addresses from the settings and has the host open them. The store address is a pattern
 * filled with the encoded identifier; the social page is one of two settings, chosen by whether
 * its application is installed.
 */
#include "core/links.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/settings.h"
#include "engine/base/run.h"
#include "engine/text/format.h"
#include "platform/host.h"

namespace ember {
namespace {

std::string PercentEncoded(std::string_view text) {
  constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char c : text) {
    if (kUnreserved.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // The cast keeps bytes from 0x80 up from turning negative where char is signed. A space
      // becomes %20.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

bool checkPackageAppIsPresent(std::string_view package) {
  try {
    const std::vector<std::string> installed = CurrentHost().InstalledApps();
    return std::find(installed.begin(), installed.end(), package) != installed.end();
  } catch (const std::exception&) {
    // A host that cannot list its applications counts as not having this one, so the ordinary link
    // opens.
    return false;
  }
}

}  // namespace

void OpenStorePage(std::string_view applicationId) {
  CurrentHost().OpenLink(Format(Settings::Text("storeLink"), PercentEncoded(applicationId)));
}

void OpenSocialPage() {
  const bool hasApp = checkPackageAppIsPresent(Settings::Text("socialAppPackage"));
  CurrentHost().OpenLink(Settings::Text(hasApp ? "socialAppLink" : "socialLink"));
}

}  // namespace ember
