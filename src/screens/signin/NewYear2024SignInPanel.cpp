/*
 * Draws the day cards from a fixed award table and the save's count of sign-ins, and pays out the
 * skin of the current day. A claim unlocks the skin, records the sign-in and hands the skin to a
 * SignInGetPop. App::NewyearSignPanelCloseDO is called from Close here, or from the pop after a
 * claim, so it follows whichever window goes last.
 */
#include "screens/signin/NewYear2024SignInPanel.h"

#include "core/Core.h"
#include "screens/App.h"
#include "screens/signin/SignInGetPop.h"
#include "screens/skins/SkinCard.h"

namespace Quarvel {
namespace {

struct SignSkinAward {
  int id;
  SkinType type;
};

// Indexed by the number of days already signed in. An id counts only within its type: 11 is a
// person on the second day and a car on the third.
constexpr std::array<SignSkinAward, DataMgr::kSignInDays> allAward{{{10, SkinType::Car},
                                                                    {11, SkinType::Person},
                                                                    {11, SkinType::Car},
                                                                    {10, SkinType::Particle},
                                                                    {10, SkinType::Person},
                                                                    {12, SkinType::Car},
                                                                    {DataMgr::kNewYearScene, SkinType::Scene}}};

}  // namespace

void NewYear2024SignInPanel::Bind(Fields& fields) {
  fields("closeBtn", closeBtn);
  fields("getBtn", getBtn);
  fields("getText", getText);
  fields("days", m_days);
  UIExtend::Excute(fields, "getBtn", [this] { Get(); });
  UIExtend::Excute(fields, "closeBtn", [this] { Close(); });
}

void NewYear2024SignInPanel::OnFirstFrame() {
  DataMgr::Instance->thisTimeNewYearUse = true;
  // True means that today's skin can still be taken. Get tests it again.
  if (!DataMgr::Instance->NowDayGet()) {
    getText->text = "已领取";
    SetGrey(*getBtn, true);
  }
  ShowDays();
  DontDestroy::Instance->ToSeeTable();
}

void NewYear2024SignInPanel::ShowDays() const {
  // With two days signed in, cards 0 and 1 show "Geted", card 2 shows "CanGet" if today is still
  // open, and cards 3 to 6 show neither.
  const int getDay = DataMgr::Instance->newYearSignInNums();
  for (int day = 0; day < std::ssize(allAward); ++day) {
    const SkinCard& card = *m_days.at(day);
    card.GetNode().At("Geted").SetActive(day < getDay);
    card.GetNode().At("CanGet").SetActive(day == getDay && DataMgr::Instance->NowDayGet());
    card.Show(allAward[day].type, allAward[day].id);
  }
}

void NewYear2024SignInPanel::Get() {
  DataMgr& data = *DataMgr::Instance;
  if (!data.NowDayGet()) return ToastUtils::Tips("今日奖励已经获取");
  // Picked before the sign-in is recorded, while the count still points at today's entry. A count
  // of seven would make at() throw, so NowDayGet has to be false by then.
  const SignSkinAward award = allAward.at(data.newYearSignInNums());
  data.Unlock(award.type, award.id);
  data.SetNewYear2024SignIn();
  // What follows the sign-in waits for the pop to close.
  UIMgr::Current().Open<SignInGetPop>("SignInGetPop", UIType::Pop,
                                      [award](SignInGetPop& pop) { pop.SetGetSkinData(award.type, award.id); });
  GetNode().Destroy();
}

void NewYear2024SignInPanel::Close() {
  GetNode().Destroy();
  App::NewyearSignPanelCloseDO();
}

}  // namespace Quarvel
