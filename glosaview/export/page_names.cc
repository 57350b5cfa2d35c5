/*
 * Gives the topics their page names in order. BaseOf takes the first source that yields a usable
 * base, and PageNames numbers that base until it is neither reserved nor taken, so the earlier
 * topic keeps the plain name. Bases hold no capitals, which is why plain comparison is enough
 * where letter case does not count.
 */
#include "glosaview/export/page_names.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "text/code_page_850.h"

namespace glosaview {
namespace {

constexpr std::size_t MaxBaseLength = 60;

// Names that some systems give to devices, whatever the extension.
bool IsReserved(const std::string& base) {
  // "index" is no device: it keeps topics away from IndexPage.
  static const std::set<std::string> reserved = {"index", "con", "prn", "aux", "nul"};
  if (reserved.count(base) != 0) return true;
  // Matches com1 to com9 and lpt1 to lpt9; "com10" has five characters and passes.
  return base.size() == 4 && (base.starts_with("com") || base.starts_with("lpt")) &&
         base[3] >= '1' && base[3] <= '9';
}

char SafeCharacter(char byte) {
  // Without the cast, bytes from 0x80 up could arrive as negative numbers.
  const char32_t base = glosa::BaseLetter(glosa::Cp850CodePoint(static_cast<unsigned char>(byte)));
  if (base >= 'A' && base <= 'Z') return static_cast<char>(base - 'A' + 'a');
  if ((base >= 'a' && base <= 'z') || (base >= '0' && base <= '9') || base == '_') {
    return static_cast<char>(base);
  }
  return '-';
}

// The name in safe characters, runs of '-' made one, none at either end.
std::string SafeBase(std::string_view name) {
  std::string base;
  for (char byte : name) {
    const char safe = SafeCharacter(byte);
    if (safe == '-' && (base.empty() || base.back() == '-')) continue;
    base += safe;
  }
  // Cut before trimming, since the cut itself can leave a '-' at the end.
  if (base.size() > MaxBaseLength) base.resize(MaxBaseLength);
  while (!base.empty() && base.back() == '-') base.pop_back();
  return base;
}

std::string BaseOf(const HelpFile& file, std::size_t topic) {
  if (const std::optional<std::string> name = TopicName(file, file.Topics[topic])) {
    std::string base = SafeBase(*name);
    // A name such as " -+ " leaves nothing, and the number is used instead.
    if (!base.empty()) return base;
  }
  const std::vector<uint16_t>& contexts = file.Topics[topic].Contexts;
  if (!contexts.empty()) return "context-" + std::to_string(contexts.front());
  return "topic-" + std::to_string(topic + 1);
}

}  // namespace

std::vector<std::string> PageNames(const HelpFile& file) {
  std::set<std::string> taken;
  std::vector<std::string> names;
  for (std::size_t topic = 0; topic < file.Topics.size(); ++topic) {
    const std::string base = BaseOf(file, topic);
    std::string name = base;
    // The number goes on the base, not on the last try: a third "keys" tries keys-2, then keys-3.
    // A topic itself named "keys-2" then becomes keys-2-2.
    for (int suffix = 2; IsReserved(name) || taken.count(name) != 0; ++suffix) {
      name = base + "-" + std::to_string(suffix);
    }
    taken.insert(name);
    names.push_back(name + ".html");
  }
  return names;
}

}  // namespace glosaview
