/*
 * Draws levels as SVG text for three pictures: charts of figures over the level number, plans of
 * sample levels, and levels as they appear on different screens. `Svg` collects the shapes, and
 * later ones cover earlier ones, so the order of the calls matters. `DrawLot` serves both the
 * plans and the screens, and takes a mapping from lot cells to the page. Level number n is at
 * index n - 1 of the list, and the sample pictures need at least 1200 levels.
 */
#include "levelsheets/Drawings.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "levels/CameraFit.h"

namespace Quarvel::Levels {
namespace {

constexpr std::string_view kInk = "#27304A";
constexpr std::string_view kGrass = "#86CF6A";
constexpr std::string_view kRoad = "#596273";
constexpr std::string_view kFloor = "#DDE3F0";
constexpr std::string_view kFreeCar = "#4FCB6B";
constexpr std::string_view kWaitingCar = "#3D9BF5";
constexpr std::string_view kShuntedCar = "#F2544F";
constexpr std::string_view kObstacle = "#FF8A3D";
constexpr std::string_view kRoute = "#A678F0";

// Level numbers, counted from 1. There are 21, which fill three rows of 7 in `DrawSamples`; the
// page height is found by whole division, so a partly filled row would fall off the page.
constexpr std::array kSamples{1,   2,   4,   6,   9,   15,  20,  25,   30,   31,  50,
                              103, 200, 301, 402, 555, 700, 853, 1010, 1195, 1200};
constexpr std::array kFramed{1, 30, 1200};

class Svg {
 public:
  explicit Svg(Vec2 size)
      : m_text(fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='sans-serif' "
                           "font-size='13'>\n",
                           size.x, size.y)) {
    // Comes first, so that it lies behind everything else.
    Box({{0, 0}, size}, "white");
  }

  void Shape(const std::vector<Vec2>& corners, std::string_view fill) { Path(corners, fmt::format("fill='{}'", fill)); }
  void Box(const Rect& box, std::string_view fill) { Shape(Corners(box), fill); }
  void Line(const std::vector<Vec2>& points, std::string_view color) {
    Path(points, fmt::format("fill='none' stroke='{}'", color));
  }
  void Text(Vec2 at, std::string_view text) {
    // The text is put in unescaped, so it must not hold `<` or `&`.
    m_text += fmt::format("<text x='{:.0f}' y='{:.0f}' fill='{}'>{}</text>\n", at.x, at.y, kInk, text);
  }
  std::string Finish() const { return m_text + "</svg>\n"; }

  static std::vector<Vec2> Corners(const Rect& box) {
    // Goes around the box, since corners out of this order would make the outline cross itself.
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
  }

 private:
  void Path(const std::vector<Vec2>& points, std::string_view paint) {
    // SVG reads the pairs after the first as lines to those points. The path is not closed: a fill
    // closes it by itself, and a chart line has to stay open.
    m_text += "<path d='M";
    for (const Vec2 point : points) m_text += fmt::format(" {:.1f} {:.1f}", point.x, point.y);
    m_text += fmt::format("' {}/>\n", paint);
  }

