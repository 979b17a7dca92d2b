/*
 * Joins the marks of all seeds before it surveys the screens, so a screen counts as seen when a
 * single seed showed it. The failure count is printed last because the survey can still raise it.
 */
#include "monkey/report.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "monkey/screens.h"

namespace ember::monkey {

int Report(std::vector<Outcome> outcomes, int events, bool listScreens) {
  std::set<std::string> marks;
  int failures = 0;
  for (Outcome& outcome : outcomes) {
    failures += outcome.failure.has_value();
    // Moves the marks out of the outcome instead of copying them, hence the mutable reference in
    // the loop; marks that were already gathered stay behind.
    marks.merge(outcome.marks);
  }

  const Survey survey = SurveyScreens(marks);
  fmt::print("monkey_seeds: {}\nmonkey_events: {}\nmonkey_screens: {}\nmonkey_screens_unseen: {}\n", outcomes.size(),
             static_cast<long>(outcomes.size()) * events, survey.reachable, survey.unseen.size());
  if (listScreens) {
    fmt::print("  {}\n", fmt::join(survey.unseen, " "));
    fmt::print("monkey_screens_out_of_reach: {}\n", survey.outOfReach.size());
    for (const auto& [path, why] : survey.outOfReach) fmt::print("  {}: {}\n", path, why);
  }
  for (const std::string& path : survey.seenOutOfReach) {
    fmt::print("{} was seen, though the monkey holds that no player can reach it\n", path);
    ++failures;
  }
  fmt::print("monkey_failures: {}\n", failures);
  return failures;
}

}  // namespace ember::monkey
