/*
 * Sorts the game's screens by whether a player can reach them and whether a run saw them. While a
 * game is played, NoteShown gathers marks from the live scene; afterwards SurveyScreens launches a
 * driver of its own, builds the templates to learn which are screens, and looks each one up in
 * those marks. A table written by hand names the screens out of reach, and it is checked against
 * the built templates before it is used.
 */
#include "monkey/screens.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "driver/driver.h"
#include "driver/sight.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "ui/base_dialog.h"
#include "ui/view.h"

namespace ember::monkey {
namespace {

constexpr std::string_view kOlderModes = "a screen of the older modes, to which no menu, button or flow leads";
constexpr std::string_view kOlderPacks = "an older pack dialog: nothing opens it";
constexpr std::string_view kNothingOpens = "nothing in the game opens it";

// Every screen that no player can reach. It is still built, and its tests open it by hand.
struct OutOfReach {
  std::string_view path;
  // Survey passes this view on without copying the text, so it must point to something that lasts,
  // as the string literals below do.
  std::string_view why;
};

// Paths must equal a screen's template path exactly. When a listed template is moved, renamed or
// no longer a screen, SurveyScreens throws until its entry is changed; when a screen becomes
// reachable, its entry has to go, or a run that sees it counts a failure.
constexpr OutOfReach kOutOfReach[] = {
    {"ui/View/SelectModeView", kOlderModes},
    {"ui/View/ArcadeView", kOlderModes},
    {"ui/View/VersusView", kOlderModes},
    {"ui/View/StoryModeView",
     "a screen of the older modes: the chapter map's OnLevelSelected leads to it, and no "
     "level node calls that"},
    {"ui/View/UnlockFighterView", kOlderModes},
    {"ui/View/RewardView", "the result of an older mode's fight, and no menu leads to those modes"},
    {"ui/View/Select3vs3View", "the older team chapter carousel: it has no view index"},
    {"results/PopupLose3vs3", "the older team defeat popup: a team fight ends in the usual defeat popup"},
    {"ui/View/CreditView", "the settings' credits button does nothing, so nothing switches to it"},
    {"ui/Dialog/BuyDiamondDialog", kNothingOpens},
    {"ui/Dialog/YesNoDialog", "nothing in the game builds its argument or opens it"},
    {"ui/Dialog/DailyLoginDialog", "it has no dialog index, and nothing opens it"},
    {"ui/Dialog/PopupHeroSale", kNothingOpens},
    {"ui/Dialog/PopupCardHeroSale", "only the main menu's OnFighterPack opens it, and no button of the menu has that"},
    {"ui/Dialog/PopupSUPEROFFER", kNothingOpens},
    {"ui/Dialog/NoelPackDialog", kOlderPacks},
    {"ui/Dialog/BuyStarterPackDialog", kOlderPacks},
    {"ui/Dialog/BuyComboPack1Dialog", kOlderPacks},
    {"ui/Dialog/BuyComboPack2Dialog", kOlderPacks},
    {"ui/Dialog/BuyPoorComboPack1Dialog", kOlderPacks},
    {"ui/Dialog/BuyPoorComboPack2Dialog", kOlderPacks},
    {"ui/Dialog/BuyFighterPackDialog", kOlderPacks},
    {"ui/Dialog/AchievementDialog",
     "alone, only the main menu's OnAdsAchievement opens it, and no button of the menu "
     "has that; its page is a tab of the gifts dialog"},
    {"ui/Dialog/NoelGiftDialog", "alone, nothing opens it; its page is a tab of the gifts dialog"},
    {"ui/Popup/PopupDailyGift", "alone, nothing opens it; its page is a tab of the gifts dialog"},
    {"ui/Popup/PopupBlueprint", kNothingOpens},
};

// Where the templates of the screens are. Elsewhere are only their parts.
constexpr std::string_view kScreenFolders[] = {"ui/View/", "ui/Dialog/", "ui/Popup/", "results/", "luck/", "arena/"};

// Views and dialogs are known by their base class, popups only by the start of their type name, so
// a new component whose name begins with "Popup" counts as a screen whatever it derives from.
// "ToolTip" must match in full.
bool IsScreen(const Component& component) {
  const std::string_view type = component.TypeName();
  return dynamic_cast<const View*>(&component) || dynamic_cast<const BaseDialog*>(&component) ||
         type.starts_with("Popup") || type == "ToolTip";
}

// Both the noting and the lookup build their key here, so the two cannot drift apart in format:
// type "A" on node "B" gives "A B".
std::string Mark(std::string_view type, std::string_view name) { return fmt::format("{} {}", type, name); }

// Made per screen component, not per template: a root with two such components gives two entries
// of the same path. The strings are copies, because the built root is gone after its turn of the
// loop.
struct Screen {
  std::string path;
  std::string type;  // Of the root's screen component.
  std::string name;  // Of the root.
};

// With the number of templates whose root holds each type of component.
std::vector<Screen> Screens(std::map<std::string, int, std::less<>>& rootsOfType) {
  // The launch must come before Resources is used, and Kill after the last built root is
  // destroyed, which the loop sees to by owning each root for one turn only.
  Driver content;
  content.LaunchWithoutScene();
  std::vector<Screen> screens;
  for (const std::string& path : Resources::I().TemplatePaths()) {
    const std::unique_ptr<Node> root = Resources::I().GetTemplate(path).Build();
    const bool inScreenFolder = std::any_of(std::begin(kScreenFolders), std::end(kScreenFolders),
                                            [&](std::string_view folder) { return path.starts_with(folder); });
    for (const auto& component : root->Components()) {
      // Counted before the folder check, so templates that are mere parts count as well. A page
      // that roots both a dialog and a tab elsewhere thus reaches 2, which tells SurveyScreens
      // that its type alone does not identify it.
      ++rootsOfType[std::string(component->TypeName())];
      if (inScreenFolder && IsScreen(*component))
        screens.push_back({path, std::string(component->TypeName()), root->name});
    }
  }
  content.Kill();
  return screens;
}

}  // namespace

void NoteShown(std::set<std::string>& marks) {
  Scenes::I().Root().Visit([&](Node& node) {
    // Skips the marks of this node only: the callback returns nothing, so it cannot hold Visit
    // back from the children, and each visited node is judged by itself.
    if (!sight::IsShown(node)) return;
    for (const auto& component : node.Components()) {
      marks.emplace(component->TypeName());
      marks.insert(Mark(component->TypeName(), node.name));
    }
  });
}

Survey SurveyScreens(const std::set<std::string>& marks) {
  std::map<std::string, int, std::less<>> rootsOfType;
  const std::vector<Screen> screens = Screens(rootsOfType);
  Survey survey;
  // Without this check, an entry with a stale path would match nothing and its screen would
  // quietly count as reachable.
  for (const OutOfReach& entry : kOutOfReach)
    if (std::none_of(screens.begin(), screens.end(), [&](const Screen& screen) { return screen.path == entry.path; }))
      throw std::logic_error(fmt::format("the screens out of reach name {}, which is no screen", entry.path));

  for (const Screen& screen : screens) {
    // A type that roots other templates too, such as a dialog's page that is also a tab, is known by its name too.
    const bool seen = marks.contains(rootsOfType[screen.type] > 1 ? Mark(screen.type, screen.name) : screen.type);
    const auto away = std::find_if(std::begin(kOutOfReach), std::end(kOutOfReach),
                                   [&](const OutOfReach& entry) { return entry.path == screen.path; });
    if (away != std::end(kOutOfReach)) {
      survey.outOfReach.emplace_back(screen.path, away->why);
      if (seen) survey.seenOutOfReach.push_back(screen.path);
      // Keeps screens out of reach from both figures below: of 50 screens with 10 out of reach,
      // `reachable` ends at 40, and `unseen` holds only screens among those 40.
      continue;
    }
    ++survey.reachable;
    if (!seen) survey.unseen.push_back(screen.path);
  }
  return survey;
}

}  // namespace ember::monkey
