/*
 * Answers questions about a help file that has already been read: which topic a context number, a
 * record offset or a typed text leads to, and which names belong to a context. Numbers go through
 * the index to an offset, then by binary search to a position in Topics; names go through the
 * unit's constants to a number and on from there. A lookup that finds nothing gives nullopt or an
 * empty list.
 */
#include "glosaview/reader/help_file.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "text/upper_case.h"

namespace glosaview {
namespace {

// Static, so that callers may keep the reference they get when a context has no name.
const std::vector<std::string>& NoNames() {
  static const std::vector<std::string> none;
  return none;
}

std::string_view WithoutBlanksAround(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Without this, text that is empty or all blanks would pass npos to substr as its start, which
  // throws.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<uint16_t> ContextNumber(std::string_view digits) {
  uint16_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole text must be digits worth 0 to 65535: "65536" is out of range, and "1 3" stops at
  // the blank, before the end.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

}  // namespace

UnitNames::UnitNames(std::string fileName, std::string unitName,
                     std::vector<UnitConstant> constants)
    : File(std::move(fileName)), Unit(std::move(unitName)) {
  for (UnitConstant& constant : constants) Add(std::move(constant));
}

void UnitNames::Add(UnitConstant constant) {
  // The name is copied before the next line moves the constant away.
  ByContext[constant.Value].push_back(constant.Name);
  InUnitOrder.push_back(std::move(constant));
}

const std::vector<std::string>& UnitNames::NamesOf(uint16_t context) const {
  const auto found = ByContext.find(context);
  return found == ByContext.end() ? NoNames() : found->second;
}

std::string TopicText(const Topic& topic) {
  std::string text;
  for (const Paragraph& paragraph : topic.Paragraphs) text += paragraph.Text;
  return text;
}

std::optional<std::size_t> TopicOfContext(const HelpFile& file, uint16_t context) {
  if (context >= file.Index.size() || file.Index[context] == NoTopic) return std::nullopt;
  return TopicAtOffset(file, file.Index[context]);
}

std::optional<std::size_t> TopicAtOffset(const HelpFile& file, int32_t offset) {
  // Needs Topics in ascending Offset order. With topics at 12 and 57, offset 13 lands on the topic
  // at 57 and is refused as unequal.
  auto found = std::lower_bound(file.Topics.begin(), file.Topics.end(), offset,
                                [](const Topic& topic, int32_t at) { return topic.Offset < at; });
  if (found == file.Topics.end() || found->Offset != offset) return std::nullopt;
  return static_cast<std::size_t>(found - file.Topics.begin());
}

const std::vector<std::string>& NamesOf(const HelpFile& file, uint16_t context) {
  return file.Names ? file.Names->NamesOf(context) : NoNames();
}

std::optional<uint16_t> ContextOfName(const HelpFile& file, std::string_view name) {
  if (!file.Names) return std::nullopt;
  auto sameName = [name](const UnitConstant& constant) {
    return std::equal(
        constant.Name.begin(), constant.Name.end(), name.begin(), name.end(),
        [](char a, char b) { return glosa::UpperCaseLetter(a) == glosa::UpperCaseLetter(b); });
  };
  const auto& constants = file.Names->Constants();
  // The first match in the unit's order wins when two names differ only in case.
  auto found = std::find_if(constants.begin(), constants.end(), sameName);
  if (found == constants.end()) return std::nullopt;
  return found->Value;
}

std::optional<std::string> TopicName(const HelpFile& file, const Topic& topic) {
  // Contexts ascend, so the lowest number that has a name decides.
  for (uint16_t context : topic.Contexts) {
    const std::vector<std::string>& names = NamesOf(file, context);
    if (!names.empty()) return names.front();
  }
  return std::nullopt;
}

std::optional<std::size_t> TopicOfNumberOrName(const HelpFile& file, std::string_view typed) {
  const std::string_view wanted = WithoutBlanksAround(typed);
  if (const std::optional<uint16_t> number = ContextNumber(wanted)) {
    if (const std::optional<std::size_t> topic = TopicOfContext(file, *number)) return topic;
  }
  const std::optional<uint16_t> context = ContextOfName(file, wanted);
  return context ? TopicOfContext(file, *context) : std::nullopt;
}

}  // namespace glosaview
