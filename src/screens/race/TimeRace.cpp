/*
 * Keeps the race's rules on top of values stored in DataMgr: the state, the start and end in
 * seconds, the levels passed and the number of stages reached. Begin sets the times, AddCrossLevel
 * moves through the stages, and the race ends either there or in RunOut.
 */
#include "screens/race/TimeRace.h"

#include "host/ZRReport.h"
#include "save/DataMgr.h"
#include "save/MyTimeUtils.h"

namespace Quarvel::TimeRace {
namespace {

std::int64_t NowSeconds() { return MyTimeUtils::Now() / 1000; }

}  // namespace

// Levels are running totals and must rise strictly: RaceDisplay divides by the difference between
// neighbours.
const std::array<Stage, kStageCount> kStages{{{5, 500, ZRReport::TZS_Pass1_To_5},
                                              {15, 1000, ZRReport::TZS_Pass6_To_15},
                                              {25, 1000, ZRReport::TZS_Pass16_To_25},
                                              {40, 2000, ZRReport::TZS_Pass26_To_40}}};

void Begin() {
  ZRReport::TZS_Start();
  DataMgr& data = *DataMgr::Instance;
  data.SetCrossState(CrossState::kRunning);
  data.SetBeginCrossTime(NowSeconds());
  // Computed from the stored start, which must therefore be set first.
  data.SetCrossTime(data.GetBeginCrossTime() + kSeconds);
}

// Subtracted in 64 bits and narrowed afterwards. Zero or negative once the time is up.
int SecondsLeft() { return static_cast<int>(DataMgr::Instance->GetCrossTime() - NowSeconds()); }

int SecondsElapsed() { return static_cast<int>(NowSeconds() - DataMgr::Instance->GetBeginCrossTime()); }

void RunOut() {
  // An offered or finished race keeps its state, so a late or repeated call changes nothing.
  if (DataMgr::Instance->GetCrossState() == CrossState::kRunning) DataMgr::Instance->SetCrossState(CrossState::kOver);
}

bool Completed() { return DataMgr::Instance->GetNowCrossAwardState() == kStageCount; }

Prize NextPrize() {
  // The number of stages reached is also the index of the next one: after two stages it is 2, the
  // third entry.
  const int stage = DataMgr::Instance->GetNowCrossAwardState();
  return {stage, stage == kStageCount - 1 && DataMgr::Instance->CanGetCrossChip()};
}

std::optional<Prize> AddCrossLevel() {
  DataMgr& data = *DataMgr::Instance;
  data.AddCrossLevel();
  if (data.GetCrossState() == CrossState::kRunning) data.SetNowCrossRealLevelNums();
  if (Completed()) return {};

  // Taken before the stage is stored, as NextPrize() would then name the following one. At the
  // fifth win it is stage 0, 5 levels are enough, and the stored number becomes 1.
  const Prize prize = NextPrize();
  if (data.GetNowCrossRealLevelNums() < kStages[prize.stage].levels) return {};
  data.SetNowCrossAwardState(prize.stage + 1);
  if (Completed()) data.SetCrossState(CrossState::kOver);
  if (prize.chip) data.AddNowCrossSkinChipNums();
  kStages[prize.stage].report();
  return prize;
}

}  // namespace Quarvel::TimeRace
