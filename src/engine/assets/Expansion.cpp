/*
 * Turns an XML file into one tree of Elements in which the template constructs have been worked
 * out. SourceReader parses a file, and Source keeps the result so that a template used often is
 * not parsed again. Expand and ExpandChildren then call each other down that source tree and build
 * a copy with values filled in from a chain of Scopes, while ExpandUse puts an expanded template
 * in place of a use element. Source trees stay unchanged throughout, because scopes hold pointers
 * into them.
 */
#include "engine/assets/Expansion.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <pugixml.hpp>

#include "engine/assets/Attributes.h"
#include "engine/assets/Expression.h"
#include "engine/base/PerRun.h"

namespace Quarvel {
namespace {

constexpr int kMaxNesting = 40;

/// One XML file as it is written, as Elements.
class SourceReader {
 public:
  // The name kept for messages has the .xml extension even when the address lacks it, so "ui/menu"
  // is reported as "ui/menu.xml".
  explicit SourceReader(std::string_view address) {
    const std::filesystem::path path = FindAssetFile(address, {".xml"});
    m_file = std::make_shared<std::string>(std::filesystem::path(address).replace_extension(".xml").string());
    if (path.empty()) throw AssetError(*m_file + ": there is no such file");
    m_text = Assets::LoadText(*m_file).value_or("");
  }

  Element Read() {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(m_text.data(), m_text.size());
    if (!result) throw AssetError(fmt::format("{}:{}: {}", *m_file, LineAt(result.offset), result.description()));
    Element top = Convert(document.document_element());
    if (top.tag == "node" && !top.Find("name")) top.Set("name", std::filesystem::path(*m_file).stem().string());
    return top;
  }

 private:
  // The element's line is worked out before its children are visited, which gives LineAt the
  // rising offsets it relies on.
  Element Convert(pugi::xml_node node) {
    Element element{.tag = node.name(), .file = m_file, .line = LineAt(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes()) element.Set(attribute.name(), attribute.value());
    for (const pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) element.Fail("holds stray text");
      element.children.push_back(Convert(child));
    }
    return element;
  }

  /// Offsets are asked for in rising order.
  int LineAt(std::ptrdiff_t offset) {
    // Counting resumes where the last call stopped, so the whole file is scanned at most once.
    for (; m_counted < std::min(offset, std::ssize(m_text)); ++m_counted) m_line += m_text[m_counted] == '\n';
    return m_line;
  }

  std::shared_ptr<const std::string> m_file;
  std::string m_text;
  std::ptrdiff_t m_counted = 0;
  int m_line = 1;
};

// Expansion holds on to the returned reference while further templates are loaded. That works
// because a std::map does not move its entries when others are added. A file that fails to read
// throws before anything is stored.
const Element& Source(std::string_view address) {
  struct Sources : std::map<std::string, Element, std::less<>> {};
  Sources& sources = PerRun<Sources>();
  const auto found = sources.find(address);
  return found != sources.end() ? found->second : sources.emplace(address, SourceReader(address).Read()).first->second;
}

/// The names that one element's children can see.
struct Scope {
  // A plain pointer, so the outer scope must outlive this one. Scopes sit in the stack frames of
  // the expansion calls that enclose their use.
  const Scope* outer = nullptr;
  // How many templates deep this scope is. Only ExpandUse raises it.
  int nesting = 0;
  /// What the enclosing <use> has for a <slot/>.
  std::vector<Element>* slot = nullptr;
  std::map<std::string, std::string, std::less<>> variables;
  std::map<std::string, const Element*, std::less<>> defines;

  Scope Inner() const { return {this, nesting, slot}; }

  // The innermost scope wins, so a let or a parameter hides an outer variable of the same name
  // without changing it.
  const std::string* Variable(std::string_view name) const {
    const auto found = variables.find(name);
    return found != variables.end() ? &found->second : outer ? outer->Variable(name) : nullptr;
  }

