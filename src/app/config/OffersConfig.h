// The personal offers bound with the build: per offer type, properties by cohort and groups of offers guarded by
// condition sets. The remote document (RemoteOffersConfig) takes precedence.
#pragma once
#include <string>
#include <vector>

#include "app/config/CohortEntity.h"
#include "app/config/LocalizedFields.h"
#include "app/config/MonetizationFormula.h"
#include "app/config/OfferConditions.h"
#include "app/config/OfferPlacementInfo.h"
#include "app/config/OfferType.h"
#include "app/config/PurchasablePackage.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Holds the built-in offers as a tree of plain records and checks them. OffersConfig has one
// branch per offer type; a branch lists properties by cohort beside offer groups, and a group
// carries its condition sets, titles and offers, down to the packages on sale. Each struct is
// paired with a record block that ties its members to JSON keys, so a new member needs a line
// there to be read. CheckRecord needs the values already filled in: it walks the branches through
// VisitOfferConfigsPerType and reports a bad entry by its path in the document.
struct LocalOfferPreconditions {
  int duration = 0;  // hours the offer stays active once activated
  int restTime = 0;  // hours after the last activation of this type before another
};

// Zero passes for both. The rest runs from the activation, not from the end of the offer: with
// duration 24 and restTime 72 the type can return 48 hours after the offer ran out, and with
// restTime 24 or less the rest is already over when the offer ends.
TILVANE_JSON_RECORD(LocalOfferPreconditions) {
  f("duration", r.duration, json::Check::NonNegative);
  f("restTime", r.restTime, json::Check::NonNegative);
}

struct LocalOfferProperties {
  CohortEntity cohort;
  MonetizationFormula formula;
  MonetizationFormula foreignFormula;
  LocalOfferPreconditions preconditions;
  // Written as a plain amount, 0.5 and not -0.5, since the record refuses negative numbers.
  float segmentDecrementOnRefuse = 0.0f;
  int numberOfRefusesToSwitchPrefab = 0;
  std::vector<std::string> popupPrefabs;
  std::vector<OfferPlacementInfo> placements;
  std::vector<OfferType> conditionResetOnOfferDeactivation;
  std::vector<OfferType> conditionResetOnNextActivation;
};

TILVANE_JSON_RECORD(LocalOfferProperties) {
  f("cohort", r.cohort);
  f("formula", r.formula);
  f("foreignFormula", r.foreignFormula);
  f("preconditions", r.preconditions);
  f("segmentDecrementOnRefuse", r.segmentDecrementOnRefuse, json::Check::NonNegative);
  f("numberOfRefusesToSwitchPrefab", r.numberOfRefusesToSwitchPrefab, json::Check::NonNegative);
  f("popupPrefabs", r.popupPrefabs);
  f("placements", r.placements);
  f("conditionResetOnOfferDeactivation", r.conditionResetOnOfferDeactivation);
  f("conditionResetOnNextActivation", r.conditionResetOnNextActivation);
}

struct LocalOfferTitleConfig {
  UIPlacement placement = UIPlacement::None;
  LocalizationEntry title;
};

TILVANE_JSON_RECORD(LocalOfferTitleConfig) {
  f("placement", r.placement);
  f("title", r.title);
}

// The wrapper adds one object level to the JSON: an offer's packages are read from
// commonConfig.packages, not from the offer itself.
struct CommonOfferConfig {
  PurchasablePackages packages;
};

TILVANE_JSON_RECORD(CommonOfferConfig) {
  f("packages", r.packages);
}

struct LocalOfferConfig {
  std::vector<LocalOfferTitleConfig> titles;
  CommonOfferConfig commonConfig;
};

TILVANE_JSON_RECORD(LocalOfferConfig) {
  f("titles", r.titles);
  f("commonConfig", r.commonConfig);
}

// Titles can be given here for the group and also inside each offer. Of the four lists and fields
// only offers is checked by CheckRecord in OffersConfig; an empty conditionSets or titles passes
// it.
struct LocalOfferGroupConfig {
  CohortEntity cohort;
  std::vector<OfferConditions> conditionSets;
  std::vector<LocalOfferConfig> offers;
  std::vector<LocalOfferTitleConfig> titles;
};

TILVANE_JSON_RECORD(LocalOfferGroupConfig) {
  f("cohort", r.cohort);
  f("conditionSets", r.conditionSets);
  f("offers", r.offers);
  f("titles", r.titles);
}

struct LocalOffersOfATypeConfig {
  std::vector<LocalOfferProperties> properties;
  std::vector<LocalOfferGroupConfig> offerGroups;
};

TILVANE_JSON_RECORD(LocalOffersOfATypeConfig) {
  f("properties", r.properties);
  f("offerGroups", r.offerGroups);
}

// Inherits properties and offerGroups, so the decorative offer goes through the same visits and
// checks as the other types and only adds its three texts.
struct LocalDecorativeOfferOfATypeConfig : LocalOffersOfATypeConfig {
  LocalizationEntry deccorativeDoubleOfferPreviewTitle;
  LocalizationEntry deccorativeDoubleOfferPreviewDescription;
  LocalizationEntry deccorativeDoubleOfferCardDescription;
};

