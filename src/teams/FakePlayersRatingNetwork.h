// The offline players' rating, bound under IPlayersRatingNetwork: a fixed list of seven players, at once,
// never failing.
#pragma once
#include "teams/IPlayersRatingNetwork.h"

namespace tilvane::teams {

class FakePlayersRatingNetwork final : public IPlayersRatingNetwork {
 public:
  void GetPlayersRating(std::function<void(std::vector<PlayerRatingInfo>)> onSuccess,
                        std::function<void()>) override {
    struct Row {
      const char* name;
      int level;
      int totalCup;
    };
    std::vector<PlayerRatingInfo> rating;
    for (const Row row : {Row{"wadaw", 1, 10}, Row{"wadaw", 3, 10}, Row{"wadaw", 0, 10}, Row{"wa231daw", 5, 10},
                          Row{"1wadaw", 2, 34}, Row{"wadaw324", 4, 1252}, Row{"214wadaw", 2, 13250}}) {
      PlayerRatingInfo info;
      info.PlayerInfo.Name = row.name;
      info.PlayerInfo.Level = row.level;
      info.TotalCup = row.totalCup;
      rating.push_back(std::move(info));
    }
    if (onSuccess) onSuccess(std::move(rating));
  }
};

}  // namespace tilvane::teams
