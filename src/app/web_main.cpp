// The browser program: the entry points that the page (web/main.js) calls.
#include <exception>

#include <emscripten.h>

#include "app/game_loop.h"
#include "platform/web/page.h"
#include "platform/web/web_host.h"

using ember::platform::InputEvent;

// It lasts as long as the page.
struct WebGame {
  ember::platform::WebHost host;
  ember::GameLoop loop{host};
};

extern "C" {

// Null, once the page has been told why, if the game cannot run.
EMSCRIPTEN_KEEPALIVE WebGame* GameStart() {
  try {
    return new WebGame;
  } catch (const std::exception& error) {
    PageFail(error.what());
    return nullptr;
  }
}

// Returns whether the game goes on.
EMSCRIPTEN_KEEPALIVE bool GameFrame(WebGame* game, double seconds) {
  game->loop.Frame(seconds);
  game->host.Audio().Update();
  return !game->loop.IsOver();
}

EMSCRIPTEN_KEEPALIVE void GameSend(WebGame* game, InputEvent::Kind kind, int finger, float x, float y, float wheel,
                                   ember::platform::Key key) {
  game->host.Send({kind, finger, x, y, wheel, key});
  if (kind == InputEvent::Kind::Pause) game->loop.StepNow();
}

EMSCRIPTEN_KEEPALIVE void GameRestoreContext(WebGame* game) { game->loop.RestoreContext(); }
}