  // Returns the scope rather than the element, because ExpandUse also needs it as the outer scope
  // of the template's own names.
  const Scope* Defining(std::string_view name) const {
    return defines.contains(name) ? this : outer ? outer->Defining(name) : nullptr;
  }
};

// Rethrows a faulty expression through Fail, so that the message gains the file, the line and the
// attribute's unexpanded text.
std::string Evaluate(const Element& source, std::string_view attribute, const Scope& scope) {
  const std::string* text = source.Find(attribute);
  if (!text) source.Fail(fmt::format("needs \"{}\"", attribute));
  try {
    return Interpolate(*text, [&](std::string_view name) { return scope.Variable(name); });
  } catch (const std::invalid_argument& error) {
    source.Fail(fmt::format("{}=\"{}\": {}", attribute, *text, error.what()));
  }
}

std::vector<std::string> RepeatItems(const Element& source, const Scope& scope) {
  std::vector<std::string> items;
  if (source.Find("count")) {
    // A stand-alone element carries the evaluated count, so that Attributes can parse it and still
    // report the right line. The number is cut to a whole one: 2.7 gives the items "0" and "1",
    // and zero or less gives none.
    Element counted{.tag = source.tag, .file = source.file, .line = source.line};
    counted.Set("count", Evaluate(source, "count", scope));
    const int count = static_cast<int>(Attributes(counted).Get("count", 0.0f));
    for (int i = 0; i < count; ++i) items.push_back(std::to_string(i));
    return items;
  }
  const std::string list = Evaluate(source, "in", scope);
  if (list.find(';') == std::string::npos) {
    for (const std::string_view word : Words(list)) items.emplace_back(word);
    return items;
  }
  // With semicolons an item may hold blanks: "1 0; 0 1" gives "1 0" and "0 1", where "1 0 0 1"
  // would give four items. A single item of that kind needs a closing semicolon, as in "1 0;".
  // Empty items are skipped.
  for (std::size_t begin = 0; (begin = list.find_first_not_of("; ", begin)) != std::string::npos;) {
    const std::size_t end = list.find(';', begin);
    const std::string item = list.substr(begin, end - begin);
    // Trims the blanks before the semicolon; those in front were skipped when `begin` was found.
    items.push_back(item.substr(0, item.find_last_not_of(' ') + 1));
    begin = end;
  }
  return items;
}

Element Expand(const Element& source, Scope scope);

void ExpandChildren(const Element& parent, Scope& scope, std::vector<Element>& into);

void ExpandRepeat(const Element& source, const Scope& scope, std::vector<Element>& into) {
  int index = 0;
  for (std::string& item : RepeatItems(source, scope)) {
    // Each round has a scope of its own, so a let inside the loop is forgotten before the next
    // item.
    Scope round = scope.Inner();
    if (const std::string* name = source.Find("var")) round.variables[*name] = std::move(item);
    if (const std::string* name = source.Find("index")) round.variables[*name] = std::to_string(index++);
    ExpandChildren(source, round, into);
  }
}

// Works through the children in order and adds let and define names to `scope` itself, so they are
// seen by later siblings but not by earlier ones.
void ExpandChildren(const Element& parent, Scope& scope, std::vector<Element>& into) {
  for (const Element& source : parent.children) {
    if (source.tag == "let") {
      // The value is evaluated before the name is stored, so a let can build on the old value:
      // with n at 2, "${n + 1}" stores 3.
      std::string value = Evaluate(source, "value", scope);
      scope.variables[Evaluate(source, "name", scope)] = std::move(value);
    } else if (source.tag == "define") {
      if (source.children.size() != 1) source.Fail("must hold exactly one element");
      // Points at the unexpanded element in the source tree. It is expanded anew for each use,
      // with that use's parameters.
      scope.defines[Evaluate(source, "name", scope)] = &source.children.front();
    } else if (source.tag == "repeat") {
      ExpandRepeat(source, scope, into);
    } else if (source.tag == "if") {
      Scope inner = scope.Inner();
      if (IsTrue(Evaluate(source, "test", scope))) ExpandChildren(source, inner, into);
    } else if (source.tag == "slot") {
      // Takes the content out as it places it. The first slot reached gets everything, and a
      // second one, or a later round of a repeat, adds nothing.
      if (scope.slot) std::ranges::move(std::exchange(*scope.slot, {}), std::back_inserter(into));
    } else if (source.tag != "param") {
      into.push_back(Expand(source, scope.Inner()));
    }
  }
}

/// Moves the attributes that `target` declares as parameters out of `use`, into the scope.
void PassParameters(const Element& target, Element& use, Scope& scope) {
  for (const Element& param : target.children) {
    if (param.tag != "param") continue;
    // Parameters are handled in order and land in the same scope, so a default can refer to a
    // parameter declared before it.
    const std::string name = Evaluate(param, "name", scope);
    const std::string* given = use.Find(name);
    if (!given && !param.Find("default")) use.Fail(fmt::format("needs the parameter \"{}\"", name));
    // This must be a copy, since `given` points into the attributes that are erased below.
    std::string value = given ? *given : Evaluate(param, "default", scope);
    scope.variables[name] = std::move(value);
    std::erase_if(use.attributes, [&](const auto& attribute) { return attribute.name == name; });
  }
}

/// `use` has its own attributes and children expanded already.
Element ExpandUse(Element use, const Scope& site) {
  if (site.nesting >= kMaxNesting) use.Fail("templates use each other in a circle");
  if (!use.Find("template")) use.Fail("needs \"template\"");
  // Copied before the attribute is erased, for the same reason. The attribute has to go, or it
  // would be set on the result.
  const std::string address = *use.Find("template");
  std::erase_if(use.attributes, [](const auto& attribute) { return attribute.name == "template"; });

  // A define that is in sight takes precedence over a file with the same address.
  const Scope* defining = site.Defining(address);
  const Element* target = nullptr;
  try {
    target = defining ? defining->defines.at(address) : &Source(address);
  } catch (const AssetError& error) {
    use.Fail(error.what());
  }

  std::vector<Element> components;
  std::vector<Element> content;
  // A tag with a capital first letter is a component. It goes to the template's top element and
  // never into a slot.
  for (Element& child : use.children) (std::isupper(child.tag[0]) ? components : content).push_back(std::move(child));

  // The outer scope is where the template was defined, not where it is used. A template from a
  // file has none, so it sees only its parameters and its own names.
  Scope scope{defining, site.nesting + 1, &content};
  PassParameters(*target, use, scope);
  Element result = Expand(*target, std::move(scope));
  // What is left was not a parameter, and overrides the attribute of that name on the template's
  // top element.
  for (auto& [name, value] : use.attributes) result.Set(name, std::move(value));
  std::ranges::move(components, std::back_inserter(result.children));
  // Holds only what no slot has taken, so a template without a slot gets all the content at its
  // end.
  std::ranges::move(content, std::back_inserter(result.children));
  if (!use.attributes.empty()) {
    // A misspelt parameter ends up as an attribute; its error should point at the line that has it.
    result.file = use.file;
    result.line = use.line;
  }
  return result;
}

// For a use element, the children and attributes are expanded here with the names of the place of
// use, before the template is looked at.
Element Expand(const Element& source, Scope scope) {
  Element result{.tag = source.tag, .file = source.file, .line = source.line};
  // The children come first, so that the element's own attributes can use their <let>s.
  ExpandChildren(source, scope, result.children);
  for (const auto& [name, text] : source.attributes) {
    result.attributes.push_back({name, text.find('$') == std::string::npos ? text : Evaluate(source, name, scope)});
  }
  return source.tag == "use" ? ExpandUse(std::move(result), scope) : std::move(result);
}

}  // namespace

Element ExpandXml(std::string_view address) {
  const Element& source = Source(address);
  // A file opened directly is given no arguments, so a parameter without a default makes it fail
  // here.
  Element noArguments{.tag = source.tag, .file = source.file, .line = source.line};
  Scope scope;
  PassParameters(source, noArguments, scope);
  Element top = Expand(source, std::move(scope));
  // Applies when the file's top element is a use that turned into a node. The node is then named
  // after this file, not after the template's.
  if (top.tag == "node" && !source.Find("name")) top.Set("name", std::filesystem::path(*source.file).stem().string());
  return top;
}

}  // namespace Quarvel
