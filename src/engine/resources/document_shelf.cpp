/*
 * Finds JSON documents by path, reads their files when first needed, and resolves "extends" when a
 * document is first fetched. Get asks Find for the document, which may read files, and then lets
 * Extend merge it in place. Extend calls Get again for each base, so whole chains are resolved by
 * recursion, and the document's state tells a finished one from one still being merged.
 */
#include "engine/resources/document_shelf.h"

#include "engine/base/run.h"
#include "platform/host.h"

namespace ember {
namespace {

constexpr std::string_view kExtension = ".json";

// Keeps the final slash: "foes/rat" gives "foes/", and a path without a slash gives an empty
// folder, as npos + 1 is 0.
std::string_view FolderOf(std::string_view path) { return path.substr(0, path.rfind('/') + 1); }

}  // namespace

Record DocumentShelf::Get(std::string_view path) {
  // The pointer outlasts the reading of further files during the merge, because a std::map does
  // not move its entries on insertion.
  Document* document = Find(path);
  if (!document) throw ContentError(fmt::format("{}/{}{}: there is no such document", folder, path, kExtension));
  // Met again while its own merge is under way, as when a extends b and b extends a.
  if (document->state == Document::State::Merging) throw ContentError(document->where + ": extends itself");
  if (document->state == Document::State::Parsed) {
    document->state = Document::State::Merging;
    try {
      Extend(document->json, document->where);
    } catch (const ContentError&) {
      // Without this, the next Get would report that the document extends itself instead of the
      // real error.
      document->state = Document::State::Parsed;
      throw;
    }
    document->state = Document::State::Ready;
  }
  return {document->json, document->where};
}

std::vector<std::string> DocumentShelf::Paths() {
  for (const std::string& file : CurrentHost().Content().List(folder + "/")) ReadFile(file);
  std::vector<std::string> paths;
  for (const auto& entry : documents) paths.push_back(entry.first);
  return paths;
}

// A document is its own file, or is defined by a file beside where that would be.
DocumentShelf::Document* DocumentShelf::Find(std::string_view path) {
  const std::string ownFile = fmt::format("{}/{}{}", folder, path, kExtension);
  if (!documents.contains(path)) ReadFile(ownFile);
  // The second place to look: files directly in the same folder, whose "define" may hold the path.
  // Those in deeper folders are passed over.
  if (!documents.contains(path))
    for (const std::string& file : CurrentHost().Content().List(FolderOf(ownFile)))
      if (FolderOf(file) == FolderOf(ownFile)) ReadFile(file);
  const auto entry = documents.find(path);
  return entry == documents.end() ? nullptr : &entry->second;
}

void DocumentShelf::ReadFile(const std::string& file) {
  if (!file.ends_with(kExtension) || readFiles.contains(file)) return;
  const auto text = CurrentHost().Content().Read(file);
  if (!text) return;
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const nlohmann::json::exception& error) {
    throw ContentError(fmt::format("{}: {}", file, error.what()));
  }
  // Noted only once parsed, so a malformed file reports its error on every attempt.
  readFiles.insert(file);

  const auto add = [&](const std::string& path, nlohmann::json& value, const std::string& where) {
    if (!documents.emplace(path, Document{std::move(value), where}).second)
      throw ContentError(fmt::format("{}: '{}' is already defined by {}", file, path, documents[path].where));
  };
  // With folder "data", "data/foes/rat.json" becomes "foes/rat".
  const std::string path = file.substr(folder.size() + 1, file.size() - folder.size() - 1 - kExtension.size());
  if (!json.contains("define")) return add(path, json, file);
  // Such a file is no document itself. An entry "rat" in data/foes/all.json becomes "foes/rat",
  // located as "data/foes/all.json#rat".
  for (const auto& entry : json["define"].items())
    add(std::string(FolderOf(path)) + entry.key(), entry.value(), file + "#" + entry.key());
}

void DocumentShelf::Extend(nlohmann::json& value, const std::string& where) {
  if (!value.is_structured()) return;
  // Inner values first, so that what is laid over the base below is already resolved.
  for (auto& inner : value) Extend(inner, where);
  if (!value.contains("extends")) return;

  const Record record(value, where);
  const auto basePath = record["extends"].As<std::string>();
  if (!Has(basePath)) record.Fail(fmt::format("extends '{}', which does not exist", basePath));
  nlohmann::json merged = Get(basePath).Json();
  value.erase("extends");
  // The value is the patch over its base: objects merge key by key, arrays and scalars replace,
  // and null removes a key. {"hp": 5} over {"hp": 10, "speed": 2} gives {"hp": 5, "speed": 2}.
  merged.merge_patch(value);
  value = std::move(merged);
}

}  // namespace ember
