/*
 * Walks through the guide's steps, with its progress from None over Pending to Done kept in the
 * preferences. Arm makes it Pending, OnShow starts it, and each OnNextTutorial starts
 * ShowNextStep, which hides the spotlight, waits and shows the next element. When no step with an
 * element is left, the guide deactivates itself, and OnDeactivate clears up.
 */
#include "ui/tutorial/tutorial_view1.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/resources/preferences.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"
#include "ui/back_key.h"
#include "ui/base_dialog.h"
#include "ui/tutorial/spotlight.h"

namespace ember {
namespace {

constexpr float kLeastDelay = 0.1f;

// Widens the search one ancestor at a time, so a match near the guide wins over one farther away.
Node* FindAround(const Node& start, std::string_view name) {
  for (const Node* top = start.Parent(); top; top = top->Parent())
    if (Node* found = top->FindDeep(name)) return found;
  return nullptr;
}

}  // namespace

void TutorialView1::Bind(Binder& fields) {
  fields.Required("viewname", viewname);
  fields.Value("closingDelay", closingDelay);
  fields.Value("patience", patience);
  fields.Child("Spotlight", spotlight);
  fields.Items("step", [&](Attributes& item) {
    Step& step = steps.emplace_back();
    item.Value("delay", step.delay);
    item.Required("key", step.key);
    if (!Localization::I().Has(step.key)) item.Fail(fmt::format("there is no text with the key '{}'", step.key));
    // A step without a node keeps a null element, to be filled by SetElement before its turn
    // comes.
    if (std::string name; item.Value("node", name)) {
      step.element = FindAround(GetNode(), name);
      if (!step.element) item.Fail(fmt::format("there is no node named '{}'", name));
    }
  });
  fields.Handler("OnShade", [this] {
    if (Time::UnscaledNow() - shownAt >= patience) OnNextTutorial();
  });
}

// The state is stored as a number, so the order of the State values must not change.
TutorialView1::State TutorialView1::GetState() const { return static_cast<State>(Prefs().GetInt(viewname)); }

void TutorialView1::SetState(State state) const { Prefs().SetInt(viewname, static_cast<int>(state)); }

void TutorialView1::Arm() const {
  if (GetState() == State::None) SetState(State::Pending);
}

void TutorialView1::OnShow() {
  if (GetState() != State::Pending) return SetActive(false);
  if (running) return;
  // A dialog's frame would draw its title and close button over a guide in its content.
  if (auto* dialog = GetNode().GetInParents<BaseDialog>()) GetNode().SetParent(&dialog->GetNode());
  GetNode().BringToFront();
  SetActive(true);
  // Under an inactive ancestor the node stays inactive. The guide then switches itself off and
  // remains Pending for a later OnShow.
  if (!IsActive()) return SetActive(false);
  running = true;
  idTutorial = 0;
  BackKey::Claim(*this, [this] { OnNextTutorial(); });
  Start(ShowNextStep());
}

void TutorialView1::OnNextTutorial() {
  if (!running) return;
  Start(ShowNextStep());
  onNextTutorial.Raise();
}

Routine TutorialView1::ShowNextStep() {
  spotlight->SetActive(false);
  // After the last step `closingDelay` applies instead, and even a delay of 0 waits kLeastDelay.
  co_await Seconds(std::max(idTutorial < steps.size() ? steps[idTutorial].delay : closingDelay, kLeastDelay));
  // Stored after the first wait, before anything is pointed at: from then on the guide counts as
  // seen, even if it is left midway.
  SetState(State::Done);
  if (idTutorial >= steps.size() || !steps[idTutorial].element) co_return OnTutorialComplete();
  // From here on `idTutorial` names the next step, not the one on the screen.
  const Step& step = steps[idTutorial++];
  spotlight->Show(*step.element, step.key);
  shownAt = Time::UnscaledNow();
}

void TutorialView1::OnTutorialComplete() {
  SetState(State::Done);
  SetActive(false);
}

void TutorialView1::OnDeactivate() {
  // Reset here rather than in OnTutorialComplete, so that a guide whose screen closes early also
  // stops running and gives the back key up.
  running = false;
  BackKey::Release(*this);
  spotlight->SetActive(false);
}

}  // namespace ember
