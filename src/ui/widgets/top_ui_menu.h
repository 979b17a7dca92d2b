// The currency bar, <CurrencyBar/>: lives, coins, gems and spin tickets, each with the way to get more. When it appears
// it tells the DialogManager where flying rewards should land.
#pragma once

#include <vector>

#include "engine/text/text.h"

namespace ember {

class TopUIMenu final : public Component {
 public:
  void OnRefreshItem();

  void Bind(Binder& fields) override;

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void PublishTargets() const;

  Ref<Text> txtCoin, txtGem, txtTicket, txtTicketSpin;  // txtTicket shows the lives.
  Ref<Node> tfCoin;
  Ref<Node> vtCoin, vtGem, vtTicket, vtDogtag;  // The icons; vtTicket is the spin tickets', vtDogtag the lives'.
  std::vector<Ref<Node>> objX2;
};

}  // namespace ember
