/*
 * Runs one chapter's map: it draws the road through the level nodes, marks the next level and
 * turns a tap on a level into the choice of a fight. Bind collects the nodes and lays the road,
 * and Show then refreshes them from the saved progress and may start the guide. A tap on an
 * unlocked level stores the level, opponent and mode in PlayState and GameManager before the
 * booster dialog opens. The chapter itself is not stored there, so MapSelected must already be
 * set.
 */
#include "modes/campaign/select_level_group.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/render/line.h"
#include "engine/resources/resources.h"
#include "engine/scene/binder.h"
#include "engine/scene/template.h"
#include "modes/campaign/select_level_node.h"
#include "ui/dialog_manager.h"
#include "ui/this_platform.h"

namespace ember {
namespace {

constexpr std::string_view kGuideKey = "tutorial_campaign";
// Saved under kGuideKey, so changing these numbers would misread existing players' progress.
constexpr int kGuidePending = 1, kGuideShown = 2, kGuideDone = 3;
constexpr int kPiecesPerBend = 10;

// The Catmull-Rom curve from `from` to `to`.
Vec2 Bend(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  // The slope at each end is half the step between its two neighbours, which makes adjoining
  // pieces meet without a kink.
  const Vec2 out = (to - before) / 2.f, in = (after - from) / 2.f, span = to - from;
  // At t = 0 this is `from` and at t = 1 it comes out as `to`. For stops at 0, 10, 20 and 30 on
  // one axis, t = 0.5 gives 15.
  return from + t * (out + t * (3.f * span - 2.f * out - in + t * (out + in - 2.f * span)));
}

}  // namespace

const Template& SelectLevelGroup::TemplateOf(int chapter) {
  // Chapters count from zero and the template names from one: chapter 0 is Map1.
  return Resources::I().GetTemplate(fmt::format("ui/Map/Map{}", chapter + 1));
}

std::vector<int> SelectLevelGroup::OpponentsOf(int chapter) {
  // Builds a whole map just to read its opponents; it is destroyed again on return, without having
  // been shown.
  const std::unique_ptr<Node> map = TemplateOf(chapter).Build();
  const auto* group = map->Get<SelectLevelGroup>();
  if (!group) ThrowMissingComponent(*map);
  return group->Opponents();
}

void SelectLevelGroup::Bind(Binder& fields) {
  fields.Required("mapId", mapId);
  fields.Value("vtScaleTablet", vtScaleTablet);
  fields.Children("levelNodes", levelNodes, kLevelsPerChapter);
  fields.Children("road", road);
  fields.Child("objFxTarget", objFxTarget);
  fields.Child("tfMapScale", tfMapScale);
  fields.OptionalChild("objTutorial", objTutorial);
  fields.Handler("OnSelectLevel", [this](int level) { OnSelectLevel(*levelNodes.at(level)); });
  // Comes last because the road needs both the level nodes and the line layers.
  LayRoad();
}

std::vector<int> SelectLevelGroup::Opponents() const {
  std::vector<int> opponents;
  for (const SelectLevelNode* node : levelNodes) opponents.push_back(node->charId);
  return opponents;
}

void SelectLevelGroup::LayRoad() {
  const int last = kLevelsPerChapter - 1;
  // Clamping repeats the end stops, so the first and last bends have the outer neighbour that the
  // curve asks for.
  const auto stop = [&](int level) { return levelNodes[std::clamp(level, 0, last)]->GetNode().position; };
  std::vector<Vec2> points;
  for (int level = 0; level < last; ++level)
    for (int piece = 0; piece < kPiecesPerBend; ++piece)
      points.push_back(Bend(stop(level - 1), stop(level), stop(level + 1), stop(level + 2),
                            static_cast<float>(piece) / kPiecesPerBend));
  // Each bend stops at t = 0.9, so the last stop is added by hand. Fifteen levels give 14 x 10 + 1
  // = 141 points.
  points.push_back(stop(last));
  for (Line* layer : road) layer->points = points;
}

void SelectLevelGroup::Show() {
  for (SelectLevelNode* node : levelNodes) node->Show(mapId);
  PlaceMarker();
  // Battle maps repeat when there are more chapters than maps: with 4 maps, chapter index 5 uses
  // map 1.
  GameManager::I().map = mapId % Tables().configBattleMap.Count();
  // Shrinks a map that is wider than the canvas but does not enlarge a narrow one: 1200 over 1500
  // gives 0.8, 1800 over 1500 gives 1.
  const float fitting = std::min(1.f, Screen::CanvasSize().x / tfMapScale->size.x);
  tfMapScale->scale = ThisPlatform::IsTablet() ? vtScaleTablet : Vec2{fitting};
  StartGuideIfDue();
}

// It follows the easy progress on either difficulty.
void SelectLevelGroup::PlaceMarker() {
  const DataManager& data = DataManager::I();
  const auto next = std::find_if(levelNodes.begin(), levelNodes.end(), [&](const SelectLevelNode* node) {
    // The first level that is open but not yet completed; without one the marker is hidden.
    return data.OnGetUnlockLevel(node->levelId, 0, mapId) == 1 && !data.GetCompletedLevel(node->levelId, 0, mapId);
  });
  objFxTarget->SetActive(next != levelNodes.end());
  if (next != levelNodes.end()) objFxTarget->position = (*next)->GetNode().position;
}

// A guide that was cut short starts again, and one that the player has outgrown is dropped.
void SelectLevelGroup::StartGuideIfDue() {
  const int state = Prefs().GetInt(kGuideKey);
  if (state != kGuidePending && state != kGuideShown) return;
  // Needs both a guide in this chapter's template and a player who has hardly begun. Otherwise the
  // guide is marked done for good.
  const bool isDue = objTutorial && GameManager::I().GetTotalLevel() <= 1;
  Prefs().SetInt(kGuideKey, isDue ? kGuideShown : kGuideDone);
  if (!isDue) return;

  Node& first = levelNodes.front()->GetNode();
  objTutorial->position = first.position;
  objTutorial->SetActive(true);
  // Puts the level on the guide's own order; OnSelectLevel resets it when the guide ends.
  first.order = objTutorial->order;
}

void SelectLevelGroup::OnSelectLevel(const SelectLevelNode& node) {
  PlaySound(MenuSoundIndex::CHOOSE);
  // A locked level answers with the sound alone and leaves the guide and the stored choice as they
  // were.
  if (!node.IsUnlocked()) return;
  if (IsGuiding()) {
    Prefs().SetInt(kGuideKey, kGuideDone);
    objTutorial->SetActive(false);
    node.GetNode().order.reset();
  }
  PlayClick();
  // Stored before the dialog opens, because the screens after this one read the fight from these
  // globals instead of from parameters.
  PlayState::I().LevelSelected = node.levelId;
  GameManager::I().npc = node.charId;
  GameManager::I().gameMode = GameMode::VERSUS;
  DialogManager::Show(DialogIndex::BoosterDialog);
}

}  // namespace ember