  std::string m_text;
};

/// From a place in the lot, in cells, to the picture.
using Mapping = std::function<Vec2(Vec2)>;

std::string_view CarColor(const Level& level, CarSet free, int car) {
  const auto shunts = [car](const Drive& drive) { return drive.move.car == car && !drive.leaves; };
  // Takes precedence over the free colour: a car that some drive of the solution moves without
  // leaving the lot is shown as shunted, even if it is free at the start.
  if (std::ranges::any_of(level.solution.drives, shunts)) return kShuntedCar;
  return free & Only(car) ? kFreeCar : kWaitingCar;
}

void DrawLot(Svg& svg, const Level& level, const Mapping& map) {
  const auto block = [&](Cell corner, Cell size, Vec2 inset, std::string_view color) {
    std::vector<Vec2> corners = Svg::Corners({Vec2{corner} + inset, Vec2{corner + size} - inset});
    // The corners are mapped one by one, since a box seen through the camera need not stay a
    // rectangle on the page.
    std::ranges::transform(corners, corners.begin(), map);
    svg.Shape(corners, color);
  };
  const Layout& layout = level.layout;
  // The floor goes first and the cars last, so that the cars lie on top of all else in the lot.
  block({0, 0}, layout.size, {0, 0}, kFloor);
  for (const Wall& wall : layout.walls) block(wall.cell, {1, 1}, Vec2{OnAxis(wall.axis, 0, 1)} / 4.0f, kInk);
  for (const Cell cell : layout.obstacles) block(cell, {1, 1}, Vec2{0.1f}, kObstacle);
  for (const Route& route : layout.routes) block(route.start, route.Size(), Vec2{0.3f}, kRoute);
  // Worked out once for the starting layout, before any car has moved.
  const CarSet free = Lot(layout).Free();
  for (int i = 0; i < std::ssize(layout.cars); ++i) {
    // The inset leaves a gap between neighbours: a car of 2 by 3 cells is drawn as 1.6 by 2.6.
    block(layout.cars[i].corner, layout.cars[i].Size(), Vec2{0.2f}, CarColor(level, free, i));
  }
}

// `top` is the value at the upper edge, and larger figures are drawn there. `figure` also gets the
// level number, because the limits depend on it.
struct Chart {
  std::string_view title;
  float top;
  float (*figure)(const Level& level, int number);
};

// A float, so that dividing by it keeps the fraction.
float Cars(const Level& level) { return static_cast<float>(level.layout.cars.size()); }

// The lambdas capture nothing, which lets them be stored as plain function pointers. In the last
// chart, a walk limit of 120 for a solution of 80 steps gives 100 * 120 / 80 - 100 = 50.
constexpr std::array<Chart, 6> kCharts{{
    {"Cars", 70, [](const Level& level, int) { return Cars(level); }},
    {"Floor covered, %", 100, [](const Level& level, int) { return 100 * level.layout.Cover(); }},
    {"Free at the start, %", 100,
     [](const Level& level, int) { return 100 * level.solution.freeAtStart / Cars(level); }},
    {"Longest chain", 40, [](const Level& level, int) { return 1.0f * level.solution.chain; }},
    {"Cars to move aside", 4, [](const Level& level, int) { return 1.0f * level.solution.shunts; }},
    {"Spare steps, % of the solution", 100,
     [](const Level& level, int n) { return 100.0f * LimitsOf(level, n).walk / level.SolutionLength() - 100; }},
}};

// The square root of the level number runs along the page, so that the early levels can be told apart.
void DrawChart(Svg& svg, const Chart& chart, const std::vector<Level>& levels, const Rect& box) {
  const auto map = [&](int number, float value) {
    // Needs two levels or more, as it divides by their number less one. Of 1200 levels, number 301
    // lands halfway along, since the root of 300 / 1199 is about 0.5. The height is turned over
    // because y grows downwards on the page.
    const Vec2 share{std::sqrt((number - 1.0f) / (levels.size() - 1)), 1 - std::min(value / chart.top, 1.0f)};
    return box.min + share * box.Size();
  };
  svg.Text(box.min - Vec2{0, 8}, chart.title);
  for (const float value : {0.0f, chart.top / 2, chart.top}) {
    svg.Line({map(1, value), map(static_cast<int>(levels.size()), value)}, kFloor);
    svg.Text(map(1, value) + Vec2{-30, 4}, fmt::format("{}", value));
  }
  for (const int number : {1, 5, 20, 50, 100, 200, 400, 800, 1200}) {
    svg.Line({map(number, 0), map(number, chart.top)}, kFloor);
    svg.Text(map(number, 0) + Vec2{-8, 16}, std::to_string(number));
  }
  std::vector<Vec2> points;
  for (int n = 1; n <= std::ssize(levels); ++n) points.push_back(map(n, chart.figure(levels[n - 1], n)));
  svg.Line(points, kWaitingCar);
}

void DrawScreen(Svg& svg, const Level& level, const ScreenShape& screen, Vec2 corner, float scale) {
  const Layout& layout = level.layout;
  const LotView view(layout.Center(), CameraPosition(layout, LotKind::kMain), screen, LotKind::kMain);
  svg.Box({corner, corner + Vec2{ScreenShape::kWidth, screen.height} * scale}, kGrass);
  // Goes from cells to the world, through the camera to the screen, and then to the scaled screen
  // on the page.
  DrawLot(svg, level, [&](Vec2 place) { return corner + view.Project(layout.World(place)) * scale; });
  // Drawn after the lot, so any part of it that reaches into these areas is covered.
  for (const Rect& rect : KeepOut(screen, LotKind::kMain)) {
    svg.Box({corner + rect.min * scale, corner + rect.max * scale}, kRoad);
  }
}

}  // namespace

std::string DrawCurve(const std::vector<Level>& levels) {
  constexpr Vec2 kPanel{1200, 170};
  Svg svg({kPanel.x, kPanel.y * kCharts.size()});
  for (int i = 0; i < std::ssize(kCharts); ++i) {
    const Vec2 corner{0, i * kPanel.y};
    // The margins hold the labels: the title goes above the box, the values to its left and the
    // level numbers below. That leaves 1130 by 112 for the chart itself.
    DrawChart(svg, kCharts[i], levels, {corner + Vec2{40, 28}, corner + kPanel - 30.0f});
  }
  return svg.Finish();
}

std::string DrawSamples(const std::vector<Level>& levels) {
  constexpr int kColumns = 7;
  constexpr Vec2 kPanel{200, 300};
  constexpr float kScale = 7;
  Svg svg(kPanel * Vec2{kColumns, kSamples.size() / kColumns});
  for (int i = 0; i < std::ssize(kSamples); ++i) {
    const Level& level = levels[kSamples[i] - 1];
    // Sample 9 goes to column 2 of row 1, so its corner is at 408, 326.
    const Vec2 corner = kPanel * Vec2{i % kColumns, i / kColumns} + Vec2{8, 26};
    svg.Text(corner - Vec2{0, 8}, fmt::format("{}: {} cars, chain {}", kSamples[i], Cars(level), level.solution.chain));
    // The lot's y grows upwards and the page's downwards, hence the subtraction.
    DrawLot(svg, level, [&](Vec2 place) { return corner + Vec2{place.x, level.layout.size.y - place.y} * kScale; });
  }
  return svg.Finish();
}

std::string DrawFraming(const std::vector<Level>& levels) {
  constexpr float kScale = 0.2f;
  constexpr Vec2 kPanel{156, 324};
  Svg svg(kPanel * Vec2{kFramed.size() * kScreenShapes.size(), 1});
  Vec2 corner{6, 6};
  for (const int number : kFramed) {
    for (const ScreenShape& screen : kScreenShapes) {
      DrawScreen(svg, levels[number - 1], screen, corner, kScale);
      // One long row: the screens of a level stand side by side, followed by those of the next
      // level.
      corner.x += kPanel.x;
    }
  }
  return svg.Finish();
}

}  // namespace Quarvel::Levels
