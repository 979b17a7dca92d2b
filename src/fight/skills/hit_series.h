// The rhythm of a skill that hits again and again while it touches a fighter, and then deals a final hit.
#pragma once

#include <vector>

namespace ember {

class Attributes;

class HitSeries {
 public:
  enum class Due { Nothing, Repeated, Final };

  int hitCount = 5;  // Before the final hit.
  bool isOneHit = false;
  bool finalWaits = false;  // Else the final hit follows the last repeated one at the next touch.

  void Read(Attributes& fields);
  void Restart();
  // The skill touches a fighter now. Counts the hit that it answers with.
  Due Next();

  int Landed() const { return hitTime; }
  bool IsRepeating() const { return !isOneHit && hitTime < hitCount; }

 private:
  float hitTimer = 0.15f;
  std::vector<float> hitTimerCustom;  // In its place, the wait before each repeated hit.
  int hitTime = 0;                    // The repeated hits so far.
  double lastHitTime = 0;
};

}  // namespace ember
