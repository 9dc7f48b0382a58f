// The holder of one configuration family's current record, registered with the hybrid configuration as a
// list in registration order. GeneralConfigContainer.h has the generic form every family uses.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "server/ConfigAsset.h"

namespace tilvane::server {

class ConfigContainer {
 public:
  virtual ~ConfigContainer() = default;

  virtual std::string GetConfigID() const = 0;
  // Null until a record is loaded.
  virtual std::shared_ptr<const BaseConfig> GetConfig() const = 0;
  // Takes the asset's record itself. A null asset or one of another type is logged; the record stays.
  virtual void FromConfigAsset(const ConfigAsset* asset) = 0;
  // Reads a new record from a document: false, logged with the id and the field, and the record kept, when
  // the text is empty, not JSON or of the wrong types. Fields the document lacks keep their defaults.
  virtual bool FromJson(std::string_view json) = 0;
  virtual std::string ToJson() const = 0;
  virtual const std::type_info& GetConfigType() const = 0;
  virtual const std::type_info& GetConfigAssetType() const = 0;
};

}  // namespace tilvane::server
