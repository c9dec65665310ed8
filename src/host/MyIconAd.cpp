/*
 * Shows other games' icons in turn. The list, the position in it and the picture cache are shared
 * by all icons through `Statics`, so an icon made later starts at once from a list already there.
 * Otherwise it waits for `arrived`, and `fetching` keeps several icons from asking at the same
 * time. Once `ShowAd` has set `_running`, `OnFrame` moves to the next entry whenever the
 * configured time is up.
 */
#include "host/MyIconAd.h"

#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "host/DontDestroy.h"
#include "host/MyHttp.h"
#include "host/OnlineSettings.h"

namespace Quarvel {
namespace {

constexpr int kSwings = 5;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeDegrees = 12;
constexpr float kWeakestSwing = 0.6f;
constexpr float kRestSeconds = 10;

void ReceiveList(bool success, const std::string& body) {
  MyIconAd::Shared& shared = MyIconAd::Statics();
  // Cleared for every outcome, so that after a failure the next icon can ask again.
  shared.fetching = false;
  if (!success) return;
  try {
    shared._sIconAdData = IconAdData::FromJson(body);
  } catch (const std::exception&) {
    // Parsing throws before the assignment, so an earlier list survives a malformed answer.
    Log::Error("===>解析iconAd广告参数失败!");
  }
  // An empty list must not raise `arrived`, because `ShowCurrentItem` would throw on it.
  if (!shared._sIconAdData.data.empty()) shared.arrived();
}

/// The request is the hub's, so the list is kept even when the icon that asked has gone with its scene.
void FetchList() {
  const std::string url = OnlineSettings::Address(
      "ICON_AD_URL", "/appadvert/list?posid=" + Http::Escape(OnlineSettings::Read("ICON_AD_PLACEMENT")));
  // The order matters: without an address the exchange is not reached, so `fetching` is not left
  // set with no answer to clear it.
  if (url.empty() || std::exchange(MyIconAd::Statics().fetching, true)) return;
  MyHttp::Instance->Get(url, *MyHttp::Instance, ReceiveList);
}

}  // namespace

MyIconAd::Shared& MyIconAd::Statics() { return PerRun<Shared>(); }

void MyIconAd::Bind(Fields& fields) {
  fields("m_image", m_image);
  fields("Btn_Close", m_closeButton);
  fields.Click("Btn_Close", [this] { GetNode().Destroy(); });
}

void MyIconAd::OnFirstFrame() {
  m_image->color = kWhite.WithAlpha(0);
  if (!Statics()._sIconAdData.data.empty()) return ShowAd();
  // Connected before the request goes out, so the arrival cannot be missed.
  Statics().arrived.Connect(*this, [this] { ShowAd(); });
  FetchList();
}

Routine MyIconAd::Shake() {
  for (;;) {
    for (int swing = 0; swing < kSwings; ++swing) {
      // Over the five swings this runs 1, 0.75, 0.5, 0.25, 0, so the last one brings the icon back
      // upright. The first turns it by 7.2 to 12 degrees, and each takes 0.1 s.
      const float fade = 1 - static_cast<float>(swing) / (kSwings - 1);
      const Vec3 angles = kForward * kShakeDegrees * fade * m_random.Float(kWeakestSwing, 1);
      co_await m_image->GetNode().RotateTo(swing % 2 == 0 ? angles : -angles, kShakeSeconds / kSwings);
    }
    co_await Seconds(kRestSeconds);
  }
}

void MyIconAd::ShowAd() {
  _running = true;
  ShowCurrentItem();
}

void MyIconAd::OnFrame() {
  if (!_running) return;
  _elapasedTime += Time::Delta(Clock::Real);
  if (_elapasedTime < DontDestroy::Instance->onlineConfig.iconAdRefrashTime) return;
  ++Statics()._curIndex;
  ShowCurrentItem();
}

void MyIconAd::ShowCurrentItem() {
  Shared& shared = Statics();
  _elapasedTime = 0;
  // Wraps round: with three entries, index 3 becomes 0.
  if (shared._curIndex >= shared._sIconAdData.data.size()) shared._curIndex = 0;
  const std::string link = shared._sIconAdData.data.at(shared._curIndex).GetIconLink();
  // An entry without a picture leaves the previous one up until the next change.
  if (link.empty()) return;
  if (const auto cached = shared._sAdTextureCache.find(link); cached != shared._sAdTextureCache.end()) {
    Log::Info("===>从缓存中取");
    return Apply(cached->second);
  }
  MyHttp::Instance->GetTexture2D(link, *this, [this, link](Ref<Sprite> picture) {
    // Cached before it is applied, so the picture is kept even if `Apply` turns it down.
    if (picture) Apply(Statics()._sAdTextureCache[link] = std::move(picture));
  });
}

// Does nothing once the image is gone or inactive. The close button is activated only here,
// together with a picture.
void MyIconAd::Apply(const Ref<Sprite>& picture) {
  if (!picture || !m_image || !m_image->GetNode().Active()) return;
  m_image->color = kWhite;
  m_image->sprite = picture;
  m_closeButton->SetActive(true);
}

}  // namespace Quarvel
