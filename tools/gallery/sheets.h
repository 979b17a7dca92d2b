// Contact sheets: many pictures of one size, reduced and labelled, on a few pages.
#pragma once

#include <filesystem>
#include <span>

namespace ember {

// Writes STEM-1.png, STEM-2.png and so on.
void WriteSheets(std::span<const std::filesystem::path> pictures, const std::filesystem::path& stem);

}  // namespace ember
