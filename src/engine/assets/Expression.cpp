/*
 * Evaluates the expressions inside a text and puts the results in their place. Interpolate cuts
 * out each expression and gives it to an Evaluator, which computes values while it parses, without
 * building a tree. Every operand is therefore evaluated, even one whose result is not used. Values
 * stay texts until an operator or a function needs a number, and faults leave as
 * std::invalid_argument.
 */
#include "engine/assets/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <variant>

#include "engine/assets/Attributes.h"
#include "engine/base/Random.h"

namespace Quarvel {
namespace {

/// Variables are texts, and become numbers where a number is needed.
using Value = std::variant<double, std::string>;

// The whole text has to be a number: "12" is one, but "12px" and the empty text are not.
std::optional<double> AsNumber(const Value& value) {
  if (const double* number = std::get_if<double>(&value)) return *number;
  const auto& text = std::get<std::string>(value);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string ToText(const Value& value) {
  const double* number = std::get_if<double>(&value);
  if (!number) return std::get<std::string>(value);
  constexpr double kPrecision = 1e6;  // So that cos(90) reads "0".
  // Adding 0.0 turns a negative zero into a plain one. Otherwise -0.0000001 would round to "-0",
  // which IsTrue takes for true.
  return fmt::format("{}", std::round(*number * kPrecision) / kPrecision + 0.0);
}

double ToNumber(const Value& value) {
  if (const auto number = AsNumber(value)) return *number;
  throw std::invalid_argument(fmt::format("\"{}\" is not a number", ToText(value)));
}

// Goes through the text, so a number that rounds to "0" counts as false.
bool Holds(const Value& value) { return IsTrue(ToText(value)); }

Value FromBool(bool value) { return value ? 1.0 : 0.0; }

// Compares as numbers when both sides are numbers, so '1.0' equals 1; otherwise the texts must
// match exactly.
bool Equal(const Value& a, const Value& b) {
  return AsNumber(a) && AsNumber(b) ? AsNumber(a) == AsNumber(b) : ToText(a) == ToText(b);
}

// The result takes the sign of `b`, unlike std::fmod: -1 and 3 give 2. Wrapped relies on this for
// negative indices.
double Modulo(double a, double b) { return a - b * std::floor(a / b); }

// Rounds down and then wraps: with 3 entries, 4 picks entry 1 and -1 picks entry 2. A count of 0
// makes the result not a number, which the check catches before the cast.
std::size_t Wrapped(const Value& index, std::size_t count) {
  const double wrapped = Modulo(std::floor(ToNumber(index)), static_cast<double>(count));
  if (!std::isfinite(wrapped)) throw std::invalid_argument("there is nothing to pick");
  return static_cast<std::size_t>(wrapped);
}

double SeededRandom(const std::vector<Value>& seeds) {
  std::uint64_t state = 0;
  // Each seed is mixed into the state left by the one before, so their order matters. Seeds are
  // rounded to thousandths, so 1.0001 and 1.0002 act as the same one.
  for (const Value& seed : seeds) state = Random(state + std::llround(ToNumber(seed) * 1000)).Next();
  return Random(state).Float();
}

// `arguments` is never empty, because Named reads one value before it looks for a comma. The first
// element and the size minus one rely on that.
Value Call(std::string_view function, const std::vector<Value>& arguments) {
  // The index comes first, then the choices: pick(4, 'a', 'b', 'c') wraps 4 to 1 and returns 'b'.
  if (function == "pick") return arguments[1 + Wrapped(arguments[0], arguments.size() - 1)];
  if (function == "rand") return SeededRandom(arguments);
  if (function == "min") return std::ranges::min(arguments, {}, ToNumber);
  if (function == "max") return std::ranges::max(arguments, {}, ToNumber);
  if (arguments.size() == 1) {
    const double x = ToNumber(arguments[0]);
    // Angles are in degrees.
    if (function == "sin") return std::sin(glm::radians(x));
    if (function == "cos") return std::cos(glm::radians(x));
    if (function == "sqrt") return std::sqrt(x);
    if (function == "abs") return std::abs(x);
    if (function == "floor") return std::floor(x);
  }
  throw std::invalid_argument(fmt::format("no function \"{}\" takes {} values", function, arguments.size()));
}

/// Recursive descent, one function to a level of precedence, loosest first.
class Evaluator {
 public:
  // Keeps a view and a reference, so the text and the lookup must outlive the evaluator.
  Evaluator(std::string_view text, const VariableLookup& lookup) : m_rest(text), m_lookup(lookup) {}

  Value Whole() {
    Value value = Choice();
    SkipBlanks();
    // Anything left over is an error, which is how "1 2" or a second comparison in a row is
    // caught.
    if (!m_rest.empty()) throw std::invalid_argument(fmt::format("unexpected \"{}\"", m_rest));
    return value;
  }

 private:
  Value Choice() {
    Value value = Either();
    if (!Take("?")) return value;
    // Both branches are read to move past their text, so an unknown variable fails even in the
    // branch not chosen. A further choice may follow the colon without brackets.
    const Value whenTrue = Choice();
    Expect(":");
    const Value whenFalse = Choice();
    return Holds(value) ? whenTrue : whenFalse;
  }

  // The new operand stands to the left of ||, so it is always parsed. The other way round, a true
  // `value` would skip the call and leave its text unread. Both does the same with &&.
  Value Either() {
    Value value = Both();
    while (Take("or ")) value = FromBool(Holds(Both()) || Holds(value));
    return value;
  }

  Value Both() {
    Value value = Comparison();
    while (Take("and ")) value = FromBool(Holds(Comparison()) && Holds(value));
    return value;
  }

  Value Comparison() {
    Value value = Sum();
    if (Take("==")) return FromBool(Equal(value, Sum()));
    if (Take("!=")) return FromBool(!Equal(value, Sum()));
    // The two-character signs must be tried before "<" and ">", which would otherwise match their
    // first character and leave the "=" behind.
    if (Take("<=")) return FromBool(ToNumber(value) <= ToNumber(Sum()));
    if (Take(">=")) return FromBool(ToNumber(value) >= ToNumber(Sum()));
    if (Take("<")) return FromBool(ToNumber(value) < ToNumber(Sum()));
    if (Take(">")) return FromBool(ToNumber(value) > ToNumber(Sum()));
    return value;
  }

  Value Sum() {
    // Without an operator the value passes through untouched, so a text stays a text. With
    // several, they apply from left to right: 7 - 2 - 1 is 4.
    Value value = Product();
    while (const char sign = TakeOneOf("+-")) {
      const double term = ToNumber(Product());
      value = ToNumber(value) + (sign == '+' ? term : -term);
    }
    return value;
  }

  Value Product() {
    Value value = Unary();
    while (const char sign = TakeOneOf("*/%")) {
      const double a = ToNumber(value);
      const double b = ToNumber(Unary());
      value = sign == '*' ? a * b : sign == '/' ? a / b : Modulo(a, b);
    }
    return value;
  }

  // A selection binds more tightly than a sign, so "-size.x" negates the part.
  Value Unary() {
    if (Take("-")) return -ToNumber(Unary());
    if (Take("!")) return FromBool(!Holds(Unary()));
    return Selection(Primary());
  }

  Value Selection(Value value) {
    // The dot or bracket must follow directly, with no blank between. For "4 5 6", ".y" gives "5"
    // and "[3]" wraps round to "4".
    const std::string text = m_rest.starts_with('.') || m_rest.starts_with('[') ? ToText(value) : "";
    const std::vector<std::string_view> words = Words(text);
    if (words.empty()) return value;
    if (Take("[")) {
      const Value index = Choice();
      Expect("]");
      return std::string(words[Wrapped(index, words.size())]);
    }
    Expect(".");
    const std::size_t part = std::string_view("xyzw").find(TakeOneOf("xyzw"));
    // TakeOneOf returns 0 when no letter fits, which is not found in "xyzw" and fails here too. A
    // single word serves for every part, so ".z" of "2" is "2", but ".z" of "1 2" is an error.
    if (part == std::string_view::npos || (words.size() > 1 && part >= words.size())) {
      throw std::invalid_argument(fmt::format("\"{}\" has no such part", text));
    }
    return std::string(words[words.size() == 1 ? 0 : part]);
  }

  Value Primary() {
    if (Take("(")) {
      Value value = Choice();
      Expect(")");
      return value;
    }
    if (Take("'")) {
      std::string text(TakeWhile([](unsigned char c) { return c != '\''; }));
      Expect("'");
      return text;
    }
    // Takes every digit and dot in a row, so "1.2.3" is rejected by ToNumber rather than read as a
    // selection.
    const std::string_view digits = TakeWhile([](unsigned char c) { return std::isdigit(c) || c == '.'; });
    return digits.empty() ? Named() : ToNumber(std::string(digits));
  }

  Value Named() {
    const std::string_view name = TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; });
    // A bracket after the name makes it a function, even when there is a variable of that name.
    if (Take("(")) {
      std::vector<Value> arguments{Choice()};
      while (Take(",")) arguments.push_back(Choice());
      Expect(")");
      return Call(name, arguments);
    }
    if (const std::string* text = m_lookup(name)) return *text;
    throw std::invalid_argument(fmt::format("unknown variable \"{}\"", name));
  }