// The base fields are visited first, on the same object, so in JSON they sit beside the three
// texts and not in a nested object. Without this call properties and offerGroups would not be read
// for this type.
TILVANE_JSON_RECORD(LocalDecorativeOfferOfATypeConfig) {
  VisitLocalOffersOfATypeConfig(f, r);
  f("deccorativeDoubleOfferPreviewTitle", r.deccorativeDoubleOfferPreviewTitle);
  f("deccorativeDoubleOfferPreviewDescription", r.deccorativeDoubleOfferPreviewDescription);
  f("deccorativeDoubleOfferCardDescription", r.deccorativeDoubleOfferCardDescription);
}

// Not used.
struct LocalDecorativeOffersOfATypeConfig {
  LocalizationEntry deccorativeDoubleOfferPreviewTitle;
  LocalizationEntry deccorativeDoubleOfferPreviewDescription;
  LocalizationEntry deccorativeDoubleOfferCardDescription;
};

TILVANE_JSON_RECORD(LocalDecorativeOffersOfATypeConfig) {
  f("deccorativeDoubleOfferPreviewTitle", r.deccorativeDoubleOfferPreviewTitle);
  f("deccorativeDoubleOfferPreviewDescription", r.deccorativeDoubleOfferPreviewDescription);
  f("deccorativeDoubleOfferCardDescription", r.deccorativeDoubleOfferCardDescription);
}

struct OffersConfig {
  LocalOffersOfATypeConfig starterOffer;
  LocalOffersOfATypeConfig specialOffer;
  LocalOffersOfATypeConfig doubleOffer;
  LocalDecorativeOfferOfATypeConfig decorativeDoubleOffer;
  LocalOffersOfATypeConfig extraMoveOffer;
  // Both strings start with a value in code and are also visited as fields below, so the document
  // can replace them.
  std::string collection = "offering";
  std::string key = "remote_offers";

  // Calls visitor(configuration, type) for each offer type in this order; a tool for authors.
  template <class Visitor>
  void VisitOfferConfigsPerType(Visitor&& visitor) const {
    // The order of these calls is a contract: CheckRecord pairs them by position with its list of
    // names. It is not the numeric order of OfferType, as DecorativeDoubleOffer (5) comes before
    // ExtraMove (4).
    visitor(static_cast<const LocalOffersOfATypeConfig&>(starterOffer), OfferType::Starter);
    visitor(static_cast<const LocalOffersOfATypeConfig&>(specialOffer), OfferType::Special);
    visitor(static_cast<const LocalOffersOfATypeConfig&>(doubleOffer), OfferType::Double);
    // The cast to the base gives the visitor one parameter type for every call; the three
    // decorative texts are out of its reach through that reference.
    visitor(static_cast<const LocalOffersOfATypeConfig&>(decorativeDoubleOffer), OfferType::DecorativeDoubleOffer);
    visitor(static_cast<const LocalOffersOfATypeConfig&>(extraMoveOffer), OfferType::ExtraMove);
  }

  // A group without offers, or a popup layout path that leaves the resources, stops the load with the field.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const OffersConfig& config) {
    // JSON names in the order of the visits, used only to build the error path. A type added to
    // VisitOfferConfigsPerType needs its name at the same position here, or the index runs past
    // the array or blames the wrong type.
    const char* names[] = {"starterOffer", "specialOffer", "doubleOffer", "decorativeDoubleOffer", "extraMoveOffer"};
    int typeIndex = 0;
    config.VisitOfferConfigsPerType([&](const LocalOffersOfATypeConfig& ofType, OfferType) {
      const std::string type = names[typeIndex++];
      // A type with no groups at all passes; only a group that exists must have offers. An empty
      // second group of the special offer is reported as specialOffer.offerGroups[1].offers.
      for (std::size_t g = 0; g < ofType.offerGroups.size(); ++g)
        if (ofType.offerGroups[g].offers.empty())
          reader.FailAt(type + ".offerGroups[" + std::to_string(g) + "].offers", "a group without offers");
      // Paths must be relative: empty ones, a leading slash or backslash, a colon and two dots in
      // a row anywhere are refused, so "../a", "C:a" and even "a..b" fail. The empty test comes
      // first because front() needs a character. The reported index is that of the properties
      // entry; the message quotes the path itself.
      for (std::size_t p = 0; p < ofType.properties.size(); ++p)
        for (const std::string& path : ofType.properties[p].popupPrefabs)
          if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find("..") != std::string::npos ||
              path.find(':') != std::string::npos)
            reader.FailAt(type + ".properties[" + std::to_string(p) + "].popupPrefabs",
                          "\"" + path + "\" is not a path inside the resources");
    });
  }
};

TILVANE_JSON_RECORD(OffersConfig) {
  f("starterOffer", r.starterOffer);
  f("specialOffer", r.specialOffer);
  f("doubleOffer", r.doubleOffer);
  f("decorativeDoubleOffer", r.decorativeDoubleOffer);
  f("extraMoveOffer", r.extraMoveOffer);
  f("collection", r.collection);
  f("key", r.key);
}

}  // namespace tilvane::app
