// The show around an ultimate or an ultra: the close-up, the cut-in and the hidden display.
#pragma once

namespace ember {

// A hero's close-up runs at half speed, the computer's at full speed.
void BeginSkillStaging(bool isPlayer, float zoomSize);
void EndSkillStaging(bool isPlayer);

}  // namespace ember
