// Counters and flags of the rewards and the welfare dialogs: `MyWxPrefs::DailyVideoOrShareCount.Add(1)`.
#pragma once

#include "save/Prefs.h"
#include "save/SaveEvents.h"

namespace Quarvel::MyWxPrefs {

inline constexpr Pref<int> WatchAdSuccessCount{"WatchAdSuccessCount", 0, kAnyCount};
inline constexpr Pref<bool> HasClaimpedSubcribeReward{"HasClaimpedSubcribeReward"};
inline constexpr Pref<bool> HasClaimedInvite1{"HasClaimedInvite1"};
inline constexpr Pref<bool> HasClaimedInvite3{"HasClaimedInvite3"};
inline constexpr Pref<bool> HasClaimedInvite5{"HasClaimedInvite5"};

/// Videos watched towards the scene skin of that index.
inline constexpr Pref<int> Scene3VideoCount{"Scene3VideoCount", 0, kAnyCount};
inline constexpr Pref<int> Scene4VideoCount{"Scene4VideoCount", 0, kAnyCount};
inline constexpr Pref<int> Scene5VideoCount{"Scene5VideoCount", 0, kAnyCount};
inline constexpr Pref<int> Scene7VideoCount{"Scene7VideoCount", 0, kAnyCount};

// These begin anew each day.

inline constexpr Pref<int> DailyVideoOrShareCount{"DailyVideoOrShareCount", 0, kAnyCount};
/// The game circle's reward.
inline constexpr Pref<bool> HasClaimedYXQ{"HasClaimedYXQ"};

/// Every write refreshes the welfare red points.
struct DailySharedPref {
  Pref<bool> pref{"HasDailyShared"};

  bool Get() const { return pref.Get(); }
  void Set(bool shared) const {
    pref.Set(shared);
    SaveEvents::Instance().dailySharedSet();
  }
};
inline constexpr DailySharedPref HasDailyShared;

}  // namespace Quarvel::MyWxPrefs
