// A configuration record that cannot be read: "[ConfigAssets]: config/app/ShopPackages.json:
// ExtraMoveOffers[1].explosiveItemTypes[0]: 25 is not an ExplosionType".
#pragma once
#include <stdexcept>
#include <string>

namespace tilvane::app {

class ConfigLoadError : public std::runtime_error {
 public:
  ConfigLoadError(std::string source, std::string field, const std::string& problem)
      : std::runtime_error("[ConfigAssets]: " + source + ": " + (field.empty() ? "" : field + ": ") + problem),
        _source(std::move(source)),
        _field(std::move(field)) {}

  const std::string& Source() const { return _source; }
  // The field's path inside the file; empty for errors of the whole file.
  const std::string& Field() const { return _field; }

 private:
  std::string _source;
  std::string _field;
};

}  // namespace tilvane::app
