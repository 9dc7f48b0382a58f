/*
 * Computes and compares the hashes in an authored index of configuration documents. Check and
 * WriteHashes both read the index, follow each entry to its document file and pass the text to
 * DocumentHash, which runs it through the matching config container. Check reports the results,
 * while WriteHashes stores them back in the index. Problems with the index itself are thrown; a
 * problem with one document is an empty hash, which each caller treats in its own way.
 */
#include "server/HybridConfigIndex.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/HybridConfigManager.h"
#include "server/LiveEventsRemoteConfigContainer.h"
#include "server/PaymentsConfigContainer.h"
#include "server/ShopPackagesConfigContainer.h"
#include "server/SibAppIdsConfigContainer.h"

namespace tilvane::server {
namespace {

// Builds one container of each family and gives away the one whose id matches. A new family has to
// be listed here too, or its documents get no hash and WriteHashes stops at them.
std::unique_ptr<ConfigContainer> ContainerFor(std::string_view configId) {
  std::unique_ptr<ConfigContainer> families[] = {
      std::make_unique<PaymentsConfigContainer>(), std::make_unique<ShopPackagesConfigContainer>(),
      std::make_unique<SibAppIdsConfigContainer>(), std::make_unique<LiveEventsRemoteConfigContainer>()};
  for (auto& family : families) {
    if (family->GetConfigID() == configId) return std::move(family);
  }
  return nullptr;
}

// Binary mode keeps line ends as they are on every platform. An empty file gives an empty text,
// not none; none means it could not be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path ObjectPath(const std::filesystem::path& seedFolder, const std::string& collection,
                                 const std::string& key) {
  return seedFolder / collection / (key + ".json");
}

json::Json ReadIndex(const std::filesystem::path& path) {
  const auto text = ReadFile(path);
  if (!text) throw std::runtime_error(path.string() + ": the index is missing");
  std::string error;
  auto index = json::Parse(*text, &error);
  // The order matters: the parse result and the object test come before the lookup by key.
  if (!index || !index->is_object() || !json::Find(*index, "configs") || !(*index)["configs"].is_array()) {
    throw std::runtime_error(path.string() + ": the index is not an object with a \"configs\" list " + error);
  }
  return std::move(*index);
}

// None stands both for a missing file and for a document its family cannot read.
std::optional<std::string> EntryDocumentHash(const std::filesystem::path& seedFolder, const json::Json& entry) {
  const auto document = ReadFile(ObjectPath(seedFolder, json::GetString(entry, "collection"), json::GetString(entry, "key")));
  if (!document) return std::nullopt;
  return HybridConfigIndex::DocumentHash(json::GetString(entry, "configId"), *document);
}

}  // namespace

std::optional<std::string> HybridConfigIndex::DocumentHash(std::string_view configId, std::string_view documentText) {
  auto container = ContainerFor(configId);
  // Reading into a container and writing it out again evens out layout, so documents that differ
  // only in spacing get one hash. ToHash is the manager's own function, which keeps both sides on
  // the same algorithm.
  if (!container || !container->FromJson(documentText)) return std::nullopt;
  return HybridConfigManager::ToHash(container->ToJson());
}

std::vector<HybridConfigIndex::EntryCheck> HybridConfigIndex::Check(const std::filesystem::path& seedFolder,
                                                                    const std::string& indexCollection,
                                                                    const std::string& indexKey) {
  const json::Json index = ReadIndex(ObjectPath(seedFolder, indexCollection, indexKey));
  std::vector<EntryCheck> checks;
  // A bad document does not end the check; its entry is listed without a document hash, and
  // Matches() is then false.
  for (const json::Json& entry : index["configs"]) {
    checks.push_back({json::GetString(entry, "configId"), json::GetInt(entry, "version"), json::GetString(entry, "hash"),
                      EntryDocumentHash(seedFolder, entry)});
  }
  return checks;
}

void HybridConfigIndex::WriteHashes(const std::filesystem::path& seedFolder, const std::string& indexCollection,
                                    const std::string& indexKey) {
  const std::filesystem::path path = ObjectPath(seedFolder, indexCollection, indexKey);
  json::Json index = ReadIndex(path);
  // All hashes are set in memory before any file is opened, so a throw at the third entry leaves
  // the index on disk without the first two changes as well.
  for (json::Json& entry : index["configs"]) {
    const auto hash = EntryDocumentHash(seedFolder, entry);
    if (!hash) {
      throw std::runtime_error(path.string() + ": the document of " + json::GetString(entry, "configId") + " (" +
                               json::GetString(entry, "collection") + "/" + json::GetString(entry, "key") +
                               ") is missing or not a record of its config");
    }
    entry["hash"] = *hash;
  }
  // Written beside the index and moved over it, so an interrupted run never leaves half a file.
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << json::Dump(index, json::DumpStyle::Pretty) << "\n";
    if (!out) throw std::runtime_error(temporary.string() + ": cannot be written");
  }
  // The block above has closed the stream by now, so its buffered text is in the temporary file
  // before that file replaces the index.
  std::filesystem::rename(temporary, path);
}

}  // namespace tilvane::server
