// The game server's protocol: where each edition finds its endpoints, and the records that requests carry.
#pragma once

#include <string>
#include <string_view>

#include "host/QVPlatform.h"

namespace Quarvel {

/// The names of the endpoints below `BaseServerUrl`.
struct EndpointNames {
  std::string_view m_LoginPath;
  std::string_view m_PassPath;
  std::string_view m_UploadPath;
  std::string_view m_RankPath;
  std::string_view m_RankHistoryPath;
  std::string_view m_RankAwardPath;
  std::string_view m_UserPath;
  std::string_view m_SharePath;
  std::string_view m_FriendsPath;
  std::string_view m_registTime;
};

struct Endpoints : EndpointNames {
  /// The result codes of a success.
  static constexpr int kSuccess = 100;
  static constexpr int miniGameSuccess = 200;

  /// Throws for an edition without a server.
  static Endpoints Of(QVPlatform edition);

  // Whole addresses, each empty while its service is not set.

  std::string BaseServerUrl;
  /// The remote configuration's file.
  std::string m_OnlineParamPath;
  std::string m_dyAdCheckUrl;
  std::string m_afterDyAdUserBahaviorUrl;
};

struct LoginReq {
  std::string code;
  std::string openid;
  std::string platform;

  std::string ToJson() const;
};

struct UploadGameDataReq {
  int dataVersion = 0;
  std::string gameData;  ///< The JSON of a ServerData.
  std::string openid;
  int score = 0;
  int extraCode = 0;
  int totalMedalNum = 0;
  std::string platform;

  std::string ToJson() const;
};

}  // namespace Quarvel
