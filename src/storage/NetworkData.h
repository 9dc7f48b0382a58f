// Cached server configuration, the player's cohort and the update prompt's information. Local only:
// every setter saves to the device and never to the server.
#pragma once
#include <any>
#include <optional>
#include <string>
#include <utility>

#include "storage/DatabaseModel.h"
#include "storage/NetworkDataModel.h"
#include "storage/RecordText.h"

namespace tilvane::storage {

class NetworkData final : public DatabaseModel<NetworkDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  // The live general configuration and the level cohort configuration are records of the server layer,
  // given here as the type argument. The getter parses the stored text once per run and keeps the
  // record (null when there is none or the text cannot be read); the setter stores the record's text
  // (none stores an empty text) and keeps the record. Callers include "storage/RecordJson.h".
  template <class TConfig>
  const TConfig* BackendGeneralConfigData() {
    return Cached<TConfig>(_backendGeneralConfig, DataModel.backendGeneralConfigData);
  }
  template <class TConfig>
  void SetBackendGeneralConfigData(std::optional<TConfig> config) {
    Store(_backendGeneralConfig, DataModel.backendGeneralConfigData, std::move(config));
  }
  template <class TConfig>
  const TConfig* BackendCohortConfigData() {
    return Cached<TConfig>(_backendCohortConfig, DataModel.backendCohortConfigData);
  }
  template <class TConfig>
  void SetBackendCohortConfigData(std::optional<TConfig> config) {
    Store(_backendCohortConfig, DataModel.backendCohortConfigData, std::move(config));
  }

  const std::string& Cohort() const { return DataModel.Cohort; }
  void SetCohort(std::string value) { SetLocal(DataModel.Cohort, std::move(value)); }
  const std::string& DevCohort() const { return DataModel.devCohort; }
  void SetDevCohort(std::string value) { SetLocal(DataModel.devCohort, std::move(value)); }
  UpdateData& GetUpdateData() { return DataModel.updateData; }
  void SetUpdateData(UpdateData value) { SetLocal(DataModel.updateData, std::move(value)); }
  int LastInstalledVersionCode() const { return DataModel.lastInstalledVersionCode; }
  void SetLastInstalledVersionCode(int value) { SetLocal(DataModel.lastInstalledVersionCode, value); }
  const std::string& RandomDeepLinkNumber() const { return DataModel.randomDeepLinkNumber; }
  void SetRandomDeepLinkNumber(std::string value) { SetLocal(DataModel.randomDeepLinkNumber, std::move(value)); }
  bool IsCohortSyncWithServer() const { return DataModel.isCohortSyncWithServer; }
  void SetIsCohortSyncWithServer(bool value) { SetLocal(DataModel.isCohortSyncWithServer, value); }
  bool IsServerCohortReceived() const { return DataModel.isServerCohortReceived; }
  void SetIsServerCohortReceived(bool value) { SetLocal(DataModel.isServerCohortReceived, value); }
  const std::string& SibAppOpenedUrlSku() const { return DataModel.sibAppOpenedUrlSku; }
  void SetSibAppOpenedUrlSku(std::string value) { SetLocal(DataModel.sibAppOpenedUrlSku, std::move(value)); }

 private:
  template <class TField, class TValue>
  void SetLocal(TField& field, TValue&& value) {
    field = std::forward<TValue>(value);
    SaveJsonObject(true);
  }

  template <class TConfig>
  static const TConfig* Cached(std::any& cache, const std::string& text) {
    // The server layer stores the record and another layer may read the same text as its own record
    // type: a kept record of another type is read again from the stored text.
    if (!cache.has_value() || cache.type() != typeid(std::optional<TConfig>)) {
      std::optional<TConfig> parsed;
      if (!text.empty()) parsed = FromJsonText<TConfig>(text);
      cache = std::move(parsed);
    }
    const auto* kept = std::any_cast<std::optional<TConfig>>(&cache);
    return kept != nullptr && kept->has_value() ? &**kept : nullptr;
  }

  template <class TConfig>
  void Store(std::any& cache, std::string& text, std::optional<TConfig> config) {
    text = config ? ToJsonText(*config) : std::string();
    cache = std::move(config);
    SaveJsonObject(true);
  }

  std::any _backendGeneralConfig;
  std::any _backendCohortConfig;
};

}  // namespace tilvane::storage
