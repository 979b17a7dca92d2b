// How every popup with a fight's result begins and ends. Their look is shared through templates/results/parts.xml.
#pragma once

#include <memory>

#include "core/audio_manager.h"
#include "engine/scene/component.h"
#include "ui/params/view_params.h"
#include "ui/view_index.h"

namespace ember {

// Activates the popup, and stops the fight and its music for the jingle.
void OpenResult(const Component& popup, MenuSoundIndex jingle);

// Opens the booster dialog, which charges for the level and starts it again.
void OfferReplay(const Component& popup, int level, int map);
void OfferTeamReplay();  // The same through the team pick, against the trio just fought.

// Hides the popup, and leaves the battle for a view of the main scene.
void LeaveResult(const Component& popup, ViewIndex view, std::shared_ptr<const ViewParams> params = nullptr);

}  // namespace ember
