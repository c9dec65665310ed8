/*
 * Starts the game from nothing and follows it through the loading screen into the main scene, with
 * a working host, without a login and with broken tables. Most tests either stop at the loading
 * scene to watch it or go straight to the main scene and check what start-up has set up there.
 * Saved values and replaced assets have to be in place before the start, since that is when they
 * are read. The last tests cover what should outlive a scene change or a restart, such as sound
 * switches and music.
 */
#include "core/ResCache.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Sun.h"
#include "support/BareGameTest.h"

namespace Quarvel {
namespace {

using testing::ElementsAre;

class StartUpTest : public BareGameTest {
 protected:
  static AudioSource& Player(std::string_view name) { return NodeAt(name).Require<AudioSource>(); }
};

TEST_F(StartUpTest, TheBarOnlyRisesAndTheMainSceneFollowsTheSplash) {
  Start();
  WaitForScene("Loading");
  // The bar goes away with its scene, so every later use asks the handle first.
  const Handle<Slider> bar = NodeAt("Bar").Require<Slider>();
  std::vector<float> values;
  const double splash = WaitUntil([&] {
    if (bar) values.push_back(bar->Value());
    return Scene() == "Main";
  });

  EXPECT_NEAR(splash, 2.6, 0.1);
  EXPECT_TRUE(std::ranges::is_sorted(values));
  EXPECT_NEAR(values.at(58), 0.5, 0.11);
  // The last value seen is short of 1, because the scene changes before the bar is full.
  EXPECT_NEAR(values.back(), 0.98, 0.002);
  for (const char* call : {"BeginShowBanner", "BeginShowResumeSplash"}) EXPECT_EQ(HostCalls(call).size(), 1u) << call;
  EXPECT_TRUE(ManualCache::Instance->SyncGetMat("Car1_6"));
  // Materials of the car set are ready on arrival, whereas the queued resources get a moment more
  // to load.
  Wait(0.1);
  EXPECT_TRUE(ResMgr::Load("Queued"));
}

TEST_F(StartUpTest, TheCarsExhaustStaysInViewWhileTheBarFills) {
  Start();
  WaitForScene("Loading");
  const Handle<Node> puffs = NodeAt("Puffs");
  const Rect screen{Vec2{0}, Canvas::FromScreen(ScreenSize())};
  // The area starts as a point at the centre of the screen, which cannot itself break the check,
  // and grows with every puff.
  Rect covered{screen.Center(), screen.Center()};
  int seen = 0;
  WaitUntil([&] {
    if (!puffs) return true;
    for (const Node* puff : puffs->Children()) {
      const Rect area = puff->WorldRect();
      covered = {glm::min(covered.min, area.min), glm::max(covered.max, area.max)};
      // This counts sightings, one per puff and frame, and shows that there was something to
      // check.
      ++seen;
    }
    return Scene() == "Main";
  });
  EXPECT_GT(seen, 100);
  EXPECT_TRUE(screen.Contains(covered.min) && screen.Contains(covered.max))
      << "the puffs spread from " << covered.min.x << " to " << covered.max.x << " across";
}

TEST_F(StartUpTest, WithoutALoginTheLoadingScreenStaysAndCanAskAgain) {
  // Without a host no login arrives, and this must be set before the start.
  withHost = false;
  Start();
  Wait(5);
  // Five seconds let the number of puffs settle, so that a count 15 seconds later shows whether
  // old ones are removed.
  const int nodes = World::NodeCount();
  Wait(15);
  EXPECT_EQ(Scene(), "Loading");
  EXPECT_NEAR(World::NodeCount(), nodes, 1) << "the puffs must not pile up";

  Press("ageBtn");
  // While the age notice is open, the button that asks again cannot be pressed.
  EXPECT_FALSE(CanPress("reloginSdkBtn"));
  Press("CloseBtn");
  Press("reloginSdkBtn");
  EXPECT_EQ(HostCalls("ReLoginSDK").size(), 1u);
  FromHost("LoginSDKSuccess");
  // The time of the splash has long run out, so only the login was still awaited.
  EXPECT_LT(WaitForScene("Main"), 0.1);
}

TEST_F(StartUpTest, WhatIsMissingOrMalformedIsNamedAndHoldsNothingUp) {
  SetPref("SceneIndexSign", 1);
  // The faults differ: one path leads to no file, one file closes the wrong tag, and two others
  // break off early. Each must be named in exactly one error, and the main scene must still come.
  WriteAsset("tables/preload.xml", R"(<data><a name="A" path="things/Gone"/><b name="B" path="things/Bad"/></data>)");
  WriteAsset("things/Bad.xml", "<node></nod>");
  WriteAsset("tables/queue.xml", "<data><res");
  WriteAsset("things/Set1.xml", "<node");
  StartInMainScene();
  for (const char* name : {"things/Gone", "things/Bad", "tables/queue", "things/Set1"}) {
    EXPECT_EQ(log.TakeErrors(name), 1) << name;
  }
  EXPECT_EQ(log.TakeErrors("Ice"), 10);
}

TEST_F(StartUpTest, AnEmptyPreloadListStillEndsTheSplash) {
  // With nothing to load, progress cannot depend on finished loads, and the scene must still
  // follow in time.
  WriteAsset("tables/preload.xml", "<data/>");
  Start();
  EXPECT_LT(WaitForScene("Main"), 3);
}

TEST_F(StartUpTest, TheWarmUpFollowsTheLevelAndTheSkins) {
  StartInMainScene();
  EXPECT_EQ(ResCache::WarmUpNames().front(), "WinPanel");
  EXPECT_EQ(ResCache::WarmUpNames().size(), 8u);
  Data().SetLevel(2);
  // Skins count from 0 and their packs from 1, so skin 3 asks for PackEffect4.
  Data().SelectSkin(SkinType::Particle, 3);
  EXPECT_THAT(ResCache::WarmUpNames(),
              ElementsAre("NewYear2024SignInPanel", "SignInGetPop", "PackPerson1", "PackEffect4", "PackObstacle1",
                          "PackObstacle2", "PackObstacle3", "PackParkSpace"));
}

TEST_F(StartUpTest, SoundAndVibrationFollowTheirSavedSwitches) {
  // The switch value doubles as the expected result: two plays give 2 * 1 with sound on and 2 * 0
  // with it off.
  for (const int on : {1, 0}) {
    SetPref("SoundSign", on);
    SetPref("VibrateSign", on);
    sounds.clear();
    Restart();
    int vibrations = 0;
    MyPlatformUtils::Statics().vibrated.Connect(owner, [&] { ++vibrations; });
    SoundMgr::Instance->PlayWin();
    SoundMgr::Instance->PlayWin();
    SoundMgr::Instance->Vibrate();
    Drive().Frames(2);

    // With sound off the music still runs, only at volume 0.
    EXPECT_TRUE(Player("m_MusicPlayer").Playing());
    EXPECT_EQ(Player("m_MusicPlayer").Volume(), on);
    EXPECT_EQ(TimesPlayed("fx_Win"), 2 * on);
    EXPECT_EQ(vibrations, on);
    EXPECT_EQ(Pref("VibrateSign"), on);
  }
}

TEST_F(StartUpTest, ASirenStoppedWhileItLoadsStaysSilent) {
  StartInMainScene();
  SoundMgr::Instance->PlayAmbulance();
  SoundMgr::Instance->StopAmbulance();
  // These frames let the load finish. Its end must not start a siren that was stopped in the
  // meantime.
  Drive().Frames(2);
  EXPECT_EQ(TimesPlayed("fx_Ambulance"), 0);
  // Now the sound is loaded, so it plays within the call.
  SoundMgr::Instance->PlayAmbulance();
  EXPECT_TRUE(Player("m_LoopSoundPlayer").Playing());
}

TEST_F(StartUpTest, ASceneChangeReplacesTheRootAndKeepsTheHubAndTheMusic) {
  StartInMainScene();
  const Handle<SceneRoot> first = SceneRoot::Current();
  EXPECT_TRUE(Sun::First()->shadows);
  MyPlatformUtils::Statics().sNeedShadow = false;
  MyPlatformUtils::Statics().sNeedAA = true;
  int arrivals = 0;
  // This adds 1 only if the old root is already gone and the main scene is current, so a callback
  // that came too early would leave the count at 0.
  SceneMgr::Instance->ToMainScene([&] { arrivals += !first && SceneRoot::Is(SceneId::Main); });
  Wait(0.2);

  EXPECT_EQ(arrivals, 1);
  // Shadows and smoothing were switched before the change, and the new scene must take up both.
  EXPECT_FALSE(Sun::First()->shadows);
  EXPECT_TRUE(Camera::Main()->GetNode().Get<Fxaa>());
  EXPECT_TRUE(Player("m_MusicPlayer").Playing());
  // One play in all shows that the music ran on and was not started again.
  EXPECT_EQ(TimesPlayed("fx_bgm"), 1);
}

}  // namespace
}  // namespace Quarvel
