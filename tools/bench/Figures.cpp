/*
 * Reduces a run of measured frames to medians and worst values and lays them out as rows of a
 * fixed-width table. Summarise takes its frames by value because MedianAndWorst sorts them again
 * for each measure; a median and a worst are therefore found per measure, and the figures of one
 * row need not come from the same frame.
 */
#include "bench/Figures.h"

namespace Quarvel {
namespace {

template <class T>
std::pair<T, T> MedianAndWorst(Frames& frames, T Driver::Measures::*measure) {
  // Needs at least one frame. For an even count the median is the upper of the middle two: index 2
  // of 4.
  std::ranges::sort(frames, {}, measure);
  return {frames[frames.size() / 2].*measure, frames.back().*measure};
}

}  // namespace

Figures Summarise(Frames frames) {
  Figures figures;
  // No frames give figures of zero, and keep the indexing above off an empty list.
  if (frames.empty()) return figures;
  figures.frames = static_cast<int>(frames.size());
  std::tie(figures.frameMedian, figures.frameWorst) = MedianAndWorst(frames, &Driver::Measures::frameMs);
  std::tie(figures.logicMedian, figures.logicWorst) = MedianAndWorst(frames, &Driver::Measures::logicMs);
  std::tie(figures.logicCpuMedian, figures.logicCpuWorst) = MedianAndWorst(frames, &Driver::Measures::logicCpuMs);
  std::tie(figures.callsMedian, figures.callsWorst) = MedianAndWorst(frames, &Driver::Measures::drawCalls);
  std::tie(figures.trianglesMedian, figures.trianglesWorst) = MedianAndWorst(frames, &Driver::Measures::triangles);
  figures.passCallsWorst = MedianAndWorst(frames, &Driver::Measures::passCalls).second;
  figures.passTrianglesWorst = MedianAndWorst(frames, &Driver::Measures::passTriangles).second;
  return figures;
}

std::string TableHeader() {
  constexpr std::string_view kLine = "{:<34} {:>6} {:>15} {:>15} {:>15} {:>16} {:>25}\n";
  return fmt::format(kLine, "", "frames", "frame ms", "logic ms", "logic cpu ms", "draw calls", "triangles") +
         fmt::format(kLine, "", "", "median  worst", "median  worst", "median  worst", "med worst pass",
                     "median   worst    pass");
}

std::string Row(std::string_view name, const Figures& f) {
  // The widths must add up to the header's columns: 7 + 8 = 15 for times, 4 + 6 + 6 = 16 for
  // calls, 8 + 9 + 8 = 25 for triangles.
  return fmt::format(
      "{:<34} {:>6} {:>7.2f}{:>8.2f} {:>7.3f}{:>8.3f} {:>7.3f}{:>8.3f} {:>4}{:>6}{:>6} {:>8}{:>9}{:>8}\n", name,
      f.frames, f.frameMedian, f.frameWorst, f.logicMedian, f.logicWorst, f.logicCpuMedian, f.logicCpuWorst,
      f.callsMedian, f.callsWorst, f.passCallsWorst, f.trianglesMedian, f.trianglesWorst, f.passTrianglesWorst);
}

}  // namespace Quarvel
