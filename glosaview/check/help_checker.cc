#include "glosaview/check/help_checker.h"

#include <algorithm>
#include <map>
#include <queue>
#include <string_view>

#include "glosa/helpfile/help_format.h"
#include "glosaview/check/check_texts.h"
#include "glosaview/reader/reader_texts.h"
#include "glosaview/reader/shown_text.h"
#include "language/context_numbering.h"
#include "language/header_tokens.h"
#include "language/unit_layout.h"
#include "text/upper_case.h"

namespace glosaview {

namespace {

// Numbers below the first that GLOSA gives by itself are set on purpose,
// for the screens an application opens by number.
constexpr uint16_t LowContexts = glosa::FirstAutomaticContext;

std::string Identifier(const UnitConstant& constant) {
  return std::string(glosa::ConstantPrefix) + ShownText(constant.Name);
}

std::string UpperCased(std::string text) {
  glosa::UpperCase(text);
  return text;
}

class HelpChecker {
 public:
  HelpChecker(const HelpFile& file, int width)
      : File(file), Width(width), PerTopic(file.Topics.size()) {}

  std::vector<std::string> Findings() {
    const std::vector<bool> reachable = Reachable();
    for (std::size_t topic = 0; topic < File.Topics.size(); ++topic) {
      CheckReferences(topic);
      CheckReach(topic, reachable[topic]);
      CheckSharedContexts(topic);
    }
    CheckConstants();
    for (std::size_t topic = 0; topic < File.Topics.size(); ++topic) CheckWidths(topic);
    std::vector<std::string> findings;
    for (std::size_t topic = 0; topic < File.Topics.size(); ++topic) {
      const std::string place = reader_texts::TopicPlace(File, File.Topics[topic]);
      for (const std::string& what : PerTopic[topic]) {
        findings.push_back(reader_texts::FindingLine(File.FileName, place, what));
      }
    }
    findings.insert(findings.end(), WithoutTopic.begin(), WithoutTopic.end());
    return findings;
  }

 private:
  // From the first topic and the low numbers, along the references.
  std::vector<bool> Reachable() const {
    std::vector<bool> reached(File.Topics.size());
    std::queue<std::size_t> pending;
    auto reach = [&](std::optional<std::size_t> topic) {
      if (topic && !reached[*topic]) {
        reached[*topic] = true;
        pending.push(*topic);
      }
    };
    if (!File.Topics.empty()) reach(0);
    for (uint16_t context = 0; context < LowContexts; ++context) {
      reach(TopicOfContext(File, context));
    }
    for (; !pending.empty(); pending.pop()) {
      for (const Reference& reference : File.Topics[pending.front()].References) {
        reach(TopicOfContext(File, reference.Target));
      }
    }
    return reached;
  }

  void CheckReferences(std::size_t topic) {
    const std::string text = TopicText(File.Topics[topic]);
    int number = 0;
    for (const Reference& reference : File.Topics[topic].References) {
      ++number;
      if (TopicOfContext(File, reference.Target)) continue;
      const std::string shown =
          ShownText(std::string_view(text).substr(reference.Offset - 1, reference.Length));
      PerTopic[topic].push_back(
          reference.Target == UnresolvedContext
              ? check_texts::ReferenceUnresolved(number, shown)
              : check_texts::ReferenceWithoutTopic(number, shown, reference.Target));
    }
  }

  void CheckReach(std::size_t topic, bool reachable) {
    if (File.Topics[topic].Contexts.empty()) {
      PerTopic[topic].push_back(check_texts::TopicWithoutContext());
    } else if (!reachable) {
      PerTopic[topic].push_back(check_texts::TopicUnreachable(LowContexts));
    }
  }

  void CheckSharedContexts(std::size_t topic) {
    for (uint16_t context : File.Topics[topic].Contexts) {
      if (NamesOf(File, context).size() > 1) {
        PerTopic[topic].push_back(check_texts::ContextShared(context, ShownNames(File, context)));
      }
    }
  }

  // Identifiers compare without regard to case in Pascal.
  void CheckConstants() {
    if (!File.Names) return;
    std::map<std::string, uint16_t> firstContext;
    for (const UnitConstant& constant : File.Names->Constants()) {
      const auto [first, isNew] = firstContext.emplace(UpperCased(constant.Name), constant.Value);
      if (!isNew)
        AddForName(constant, check_texts::IdentifierShared(Identifier(constant), first->second));
      if (!std::all_of(constant.Name.begin(), constant.Name.end(), glosa::IsIdentifierChar)) {
        AddForName(constant, check_texts::NotPascalIdentifier(Identifier(constant)));
      }
      if (!TopicOfContext(File, constant.Value))
        AddForName(constant, check_texts::NameWithoutTopic());
    }
  }

  void AddForName(const UnitConstant& constant, std::string what) {
    if (const std::optional<std::size_t> topic = TopicOfContext(File, constant.Value)) {
      PerTopic[*topic].push_back(std::move(what));
    } else {
      WithoutTopic.push_back(reader_texts::FindingLine(
          File.FileName, reader_texts::NamePlace(ShownText(constant.Name), constant.Value), what));
    }
  }

  void CheckWidths(std::size_t topic) {
    int number = 0;
    for (const Paragraph& paragraph : File.Topics[topic].Paragraphs) {
      ++number;
      if (paragraph.Wraps) continue;
      std::string_view text = paragraph.Text;
      for (int line = 1; !text.empty(); ++line) {
        const std::size_t end = std::min(text.find(glosa::TextLineEnd), text.size());
        if (end > static_cast<std::size_t>(Width)) {
          PerTopic[topic].push_back(check_texts::FixedLineTooWide(number, line, end, Width));
        }
        text.remove_prefix(std::min(end + 1, text.size()));
      }
    }
  }

  const HelpFile& File;
  int Width;
  std::vector<std::vector<std::string>> PerTopic;
  std::vector<std::string> WithoutTopic;
};

}  // namespace

std::vector<std::string> CheckHelpFile(const HelpFile& file, int width) {
  return HelpChecker(file, width).Findings();
}

}  // namespace glosaview
