/*
 * Plays the game in fixed steps of 1/60 s, so that game time depends on the calls made and not on
 * how fast the machine is. Gestures, messages and scene changes hand their input to the engine and
 * then go through Frames, where time moves on. Frames either steps the runtime alone or, while a
 * recorder is set, has DrawnFrame step, draw and measure. Public calls build on one another, and
 * Noted counts their depth so that the transcript hears only the outer one.
 */
#include "drive/Driver.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

namespace Quarvel {
namespace {

Game::Options OnVirtualClock(Game::Options options, std::int64_t startMs,
                             const std::shared_ptr<const std::int64_t>& shift) {
  // The clock holds a share of the shift and reads it at each call, so a later ShiftClock shows at
  // once. A start of 1000, a shift of 500 and 2.5 seconds give 4000.
  options.localClock = [startMs, shift](double seconds) { return startMs + *shift + std::llround(seconds * 1000); };
  return options;
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

template <class T>
T Median(std::vector<Driver::Measures>& frames, T Driver::Measures::*measure) {
  // With an even count this is the upper of the middle two: 10, 20, 30, 40 gives 30. The frames
  // must not be empty, and they are left in another order.
  const auto middle = frames.begin() + std::ssize(frames) / 2;
  std::ranges::nth_element(frames, middle, {}, measure);
  return (*middle).*measure;
}

}  // namespace

/// Passes the line of an outermost call to the transcript, if there is one.
class Driver::Noted {
 public:
  Noted(Driver& driver, const std::function<std::string()>& line) : m_driver(driver) {
    // The line is a function so that it is built only when it will be heard. Drag relies on this:
    // called from Tap, it never reaches the throw in its own line.
    if (m_driver.m_depth++ == 0 && m_driver.transcript) m_driver.transcript(line());
  }
  ~Noted() { --m_driver.m_depth; }
  Noted(const Noted&) = delete;
  Noted& operator=(const Noted&) = delete;

