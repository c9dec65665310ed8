/*
 * Turns one line of text into one call on the driver and answers with one line of JSON. Execute
 * takes off the command's name, finds it in the table, has Split cut the rest by the command's
 * usage text, and runs the entry. Bad numbers, wrong usage and failures in the driver are all
 * thrown as exceptions, which Execute turns into an "error" answer.
 */
#include "drive/Protocol.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/State.h"

namespace Quarvel {
namespace {

using nlohmann::json;

// The carriage return is here so that lines ending in CR LF read like any others.
constexpr std::string_view kBlanks = " \t\r";
constexpr double kLargestNumber = 1e7;
constexpr int kSmallestScreen = 16;
constexpr int kLargestScreen = 8192;

template <class T>
T ParseNumber(std::string_view word, double min, double max) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character that does not fit, so "12px" shows by its end. The
  // range test is written as a negation to refuse NaN as well, which fails both comparisons.
  if (error != std::errc{} || end != word.data() + word.size() || !(value >= min && value <= max)) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
  }
  return value;
}

std::string_view Trimmed(std::string_view text) {
  // A text of blanks only finds nothing, and the cap at its size leaves it empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // On an empty text the search gives npos, and adding 1 wraps it to 0, so the result is empty
  // too.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Takes the first word off a trimmed text.
std::string TakeWord(std::string_view& text) {
  const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
  // Trimming again keeps the text ready for the next call: "tap 10 20" gives "tap" and leaves "10
  // 20".
  text = Trimmed(text.substr(word.size()));
  return std::string(word);
}

struct Arguments : std::vector<std::string> {
  double Number(int index, double min = -kLargestNumber) const {
    return ParseNumber<double>(at(index), min, kLargestNumber);
  }
  Vec2 Point(int index) const { return {Number(index), Number(index + 1)}; }
};

json Bench(Driver& driver, const Arguments& arguments, bool whole) {
  const Driver::Measures median = driver.Bench(ParseNumber<int>(arguments[0], 1, kLargestNumber), whole);
  return {{"frame_ms", median.frameMs},
          {"logic_ms", median.logicMs},
          {"draw_calls", median.drawCalls},
          {"triangles", median.triangles}};
}

struct Command {
  std::string_view name;
  /// One word for each argument. The last takes the rest of the line; in brackets, it may be left out.
  std::string_view usage;
  // `answer` comes in as {"ok": true}. A command with something to report replaces it whole; the
  // others leave it.
  void (*run)(Driver&, const Arguments&, json& answer);
};

// The usage text is not only help: Split makes one argument for each of its words, so it must have
// as many as the function reads. "drag" has four, since Point(2) takes arguments 2 and 3.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](Driver& d, const Arguments& a, json&) { d.Wait(a.Number(0, 0)); }},
    {"tap", "X Y", [](Driver& d, const Arguments& a, json&) { d.Tap(a.Point(0)); }},
    {"drag", "X0 Y0 X1 Y1", [](Driver& d, const Arguments& a, json&) { d.Drag(a.Point(0), a.Point(2)); }},
    {"pinch", "X Y FROM TO",
     [](Driver& d, const Arguments& a, json&) {
       d.Pinch(a.Point(0), static_cast<float>(a.Number(2, 0)), static_cast<float>(a.Number(3, 0)));
     }},
    {"wheel", "X Y NOTCHES",
     [](Driver& d, const Arguments& a, json&) { d.Wheel(a.Point(0), static_cast<float>(a.Number(2))); }},
    {"press", "NAME", [](Driver& d, const Arguments& a, json&) { d.Press(a[0]); }},
    {"host", "NAME [TEXT]", [](Driver& d, const Arguments& a, json&) { d.SendHostMessage(a[0], a[1]); }},
    {"resize", "WIDTHxHEIGHT", [](Driver& d, const Arguments& a, json&) { d.Resize(ParseScreenSize(a[0])); }},
    {"open", "ADDRESS", [](Driver& d, const Arguments& a, json&) { d.Open(a[0]); }},
    {"scene", "ADDRESS", [](Driver& d, const Arguments& a, json&) { d.LoadScene(a[0]); }},
    {"shot", "FILE.png", [](Driver& d, const Arguments& a, json&) { d.Shot(a[0]); }},
    {"bench", "FRAMES", [](Driver& d, const Arguments& a, json& answer) { answer = Bench(d, a, false); }},
    {"redraw", "FRAMES", [](Driver& d, const Arguments& a, json& answer) { answer = Bench(d, a, true); }},
    {"state", "", [](Driver& d, const Arguments&, json& answer) { answer = State::Describe(d); }},
};

Arguments Split(const Command& command, std::string_view rest) {
  const auto misuse = [&] { return std::invalid_argument(fmt::format("usage: {} {}", command.name, command.usage)); };
  Arguments arguments;
  for (std::string_view usage = command.usage; !usage.empty();) {
    const bool optional = TakeWord(usage).starts_with('[');
    // Optional words still get an argument, an empty one, so the functions need not check the
    // count: "host pay" gives "pay" and "".
    if (rest.empty() && !optional) throw misuse();
    // Once the usage is used up this is the last argument, which takes all that remains, blanks
    // included: "host pay all done" gives "pay" and "all done".
    arguments.push_back(usage.empty() ? std::string(std::exchange(rest, {})) : TakeWord(rest));
  }
  // Only a command without arguments gets here with text left over, as in "state now"; in the
  // others the last argument has taken it.
  if (!rest.empty()) throw misuse();
  return arguments;
}

}  // namespace

std::string Execute(Driver& driver, const std::string& line) {
  json answer{{"ok", true}};
  try {
    std::string_view rest = Trimmed(line);
    const std::string name = TakeWord(rest);
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
    // Split runs before the command does, so a line of wrong usage throws before the game has
    // moved.
    command->run(driver, Split(*command, rest), answer);
  } catch (const std::exception& error) {
    // Replaces whatever the answer held. Frames that ran before the failure are not undone, and
    // the driver takes further lines.
    answer = {{"error", error.what()}};
  }
  // An error may quote bytes of the line that are not valid UTF-8. By default dump would throw on
  // them, here outside the try; they are replaced instead.
  return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

glm::ivec2 ParseScreenSize(const std::string& text) {
  // A blank will do in place of the "x", so "resize 720 1280" works as well, its last argument
  // being the rest of the line.
  const std::size_t cross = text.find_first_of("x ");
  if (cross == std::string::npos) throw std::invalid_argument(fmt::format("\"{}\" is not a size like 720x1280", text));
  // "720x" leaves an empty second word, which ParseNumber refuses like any other that is no
  // number.
  return {ParseNumber<int>(text.substr(0, cross), kSmallestScreen, kLargestScreen),
          ParseNumber<int>(text.substr(cross + 1), kSmallestScreen, kLargestScreen)};
}

}  // namespace Quarvel
