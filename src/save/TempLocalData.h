// What belongs to this device rather than to the player's progress: `TempLocalData::HasAuthUserInfo.Get()`.
#pragma once

#include "save/Prefs.h"

namespace Quarvel::TempLocalData {

/// 0 marks a new user.
inline constexpr Pref<int> LocalDataVersion{"LocalDataVersion"};
inline constexpr Pref<std::string> LocalOpenId{"LocalOpenId"};
inline constexpr Pref<std::string> AvatarUrl{"AvatarUrl"};
inline constexpr Pref<std::string> NickName{"NickName"};
/// The player has granted the profile, and been paid for it.
inline constexpr Pref<bool> HasAuthUserInfo{"HasAuthUserInfo"};
/// Times the rank button has offered the user-info dialog.
inline constexpr Pref<int> PopUserPrivacyCount{"PopUserPrivacyCount", 0, kAnyCount};
inline constexpr Pref<bool> HasSubcribeVersionUpdate{"HasSubcribeVersionUpdate"};
inline constexpr Pref<bool> HasPopSubcribeDialog{"HasPopSubcribeDialog"};
/// Milliseconds; gates the cross-promotion icon.
inline constexpr Pref<std::int64_t> UserRegistTime{"UserRegistTime"};

// These begin anew each day.

inline constexpr Pref<bool> HasTipRankWhenUnAuthDaily{"HasTipRankWhenUnAuthDaily"};
inline constexpr Pref<bool> HasFirstPopShare{"HasFirstPopShare"};
inline constexpr Pref<int> ReviveVideoConfigIndex{"ReviveVideoConfigIndex", 0, kAnyCount};

}  // namespace Quarvel::TempLocalData
