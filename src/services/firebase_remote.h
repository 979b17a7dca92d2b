// The remote settings: one JSON object, fetched once at start-up from the address in the settings. Every getter gives
// its built-in default until values have arrived, and for a key that the object lacks or holds as something else.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/http.h"

namespace ember {

class FirebaseRemote {
 public:
  struct RemoteKey {
    static constexpr std::string_view VersionCurrent = "version_current", LockUpdate = "lock_update";
  };

  std::int64_t GetLongValue(std::string_view key, std::int64_t fallback) const;
  double GetDoubleValue(std::string_view key, double fallback) const;
  std::string GetStringValue(std::string_view key, std::string_view fallback) const;
  bool GetBooleanValue(std::string_view key, bool fallback) const;

  int TimeShowInter() const { return Int("time_show_inter", 120); }  // Seconds.
  int LevelShowInter() const { return Int("level_show_inter", 0); }
  bool isStopShowInter() const { return Int("show_inter", 0) == 1; }
  bool isLockLuckyCard() const { return Int("lock_luckycard", 1) == 1; }
  int Rate_Show_Popup() const { return Int("rate_popup_free", 3); }
  bool isTutorial_SkipAd() const { return Int("tutorial_skip_ad", 0) == 1; }
  bool isTest_IAP() const { return Int("test_iap", 1) == 1; }
  bool isRandom_Fragments() const { return Int("random_fragment", 0) == 1; }
  int xCoin_Win() const { return Int("xcoin_win", 200); }
  int base_CoinWin() const { return Int("base_coin_win", 1500); }
  int base_CoinMapWin() const { return Int("base_coinmap_win", 500); }
  int ShowPackInGame() const { return Int("show_pack_ingame", 5); }
  bool isShowATT() const { return Int("show_att", 0) == 1; }
  int LevelShowATT() const { return Int("level_show_att", 1); }
  int GetIDPackX2() const { return Int("idpack_x2", 1); }
  std::string app_id_ios() const;
  std::string app_id_android() const;
  // These two switches are fixed, whatever is served.
  bool isLockFeature() const { return false; }
  bool isShowAdOpenApp() const { return true; }

  void FetchDataAsync();
  void Poll();  // Takes the answer over, on the main thread, once it is there.
  // Takes over the members of an answer that is one JSON object; any other answer leaves the defaults.
  void FetchComplete(const platform::HttpResponse& response);

  bool IsInit = false;  // The fetch has ended, well or badly.

 private:
  int Int(std::string_view key, int fallback) const { return static_cast<int>(GetLongValue(key, fallback)); }

  std::unique_ptr<platform::HttpFetch> fetch;
  std::map<std::string, std::string, std::less<>> values;
};

// The run's remote settings.
FirebaseRemote& Remote();

}  // namespace ember
