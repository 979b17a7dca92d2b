/*
 * Declares the call that registers the campaign's components.
 */
#pragma once

namespace ember {

class ComponentRegistry;

void RegisterCampaignComponents(ComponentRegistry& registry);

}  // namespace ember
