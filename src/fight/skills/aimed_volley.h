// A volley whose units wait around their owner, one at each anchor, aimed at where the opponent stood.
#pragma once

#include <vector>
#include "fight/skills/volley.h"

namespace ember {

class AimedVolley : public Volley {
 public:
  void Bind(Binder& fields) override;

 private:
  int UnitCount() const override { return static_cast<int>(tfUnits.size()); }
  SkillUnit& CreateUnit(int index) const override;

  std::vector<Ref<Node>> tfUnits;  // Their positions count from the owner's body.
};

// The ultimate and the ultra differ only in their templates.
class KameHashirama final : public AimedVolley {};
class UltraDS final : public AimedVolley {};

}  // namespace ember
