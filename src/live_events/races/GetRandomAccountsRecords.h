// The wire records of the remote procedure "get random accounts": the payload asks for `num` accounts, the
// reply lists them under `users` beside the status envelope. Names and addresses are other players' text:
// kept and shown as plain text, an address is never fetched from here.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilvane::live_events {

inline constexpr const char* GetRandomAccountsRpc = "get random accounts";

struct GetRandomAccountsPayloadDTO {
  int num = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("num", self.num);
  }
};

// {"num": n}: the request sender writes the payload with this.
std::string ToWireText(const GetRandomAccountsPayloadDTO& payload);

struct NakamaUser {
  std::string avatarUrl;
  std::string displayName;  // may be empty: the guest name is shown then
};

struct GetRandomAccountsResponseDTO {
  std::vector<NakamaUser> users;
};

enum class GetRandomAccountsErrorResponse { None = 0, GeneralError = 1 };

// The reply's payload read defensively: none when it is not a JSON object or has no `users` list. An entry
// that is not an object is skipped; a missing or non-text field reads as empty.
std::optional<GetRandomAccountsResponseDTO> ParseGetRandomAccountsResponse(std::string_view payload);
// An envelope's failure code as the error value it names; GeneralError for any code that is not a defined
// value's whole number ("0" is None: no reply came).
GetRandomAccountsErrorResponse ParseGetRandomAccountsError(std::string_view code);

}  // namespace tilvane::live_events
