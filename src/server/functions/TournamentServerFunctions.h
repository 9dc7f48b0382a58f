// The server function "createtournamentwhenhasvacancy": the payload describes the tournament an event
// wants (its id is a prefix such as "LQ_12_2_"); the reply payload is the id of a running tournament of that
// prefix with room for one more player, else of a new one made from the description. The caller joins it
// itself. The description is outside input: its id, title, sizes, category and times are checked, and a
// payload that does not pass is refused as a bad request.
#pragma once

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server {

class TournamentServerFunctions {
 public:
  static constexpr const char* CreateTournamentWhenHasVacancy = "createtournamentwhenhasvacancy";
  static void Install(backend::EmbeddedBackend& backend);
};

}  // namespace tilvane::server
