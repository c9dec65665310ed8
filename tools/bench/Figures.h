// What the benchmark reports of a run of frames: the medians and the worst of its frame and logic times, of its draw
// calls and of its triangles.
#pragma once

#include "drive/Driver.h"

namespace Quarvel {

using Frames = std::vector<Driver::Measures>;

struct Figures {
  /// Milliseconds.
  double frameMedian = 0, frameWorst = 0;
  double logicMedian = 0, logicWorst = 0;
  /// The logic's processor time on its thread.
  double logicCpuMedian = 0, logicCpuWorst = 0;
  int callsMedian = 0, callsWorst = 0;
  int trianglesMedian = 0, trianglesWorst = 0;
  /// The worst of any one pass.
  int passCallsWorst = 0, passTrianglesWorst = 0;
  int frames = 0;
};

Figures Summarise(Frames frames);

/// The header of the table that `Row` fills.
std::string TableHeader();
std::string Row(std::string_view name, const Figures& figures);

}  // namespace Quarvel
