/*
 * Shows one page and its dot at a time. Turn moves `currentStep` round in a circle, and ShowPage
 * switches the nodes to match; Setup only calls ShowPage, so the step survives between visits.
 */
#include "ui/tutorial/tutorial_view.h"

#include "core/audio_manager.h"
#include "engine/scene/binder.h"
#include "ui/ui_2d_manager.h"
#include "ui/view_manager.h"

namespace ember {

void TutorialView::Bind(Binder& fields) {
  View::Bind(fields);
  fields.Children("tutorialStep", tutorialStep);
  // The pages must be bound first, as their number is passed on here and ShowPage indexes both
  // lists with it.
  fields.Children("pageDot", pageDots, static_cast<int>(tutorialStep.size()));
  fields.Handler("OnNext", [this] { Turn(1); });
  fields.Handler("OnPre", [this] { Turn(-1); });
}

void TutorialView::Setup(const ViewParams&) { ShowPage(); }

void TutorialView::PreWalkIn() { UI2DManager::I().ShowUI(UI2D::ARCADE); }

void TutorialView::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  ViewManager::BehindCurtain([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView); });
}

void TutorialView::Turn(int pages) {
  PlaySound(MenuSoundIndex::CHOOSE);
  const int count = static_cast<int>(tutorialStep.size());
  // Adding `count` keeps the sum from going negative: with 4 pages, back from page 0 gives (0 - 1
  // + 4) % 4 = 3. There must be at least one page.
  currentStep = (currentStep + pages + count) % count;
  ShowPage();
}

void TutorialView::ShowPage() const {
  for (int page = 0; page < static_cast<int>(tutorialStep.size()); ++page) {
    tutorialStep[page]->SetActive(page == currentStep);
    pageDots[page]->SetActive(page == currentStep);
  }
}

}  // namespace ember
