// Builds a rig from its JSON documents. What is malformed throws a ContentError that names the file and the item.
#pragma once

#include <string>
#include <vector>

#include "engine/resources/record.h"
#include "engine/skeleton/rig.h"

namespace ember {

// The documents' members add up, in order. They must outlive the rig.
Rig ReadRig(std::string path, const std::vector<Record>& documents);

}  // namespace ember
