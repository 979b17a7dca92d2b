// The answer of the remote settings' server, taken over as the first frames do, and then every setting read from it.
#include <cmath>

#include <nlohmann/json.hpp>

#include "fuzz_run.h"
#include "services/firebase_remote.h"

using namespace ember;
using namespace ember::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzRun run;
  FirebaseRemote remote;
  remote.FetchComplete({.status = 200, .body = std::string(Text(data, size))});
  Expect(remote.IsInit, "an answer leaves the settings waiting");
  if (!nlohmann::json::accept(Text(data, size)))
    Expect(remote.GetStringValue(FirebaseRemote::RemoteKey::VersionCurrent, "none") == "none",
           "an answer that is no JSON changes the settings");
  // The settings that the game reads, each with the getter that it uses.
  volatile long long sink = 0;
  for (const int number : {remote.TimeShowInter(), remote.LevelShowInter(), remote.Rate_Show_Popup(),
                           remote.xCoin_Win(), remote.base_CoinWin(), remote.base_CoinMapWin(), remote.ShowPackInGame(),
                           remote.LevelShowATT(), remote.GetIDPackX2()})
    sink = sink + number;
  for (const bool on : {remote.isStopShowInter(), remote.isLockLuckyCard(), remote.isTutorial_SkipAd(),
                        remote.isTest_IAP(), remote.isRandom_Fragments(), remote.isShowATT()})
    sink = sink + on;
  for (const std::string_view key : {FirebaseRemote::RemoteKey::VersionCurrent, FirebaseRemote::RemoteKey::LockUpdate})
    sink = sink + (std::trunc(remote.GetDoubleValue(key, 0)) == 1) + remote.GetBooleanValue(key, false);
  return 0;
}
