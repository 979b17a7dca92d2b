/*
 * Joins the window, sound, store and data folder into one host, and turns to SDL or curl for the
 * rest.
 */
#include "platform/desktop/desktop_host.h"

#include <SDL2/SDL.h>

#include "platform/device.h"
#include "platform/native/curl_fetch.h"

namespace ember::platform {

DesktopHost::DesktopHost(const Setup& setup)
    : options(setup.options),
      data(setup.dataFolder ? *setup.dataFolder : DataFolder::Default()),
      storage(data.StoreFile()),
      window(setup.size, setup.fullscreen) {
  // Shown only after the window exists, since ShowAlert may have to fall back on its title.
  if (storage.DamageNotice()) ShowAlert(*storage.DamageNotice());
}

std::optional<InputEvent> DesktopHost::PollEvent() {
  const bool wasMinimised = window.IsMinimised();
  const std::optional<InputEvent> event = window.PollEvent();
  // Sound is suspended or resumed only when the minimised state flips, not on loss of focus.
  if (window.IsMinimised() != wasMinimised) audio.SetSuspended(window.IsMinimised());
  return event;
}

std::unique_ptr<HttpFetch> DesktopHost::Fetch(const HttpRequest& request) {
  return std::make_unique<CurlFetch>(request);
}

DeviceTime DesktopHost::Now() const { return SystemTime(); }

std::string DesktopHost::Language() const {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language = locales && locales->language ? locales->language : "";
  SDL_free(locales);
  // SDL may also name a language by three letters; such a code, like none at all, becomes "en".
  return language.size() == 2 ? language : "en";
}

void DesktopHost::KeepScreenAwake() { SDL_DisableScreenSaver(); }

// SDL hands the address to the desktop's opener as one argument, with no shell between.
void DesktopHost::OpenLink(std::string_view url) {
  const std::string address(url);
  if (!IsWebLink(url) || SDL_OpenURL(address.c_str()) != 0) ShowAlert("This link cannot be opened: " + address);
}

}  // namespace ember::platform
