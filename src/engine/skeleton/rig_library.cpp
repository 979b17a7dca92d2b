/*
 * Finds the rig and starting skin for a skeleton path, reading documents when first asked. A
 * document may name another as its rig, so several entries can share one rig; both maps keep what
 * they have read.
 */
#include "engine/skeleton/rig_library.h"

#include <utility>

#include "engine/resources/resources.h"
#include "engine/skeleton/rig_reader.h"

namespace ember {
namespace {

Record Document(std::string_view path) { return Resources::I().Document(Resources::Folder::Skeletons, path); }

std::vector<std::string> Includes(const Record& document) {
  std::vector<std::string> paths;
  document.Value("include", paths);
  return paths;
}

// Included documents come first, so that the document itself can build on their bones and override
// their scale. Their own includes are not followed.
std::vector<Record> WithIncludes(const Record& document) {
  std::vector<Record> documents;
  for (const std::string& path : Includes(document)) documents.push_back(Document(path));
  documents.push_back(document);
  return documents;
}

}  // namespace

const RigLibrary::Entry& RigLibrary::Get(std::string_view path) {
  if (const auto found = entries.find(path); found != entries.end()) return found->second;

  const Record document = Document(path);
  std::string rigPath(path);
  document.Value("rig", rigPath);
  auto rig = rigs.find(rigPath);
  // A rig that fails to read throws before anything is stored, so the next call tries again.
  if (rig == rigs.end()) rig = rigs.emplace(rigPath, ReadRig(rigPath, WithIncludes(Document(rigPath)))).first;

  // The entry points into `rigs`, whose elements stay where they are as others are added.
  Entry entry{&rig->second, std::string(Rig::kDefaultSkin)};
  document.Value("skin", entry.skin);
  return entries.emplace(path, std::move(entry)).first->second;
}

std::vector<std::string> RigLibrary::Paths() {
  const std::vector<std::string> all = Resources::I().DocumentPaths(Resources::Folder::Skeletons);
  std::vector<std::string> paths = all;
  // Walks the full list while erasing from the copy.
  for (const std::string& path : all)
    for (const std::string& included : Includes(Document(path))) std::erase(paths, included);
  return paths;
}

void RigLibrary::Check(std::string_view path) {
  const Entry& entry = Get(path);
  entry.rig->GetSkin(entry.skin);
  for (const auto& skin : entry.rig->skinRecords) entry.rig->GetSkin(skin.first);
}

}  // namespace ember