 private:
  Driver& m_driver;
};

// The context comes first, so it is made before the renderer and outlives it.
struct Driver::Display {
  GlContext context;
  Renderer renderer;
};

Driver::Driver(Game::Options options, std::int64_t localMs)
    : m_game(OnVirtualClock(std::move(options), localMs, m_clockShift)) {
  Frames(1);
}

// Defined here because the unique_ptr needs the full Display type to delete it.
Driver::~Driver() = default;

void Driver::Frames(std::int64_t count) {
  // The line is built at once, before the loop counts `count` down: 30 frames are noted as "wait
  // 0.5".
  const Noted noted(*this, [&] { return fmt::format("wait {}", static_cast<double>(count) / kFramesPerSecond); });
  while (count-- > 0) {
    if (m_record) {
      m_record->push_back(DrawnFrame(m_recordWhole));
    } else {
      m_game.runtime.Frame(1.0 / kFramesPerSecond);
    }
  }
}

void Driver::Wait(double seconds) {
  const Noted noted(*this, [&] { return fmt::format("wait {}", seconds); });
  // Rounds to the nearest frame, but any time above zero runs at least one: 0.51 s is 31 frames
  // and 0.001 s is one. Zero or less runs none.
  if (seconds > 0) Frames(std::max(1LL, std::llround(seconds * kFramesPerSecond)));
}

void Driver::Gesture(const std::vector<Stroke>& strokes, int frames) {
  // Sends the event of all fingers before running the frame, so that the game sees them move
  // together. A finger's number is the place of its stroke.
  const auto allFingers = [&](void (*event)(int, Vec2), float progress) {
    for (int finger = 0; const Stroke& stroke : strokes) {
      event(finger++, View::Flipped(glm::mix(stroke.from, stroke.to, progress)));
    }
    Frames(1);
  };
  allFingers(Input::Press, 0);
  // The last move is already at the end of the stroke, so the release adds no movement. Six frames
  // of moves take eight in all, with the press and the release; zero frames give a tap of two.
  for (int frame = 1; frame <= frames; ++frame) allFingers(Input::Move, static_cast<float>(frame) / frames);
  allFingers(Input::Release, 1);
}

void Driver::Tap(Vec2 point) {
  const Noted noted(*this, [&] { return fmt::format("tap {} {}", point.x, point.y); });
  Drag(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  const Noted noted(*this, [&] {
    // The "drag" command has no word for the frames, so a transcript line would replay at the
    // usual speed and not as it was called.
    if (frames != kGestureFrames) throw std::logic_error("a drag of other than the usual frames has no command");
    return fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y);
  });
  Gesture({{from, to}}, frames);
}

void Driver::Pinch(Vec2 centre, float from, float to) {
  const Noted noted(*this, [&] { return fmt::format("pinch {} {} {} {}", centre.x, centre.y, from, to); });
  const Vec2 half{0.5f, 0};
  // Each finger stands half the distance from the centre: around x = 100, a pinch from 40 to 80
  // moves the left finger from 80 to 60 and the right one from 120 to 140.
  Gesture({{centre - half * from, centre - half * to}, {centre + half * from, centre + half * to}}, kGestureFrames);
}

void Driver::Wheel(Vec2 point, float notches) {
  const Noted noted(*this, [&] { return fmt::format("wheel {} {} {}", point.x, point.y, notches); });
  Input::Wheel(View::Flipped(point), notches);
  Frames(kGestureFrames);
}

std::optional<View::Target> Driver::FindButton(std::string_view button) {
  std::optional<View::Target> byName;
  std::optional<View::Target> byText;
  // Runs through to the end, since a later match replaces an earlier one. A match by name wins
  // over a match by text, wherever either stands in the list.
  for (const View::Target& target : View::Buttons()) {
    if (target.name == button || target.screen + "/" + target.name == button) byName = target;
    if (target.text == button) byText = target;
  }
  return byName ? byName : byText;
}

void Driver::Press(std::string_view button) {
  const Noted noted(*this, [&] { return fmt::format("press {}", button); });
  const std::optional<View::Target> target = FindButton(button);
  if (!target) throw std::runtime_error(fmt::format("no button \"{}\" is within reach", button));
  Tap(target->rect.Center());
}

void Driver::SendHostMessage(std::string name, std::string text) {
  const Noted noted(*this, [&] { return fmt::format("host {} {}", name, text); });
  m_game.runtime.host.Send(std::move(name), std::move(text));
  Frames(1);
}

void Driver::Resize(glm::ivec2 size) {
  const Noted noted(*this, [&] { return fmt::format("resize {}x{}", size.x, size.y); });
  m_game.runtime.SetScreenSize(size);
  Frames(1);
}

void Driver::ShiftClock(std::int64_t milliseconds) {
  *m_clockShift += milliseconds;
  // The frame lets the game run once with the new time before the caller goes on.
  Frames(1);
}

Node& Driver::Open(std::string_view address) {
  const Noted noted(*this, [&] { return fmt::format("open {}", address); });
  const Ref<Template> source = Assets::Load<Template>(address);
  // In the scene, so that it leaves with it as any screen does.
  Node& scene = World::Instance().Scene();
  Canvas* top = nullptr;
  for (Canvas* canvas : Canvas::All()) {
    // There is no early exit, so the last canvas of the scene in the list is taken.
    if (canvas->GetNode().IsInside(scene)) top = canvas;
  }
  if (!top) top = &scene.AddChild("Canvas").Add<Canvas>();
  // A handle and not a reference, because the node's own logic may destroy it during the frame
  // that follows; the handle then tests as empty.
  const Handle<Node> opened = Instantiate(source, top->GetNode());
  Frames(1);
  if (!opened) throw std::runtime_error(fmt::format("{} closed itself at once", address));
  return *opened;
}

void Driver::LoadScene(const std::string& address) {
  const Noted noted(*this, [&] { return fmt::format("scene {}", address); });
  const Ref<Template> source = Assets::Load<Template>(address);
  const Handle<Node> previous = World::Instance().Scene();
  World::Instance().LoadScene(address);
  // The old scene's handle going empty is the sign that the new one has taken over. The wait is at
  // most 60 frames, one second of game time.
  for (int frame = 0; previous && frame < kFramesPerSecond; ++frame) Frames(1);
  if (previous) throw std::runtime_error(fmt::format("the scene {} did not load", address));
}

Driver::Display& Driver::GetDisplay() {
  // Made on first use, so a run that never draws sets up no GL.
  if (!m_display) m_display = std::make_unique<Display>();
  return *m_display;
}

void Driver::Shot(const std::filesystem::path& file) { Picture().Save(file); }

Bitmap Driver::Picture() {
  Renderer& renderer = GetDisplay().renderer;
  // Draws the game as it stands, without running a frame, so a picture does not move game time on.
  renderer.Draw();
  return renderer.ReadBack();
}

Driver::Measures Driver::DrawnFrame(bool whole) {
  // Fetched before the clocks start, so that setting up the display on the first drawn frame is
  // not measured.
  Renderer& renderer = GetDisplay().renderer;
  Measures frame;
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ThreadMilliseconds();
  m_game.runtime.Frame(1.0 / kFramesPerSecond);
  frame.logicMs = MillisecondsSince(start);
  frame.logicCpuMs = ThreadMilliseconds() - cpuStart;
  if (whole) renderer.Invalidate();
  renderer.Draw();
  // Comes before the clock is read, so that its time counts in frameMs. That figure also includes
  // logicMs.
  renderer.Finish();
  frame.frameMs = MillisecondsSince(start);
  const RenderStats& stats = renderer.Stats();
  frame.drawCalls = stats.DrawCalls();
  frame.triangles = stats.Triangles();
  // Calls and triangles are compared apart and may come from different passes: 40 calls with 9000
  // triangles and 60 with 5000 give 60 and 9000.
  for (const PassStats& pass : {stats.shadow, stats.scene, stats.ui}) {
    frame.passCalls = std::max(frame.passCalls, pass.drawCalls);
    frame.passTriangles = std::max(frame.passTriangles, pass.triangles);
  }
  return frame;
}

void Driver::Record(std::vector<Measures>* into, bool whole) {
  m_record = into;
  m_recordWhole = whole;
}

Driver::Measures Driver::Bench(int frames, bool whole) {
  std::vector<Measures> all;
  // Takes over the recorder for these frames; a recording already under way gets them below and is
  // then put back, along with its own `whole`.
  std::vector<Measures>* const outer = std::exchange(m_record, &all);
  const bool outerWhole = std::exchange(m_recordWhole, whole);
  // At least one frame, because Median needs one.
  Frames(std::max(frames, 1));
  // Must come before the medians, which reorder `all`; the outer recording keeps the frames in the
  // order they ran.
  if (outer) outer->insert(outer->end(), all.begin(), all.end());
  Record(outer, outerWhole);
  // Each median is found on its own, so the figures may stem from different frames.
  return {Median(all, &Measures::frameMs),      Median(all, &Measures::logicMs),   Median(all, &Measures::logicCpuMs),
          Median(all, &Measures::drawCalls),    Median(all, &Measures::triangles), Median(all, &Measures::passCalls),
          Median(all, &Measures::passTriangles)};
}

std::int64_t ParseLocalTime(const std::string& text) {
  using namespace std::chrono;
  std::tm time{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
  // strptime checks the day only against 1 to 31, so it may take 2026-02-30, which timegm would
  // turn into 2 March. The calendar check refuses it.
  const year_month_day date = year{time.tm_year + 1900} / (time.tm_mon + 1) / time.tm_mday;
  if (!end || *end != '\0' || !date.ok()) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a time like {}", text, Driver::kDefaultDate));
  }
  // timegm takes the fields as they are, without the machine's time zone: 1970-01-02T00:00:00 is
  // 86400000 everywhere.
  return std::int64_t{timegm(&time)} * 1000;
}

}  // namespace Quarvel
