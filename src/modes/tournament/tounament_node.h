// One slot of the drawn bracket, with the line along which its fighter goes on to the next round.
#pragma once

#include <string>
#include <vector>

#include "data/tournament_data.h"
#include "engine/render/image.h"

namespace ember {

class TounamentNode final : public Component {
 public:
  // A fighter who has not won a round that `isDecided` is greyed out.
  void OnShowUnlocked(const std::string& playerPicture, const TournamentNodeData& slot, bool isDecided);
  void OnShowLocked(const std::string& emptySlot);

  const Sprite* Picture() const { return imgIcon->sprite; }

  void Bind(Binder& fields) override;

 private:
  Ref<Image> imgBg, imgIcon;
  Ref<Node> imgLine, objFace, objUser;
  std::vector<std::string> spriteBgs;  // Empty, filled.
};

}  // namespace ember
