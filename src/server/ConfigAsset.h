// Configuration records with remote overrides: the root of every record, how each family takes its values,
// and the asset the build ships for a family.
//
// A record is plain data read and written through its field list (platform/json/JsonRecord.h). Records
// are handed out as shared constant objects: an update replaces a container's record with a new object, so
// a caller that kept the old one keeps the old values and reads the record again after the update events.
#pragma once
#include <memory>
#include <string>
#include <typeindex>

namespace tilvane::server {

// Stored as its number in each asset.
enum class ConfigMode {
  LocalAndRemote = 0,  // a cached document of the asset's version wins over the asset; remote updates apply
  LocalOnly = 1,       // always the asset; never cached, never fetched
  RemoteOnly = 2,      // only a cached or fetched document: no record until one arrives
};

struct BaseConfig {
  // False: a fetched document is applied but not kept in the cache, and its cache entry is dropped.
  bool allowConfigCache = true;
};

// One family's asset in the build: how the family takes its values, and its authored record.
class ConfigAsset {
 public:
  virtual ~ConfigAsset() = default;

  ConfigMode configMode = ConfigMode::LocalAndRemote;
  // The version the remote index and the cache must name for a document to replace this asset's record.
  int version = 1;

  // The hash of ToJson() as the backend's index writes it.
  virtual std::string ToHash() const;
  virtual std::string ToJson() const = 0;
  virtual std::string GetConfigID() const = 0;
  virtual std::shared_ptr<const BaseConfig> Config() const = 0;
  // The concrete asset type, which a container names as the asset it takes.
  std::type_index AssetType() const { return typeid(*this); }
};

// The fixed id of one family: the name of its document in the index and of its cache entry.
class ConfigIdContainer {
 public:
  virtual ~ConfigIdContainer() = default;
  virtual std::string GetConfigID() const = 0;
};

}  // namespace tilvane::server
