// Team replies of any bytes: each reply record reads as a whole record or as none, never throws or crashes,
// and a record that was read writes back as text that reads again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/services/LogHelper.h"
#include "teams/network/TeamWireJson.h"

namespace {

using namespace tilvane;

template <class T>
void ReadBack(std::string_view text) {
  std::string problem;
  const auto record = teams::FromWireText<T>(text, &problem);
  if (!record) return;
  if (!teams::FromWireText<T>(teams::ToWireText(*record))) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    app::LogHelper::SetSink([](core::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadBack<teams::TeamDataResponse>(text);
  ReadBack<teams::TeamSearchResponeDTO>(text);
  ReadBack<teams::TeamMembersResponseDTO>(text);
  ReadBack<teams::RecommendTeamsReponseDTO>(text);
  ReadBack<teams::GetRandomTeamDTO>(text);
  ReadBack<teams::FetchTeamsTournamentDataResponseDTO>(text);
  (void)teams::ParseRfc3339(text);
  return 0;
}
