// The authored side of the hybrid configuration's remote index: the documents seeded into the backend's
// storage and the index that names them with their hashes. A hash is taken of the text the game itself
// writes for the document's record (so a document whose record equals the shipped asset's has the asset's
// hash and is never fetched), never of the authored text with its spacing.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilvane::server {

class HybridConfigIndex {
 public:
  // The hash of a document of the family `configId`; none for an unknown family or a document that is
  // not a record of it.
  static std::optional<std::string> DocumentHash(std::string_view configId, std::string_view documentText);

  struct EntryCheck {
    std::string configId;
    int version = 0;
    std::string authoredHash;
    std::optional<std::string> documentHash;  // none: the document is missing or does not read
    bool Matches() const { return documentHash && *documentHash == authoredHash; }
  };

  // Every entry of the index under `seedFolder` (a folder of "<collection>/<key>.json" files), with the
  // hash its document gives now. Throws std::runtime_error when the index itself is missing or unreadable.
  static std::vector<EntryCheck> Check(const std::filesystem::path& seedFolder, const std::string& indexCollection,
                                       const std::string& indexKey);
  // Writes each entry's document hash into the index file, keeping everything else of the file. Throws
  // std::runtime_error naming the entry whose document is missing or unreadable; the file is then untouched.
  static void WriteHashes(const std::filesystem::path& seedFolder, const std::string& indexCollection,
                          const std::string& indexKey);
};

}  // namespace tilvane::server