  template <class Predicate>
  std::string_view TakeWhile(Predicate fits) {
    const std::string_view taken{m_rest.begin(), std::ranges::find_if_not(m_rest, fits)};
    m_rest.remove_prefix(taken.size());
    return taken;
  }

  void SkipBlanks() {
    TakeWhile([](unsigned char c) { return std::isspace(c); });
  }

  bool Take(std::string_view token) {
    SkipBlanks();
    if (!m_rest.starts_with(token)) return false;
    m_rest.remove_prefix(token.size());
    return true;
  }

  // Returns the character taken, or 0 for none, which ends the loops in Sum and Product.
  char TakeOneOf(std::string_view characters) {
    for (const char& c : characters) {
      if (Take({&c, 1})) return c;
    }
    return 0;
  }

  void Expect(std::string_view token) {
    if (!Take(token)) throw std::invalid_argument(fmt::format("expected \"{}\" before \"{}\"", token, m_rest));
  }

  std::string_view m_rest;
  const VariableLookup& m_lookup;
};

}  // namespace

std::string Interpolate(std::string_view text, const VariableLookup& lookup) {
  std::string result;
  for (std::size_t begin = 0; (begin = text.find("${")) != std::string_view::npos;) {
    // The first closing brace ends the expression, even one inside quotes.
    const std::size_t end = text.find('}', begin);
    if (end == std::string_view::npos) throw std::invalid_argument("\"${\" is never closed");
    result += text.substr(0, begin);
    result += ToText(Evaluator(text.substr(begin + 2, end - begin - 2), lookup).Whole());
    // Moves past the expression, so its result is not searched for further expressions. "a${1 +
    // 1}b" adds "a" and "2" here, and the remaining "b" after the loop.
    text.remove_prefix(end + 1);
  }
  return result += text;
}

bool IsTrue(std::string_view text) { return !text.empty() && text != "0" && text != "false"; }

}  // namespace Quarvel
