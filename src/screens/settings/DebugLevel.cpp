/*
 * Lets a tester pick a level on a slider and refresh the home panel at it, and shift the stored
 * count of watched videos by one either way. The slider holds the only record of the choice; the
 * label and the jump read it through the same truncation, so they agree.
 */
#include "screens/settings/DebugLevel.h"

#include "core/Core.h"
#include "save/MyWxPrefs.h"
#include "screens/level/HomePanel.h"
#include "screens/settings/SettingPanel.h"

namespace Quarvel {

void DebugLevel::Bind(Fields& fields) {
  fields("m_Slider", m_Slider);
  fields("m_lbLevel", m_lbLevel);
  fields("m_lbExtraText", m_lbExtraText);
  fields.Handler("m_Slider", &Slider::onChange, [this](float) { Slider_Change(); });
  UIExtend::Excute(fields, "Btn_Jump", [this] { Btn_Jump(); });
  UIExtend::Excute(fields, "Btn_IncreaseWatchVideoCount", [this] { CountVideos(1); });
  UIExtend::Excute(fields, "Btn_DeIncreaseWatchVideoCount", [this] { CountVideos(-1); });
}

void DebugLevel::OnCreate() {
  m_Slider->SetRange(1, kVirtualLevel);
  m_Slider->SetValue(1);
  // Fills the label even if setting the value raised no change event.
  Slider_Change();
  GetNode().SetActive(DontDestroy::sDebug() || DontDestroy::Instance->IsGM());
}

int DebugLevel::ChosenLevel() const { return static_cast<int>(m_Slider->Value()); }

void DebugLevel::Slider_Change() const { m_lbLevel->text = std::to_string(ChosenLevel()); }

void DebugLevel::Btn_Jump() const {
  // Read before the settings close, because the slider belongs to a node beneath them; what
  // follows the close uses only globals and this copy.
  const int level = ChosenLevel();
  if (auto* settings = GetNode().GetAbove<SettingPanel>()) settings->Close();
  DataMgr::Instance->SetLevel(level);
  HomePanel::Instance->RefreshLevel(true, true);
}

void DebugLevel::CountVideos(int change) const {
  const int count = MyWxPrefs::WatchAdSuccessCount.Get() + change;
  // Tested before anything is written: taking one from 0 gives -1, which leaves the stored count
  // and the text as they were.
  if (count < 0) return ToastUtils::Tips("总次数已为0!");
  MyWxPrefs::WatchAdSuccessCount.Set(count);
  m_lbExtraText->text = fmt::format("观看视频总次数:{}", count);
}

}  // namespace Quarvel
