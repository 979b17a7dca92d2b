// The arguments of the reward dialog, DialogIndex::BuyZeniDialog, which credits what it shows. `isX2` asks for the
// offer to double it by a video; `location` is the source tag of the wallet change.
#pragma once

#include <string>

namespace ember {

struct BuyZeniDialogParams {
  int zeni = 0;
  bool isX2 = false;
  std::string location;
};

struct GemDialogParams {
  int value = 0;
  bool isX2 = true;
  std::string location;
};

struct HeroFragmentDialogParams {
  int value = 0;
  int id = 0;  // Hero.
  bool isX2 = true;
  std::string location;
};

struct CommonKeyDialogParams {
  int value = 0;
  bool isX2 = true;
  std::string location;
};

struct EpicKeyDialogParams {
  int value = 0;
  bool isX2 = true;
  std::string location;
};

struct StoneDialogParams {
  int value = 0;
  int id = 0;  // Kind of stone.
  bool isX2 = false;
  std::string location;
};

struct TicketSpinDialogParams {
  int value = 0;
  bool isX2 = false;
  std::string location;
};

}  // namespace ember
