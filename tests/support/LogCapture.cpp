/*
 * Gathers the lines that the log passes to its listener, with the errors in a second list as well.
 * TakeErrors removes matches from that second list alone, so Count still finds them, and the
 * destructor turns the errors left over into test failures.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Quarvel {
namespace {

constexpr std::size_t kMostErrorsReported = 5;

auto Containing(std::string_view part) {
  return [part](const std::string& line) { return line.find(part) != std::string::npos; };
}

}  // namespace

LogCapture::LogCapture() {
  Log::SetPrintLevel(std::getenv("QUARVEL_TEST_LOG") ? Log::Level::Info : Log::Level::Error);
  Log::SetListener([this](Log::Level level, std::string_view text) {
    m_lines.emplace_back(text);
    if (level == Log::Level::Error) m_errors.emplace_back(text);
  });
}

LogCapture::~LogCapture() {
  // The listener writes to this object's lists, so it must go before they do.
  Log::SetListener();
  // Of eight errors left, the first five are reported.
  m_errors.resize(std::min(m_errors.size(), kMostErrorsReported));
  for (const std::string& error : m_errors) ADD_FAILURE() << "An unexpected error was logged: " << error;
}

int LogCapture::Count(std::string_view part) const {
  return static_cast<int>(std::ranges::count_if(m_lines, Containing(part)));
}

int LogCapture::TakeErrors(std::string_view part) {
  return static_cast<int>(std::erase_if(m_errors, Containing(part)));
}

}  // namespace Quarvel
