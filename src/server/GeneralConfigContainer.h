// The generic asset and container of a configuration family, for the sources that define a family (they
// bring in the JSON library). A family is a record type ConfigT with a field list (TILVANE_JSON_RECORD) and
// an allowConfigCache field, an id container IdT, and
//
//   class PaymentsConfigAsset : public GeneralConfigAsset<PaymentsConfig, PaymentsConfigId> {};
//   class PaymentsConfigContainer : public GeneralConfigContainer<PaymentsConfig, PaymentsConfigId, PaymentsConfigAsset> {};
//
// Documents are read strictly: a value of the wrong kind fails the whole document, naming the field, and
// the container keeps its record; absent fields keep the record's defaults and unknown keys are ignored.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "app/services/LogHelper.h"
#include "platform/di/TypeName.h"
#include "platform/json/JsonFields.h"
#include "server/ConfigContainer.h"

namespace tilvane::server {

// A document that is not a record of its family: the config id, the field path and the problem.
class ConfigDocumentError : public std::runtime_error {
 public:
  ConfigDocumentError(const std::string& source, const std::string& field, const std::string& problem)
      : std::runtime_error(source + ": " + (field.empty() ? "" : field + ": ") + problem) {}
};

// The text the game writes for a record; the backend's index hashes exactly this text.
template <class ConfigT>
std::string ConfigRecordText(const ConfigT& record) {
  return json::FieldWriter<>().WriteRoot(record).dump();
}

// Throws ConfigDocumentError naming `source` and the field.
template <class ConfigT>
ConfigT ReadConfigRecord(std::string_view text, const std::string& source) {
  json::FieldReader<ConfigDocumentError> reader(source);
  const json::Json root = reader.Parse(text);
  if (!root.is_object()) reader.Fail("not a JSON object");
  ConfigT record{};
  reader.ReadRoot(root, record);
  // Checks across fields that a family may declare (friend CheckRecord(reader, record)).
  if constexpr (requires { CheckRecord(reader, record); }) CheckRecord(reader, record);
  return record;
}

template <class ConfigT, class IdT>
class GeneralConfigAsset : public ConfigAsset {
 public:
  std::shared_ptr<const ConfigT> config = std::make_shared<ConfigT>();

  std::string ToJson() const override { return ConfigRecordText(*config); }
  std::string GetConfigID() const override { return IdT().GetConfigID(); }
  std::shared_ptr<const BaseConfig> Config() const override { return config; }
};

template <class ConfigT, class IdT, class AssetT>
class GeneralConfigContainer : public ConfigContainer {
 public:
  std::string GetConfigID() const override { return _idContainer.GetConfigID(); }
  std::shared_ptr<const BaseConfig> GetConfig() const override { return _config; }
  std::shared_ptr<const ConfigT> Record() const { return _config; }

  void FromConfigAsset(const ConfigAsset* asset) override {
    const auto* own = dynamic_cast<const AssetT*>(asset);
    if (!own) {
      app::LogHelper::WriteError("[GeneralConfigContainer]: No asset of the config's own type. ConfigID: " +
                                 GetConfigID() + ", ConfigType: " + di::TypeName(typeid(ConfigT)));
      return;
    }
    _config = own->config;
  }

  bool FromJson(std::string_view json) override {
    if (json.empty()) {
      app::LogHelper::WriteError("[GeneralConfigContainer]: Null/empty json passed as parameter. ConfigID: " +
                                 GetConfigID() + ", ConfigType: " + di::TypeName(typeid(ConfigT)));
      return false;
    }
    try {
      _config = std::make_shared<const ConfigT>(ReadConfigRecord<ConfigT>(json, GetConfigID()));
      return true;
    } catch (const ConfigDocumentError& e) {
      app::LogHelper::WriteError(std::string("[GeneralConfigContainer]: The document is not a record of its config, "
                                             "keeping the record. ") + e.what());
      return false;
    }
  }

  std::string ToJson() const override { return _config ? ConfigRecordText(*_config) : std::string(); }
  const std::type_info& GetConfigType() const override { return typeid(ConfigT); }
  const std::type_info& GetConfigAssetType() const override { return typeid(AssetT); }

 private:
  std::shared_ptr<const ConfigT> _config;
  IdT _idContainer;
};

}  // namespace tilvane::server
