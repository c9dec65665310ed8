/*
 * Covers the small helpers that other game code builds on: event listeners, promises, delayed
 * actions, the tap guard and a few screen and province lookups. In the first three tests the
 * callbacks append letters to `notes`, so one string records both which of them ran and in what
 * order. Some checks empty the string as they read it, others let it grow.
 */
#include "core/LaterDestroy.h"
#include "core/Promise.h"
#include "support/BareGameTest.h"

namespace Quarvel {
namespace {

class UtilitiesTest : public GameTest {
 protected:
  void SetUp() override { StartEmpty(); }

  // The action keeps a pointer to the fixture, so it must not run after the test has ended.
  Action Note(char letter) {
    return [this, letter] { notes += letter; };
  }

  std::string notes;
};

/// Notes its letter when it rings, and the capital when it knocks.
class Door : public Object {
 public:
  Door(std::string& notes, char letter) : m_notes(notes), m_letter(letter) {}

  void Ring() { m_notes += m_letter; }
  void Knock() { m_notes += static_cast<char>(std::toupper(m_letter)); }

 private:
  // Refers to the fixture's string, which has to outlive the door.
  std::string& m_notes;
  char m_letter;
};

TEST_F(UtilitiesTest, AnOwnerRemovesExactlyTheOperationItNamesAndTakesAllWithItWhenItGoes) {
  EventMgr& bus = EventMgr::Instance();
  Door front(notes, 'a');
  // Held in an optional so that the test can destroy this owner while the bus still has its
  // listener.
  std::optional<Door> doomed(std::in_place, notes, 'b');
  bus.Excute("event");
  bus.AddListener("event", front, &Door::Ring);
  bus.AddListener("event", front, &Door::Knock);
  bus.AddListener("event", *doomed, &Door::Knock);
  bus.AddListener("event", front, Note('c'));
  bus.AddListener("event", front, &Door::Ring);
  bus.Excute("event");
  EXPECT_EQ(std::exchange(notes, {}), "aABca");

  // Of front's two Ring entries the later one goes: "aABca" becomes "aABc", not "ABca".
  bus.RemoveListener("event", front, &Door::Ring);
  // This door never registered Ring, so nothing is removed, neither its own Knock nor front's
  // Ring.
  bus.RemoveListener("event", *doomed, &Door::Ring);
  bus.Excute("event");
  EXPECT_EQ(std::exchange(notes, {}), "aABc") << "the later ring goes, and the other door's knock stays";

  bus.RemoveListener("event", front, &Door::Knock);
  bus.RemoveListener("event", front, &Door::Knock);
  doomed.reset();
  bus.Excute("event");
  EXPECT_EQ(std::exchange(notes, {}), "ac");

  bus.RemoveListener("event", front, &Door::Ring);
  bus.Excute("event");
  EXPECT_EQ(std::exchange(notes, {}), "c") << "a callback is no operation, and stays while its owner does";
}

TEST_F(UtilitiesTest, PromisesRunOnceTogetherOrInTurn) {
  Action finishSlow;
  const auto slow = [&] { return Promise([&](Action done) { notes += 's', finishSlow = std::move(done); }); };
  const auto quick = [&] { return Promise([&](const Action& done) { notes += 'q', done(); }); };

  Promise::All({slow(), quick()}, Note('A'));
  EXPECT_EQ(notes, "sq");
  std::exchange(finishSlow, {})();
  // The quick promise is already built here, but its letter is missing from "sqAs": a promise
  // starts its work when it is executed, and in a sequence that is after the one before it has
  // finished.
  Promise::Sequence({slow(), quick()}, Note('S'));
  EXPECT_EQ(notes, "sqAs");
  std::exchange(finishSlow, {})();
  const Promise used = quick();
  Promise::All({used}, Note('A'));
  EXPECT_EQ(notes, "sqAsqSqA");

  // Running it through All has used it up, so a second run throws.
  EXPECT_THROW(used.Execute({}), std::invalid_argument);
  EXPECT_THROW(Promise::All({}, Note('x')), std::invalid_argument);
  EXPECT_THROW(Promise::Sequence({}, Note('x')), std::invalid_argument);
}

TEST_F(UtilitiesTest, DelaysAndTheTapGuardIgnoreAPauseButAnEffectWaitsForIt) {
  const Handle<LaterDestroy> effect = World::Instance().Scene().AddChild("Effect").Add<LaterDestroy>();
  PQDC guard = PQDC::Default();
  Time::SetScale(0);
  effect->SetLaterTime(0.1f, Note('x'));
  MyBehaviourExt::RepeatRun(*effect, 0.6f, Note('r'));
  MyBehaviourExt::DelayRun(*effect, 0.5f, Note('d'));
  MyBehaviourExt::DelayOneFrameRun(*effect, Note('f'));
  EXPECT_FALSE(guard.PreventQuickTwiceClick());
  Wait(0.75);
  EXPECT_TRUE(guard.PreventQuickTwiceClick());
  // The repeat rings at once and again at 0.6 seconds, with the one-frame delay and the 0.5 second
  // delay between them. The effect's 0.1 seconds have not begun to pass, as the scale is 0.
  EXPECT_EQ(notes, "rfdr");

  Time::SetScale(1);
  Wait(0.2);
  // The refused tap does not restart the guard's wait: 0.95 seconds after the accepted tap is
  // enough, though only 0.2 have passed since the refused one.
  EXPECT_FALSE(guard.PreventQuickTwiceClick());
  Wait(1);
  EXPECT_FALSE(effect);
  // The repeat was due again at 1.2 seconds, but its owner was destroyed before that, so no
  // further 'r' follows.
  EXPECT_EQ(notes, "rfdrx");
}

TEST_F(UtilitiesTest, ScreenShapesBoxesAndProvinces) {
  const std::tuple<glm::ivec2, bool, bool> kShapes[] = {
      {{1080, 2340}, true, false}, {{1536, 2048}, false, true}, {{1080, 1920}, false, false}};
  for (const auto& [size, notched, tablet] : kShapes) {
    Drive().Resize(size);
    EXPECT_EQ(MyUtils::IsLiuhaiping(), notched) << size.y;
    EXPECT_EQ(MyUtils::IsPad(), tablet) << size.y;
  }
  WriteAsset("Box.xml", R"(<node anchor="top-left" pivot="top-left" at="180 -160" size="360 320"/>)");
  // Measured on the loop's last shape, where the canvas is 720 by 1280: 180/720, 160/1280 from the
  // top, 360/720 and 320/1280.
  EXPECT_EQ(MyUtils::GetScreenBox(Drive().Open("Box")), Vec4(0.25, 0.125, 0.5, 0.25));

  // Empty, unknown and unlisted names fall back to "省". The last entry keeps three characters, so
  // cutting names to two would not do.
  const std::pair<const char*, const char*> kProvinces[] = {
      {"", "省"}, {"京", "省"}, {"未知地区", "省"}, {"上海", "上海"}, {"广东省", "广东"}, {"黑龙江省", "黑龙江"}};
  for (const auto& [name, brief] : kProvinces) EXPECT_EQ(MyUtils::GetSimpleProvinceName(name), brief) << name;
}

}  // namespace
}  // namespace Quarvel
