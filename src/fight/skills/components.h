// The component types of skills and their looks.
#pragma once

namespace ember {

class ComponentRegistry;

void RegisterSkillComponents(ComponentRegistry& registry);

}  // namespace ember
