// Checks that the data of every hero and opponent holds what a fight will ask of it, and logs an error for each missing
// hit slot, animation, event, template, sound or per-rank entry.
#pragma once

namespace ember {

void CheckFighters();

}  // namespace ember
