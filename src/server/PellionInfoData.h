// The records of the makers' config service (APIService, PellionPaths): its info reply, its list of the
// game's server addresses and the meta block of its replies. No flow of the game asks the service; the live
// configuration comes from backend storage. Read with the record serializer: absent fields keep their
// defaults.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "server/PellionInfoConfig.h"

namespace tilvane::server {

struct PellionInfoLinks {
  std::string market;
  std::string telegram;
  std::string instagram;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("market", self.market);
    field("telegram", self.telegram);
    field("instagram", self.instagram);
  }
};

// The reply of PellionPaths::PellionInfoURL.
struct PellionInfoData {
  std::int32_t serverTimeUtc = 0;
  std::string status;
  std::string cohort;
  std::string test;
  std::string debug;
  PellionInfoLinks links;
  PellionInfoConfig config;
  PellionCohortConfig cohortConfig;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("serverTimeUtc", self.serverTimeUtc);
    field("status", self.status);
    field("cohort", self.cohort);
    field("test", self.test);
    field("debug", self.debug);
    field("links", self.links);
    field("config", self.config);
    field("cohortConfig", self.cohortConfig);
  }
};

struct ServerAddress {
  std::string gameId;
  std::string name;
  std::string url;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("gameId", self.gameId);
    field("name", self.name);
    field("url", self.url);
  }
};

// The reply of PellionPaths::PellionServerAddressURL.
struct ServerAddressResponse {
  std::vector<ServerAddress> serverAddresses;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("serverAddresses", self.serverAddresses);
  }
};

struct ApiResponseMeta {
  std::string type;
  std::string message;
  std::string code;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("type", self.type);
    field("message", self.message);
    field("code", self.code);
  }
};

}  // namespace tilvane::server
