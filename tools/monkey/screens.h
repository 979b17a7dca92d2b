// The screens, dialogs and popups of the game, which of them no player can reach and why, and which of them a run saw.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ember::monkey {

// Notes what is shown now: the type of each component of a shown node, alone and with the node's name.
void NoteShown(std::set<std::string>& marks);

struct Survey {
  int reachable = 0;
  std::vector<std::string> unseen;  // The templates of screens that a player can reach and the run did not see.
  std::vector<std::pair<std::string, std::string_view>> outOfReach;  // The templates that no player can reach, and why.
  std::vector<std::string> seenOutOfReach;  // Those of them that the run saw all the same: the reason is wrong.
};

// A screen is a template whose root holds a view, a dialog or a popup. Builds every template, so it runs the engine.
Survey SurveyScreens(const std::set<std::string>& marks);

}  // namespace ember::monkey
