// How the states bring the effects and skill objects of their move data into the world.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "fight/data/move_data.h"

namespace ember {

class BaseCharacter;
class BaseSkill;
class Node;

void Preload(const BaseCharacter& fighter, std::span<const Projectile> records, int count = 1);

// The record at `next` once its time has come, and then `next` moves on.
const Projectile* NextDue(std::span<const Projectile> records, std::size_t& next, float time);

// A pooled instance at the record's offset, its right axis along `direction`. Null for a record without a template.
Node* Spawn(const BaseCharacter& fighter, const Projectile& record, std::optional<Vec2> direction);

// Starts the skill on `instance`, if it has one.
BaseSkill* Launch(BaseCharacter& fighter, Node* instance);

}  // namespace ember
