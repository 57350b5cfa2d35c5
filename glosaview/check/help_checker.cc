#include "glosaview/check/help_checker.h"

#include <algorithm>
#include <map>
#include <queue>
#include <string_view>

#include "glosa/helpfile/help_format.h"
#include "glosaview/check/check_texts.h"
#include "glosaview/reader/reader_texts.h"
#include "glosaview/reader/shown_text.h"
#include "language/pascal_identifier.h"
#include "language/unit_layout.h"
#include "text/upper_case.h"

namespace glosaview {

namespace {

std::string Identifier(const UnitConstant& constant) {
  return std::string(glosa::ConstantPrefix) + ShownText(constant.Name);
}

std::string UpperCased(std::string text) {
  glosa::UpperCase(text);
  return text;
}

// Findings go out topic by topic as they are found: only those of the
// unit's names, which a unit bounds, wait for their topic. The notes, when
// asked for, come after them in a pass of their own, which alone browses.
class HelpChecker {
 public:
  HelpChecker(const HelpFile& file, int width, std::ostream& out)
      : File(file), Width(width), Out(out) {}

  CheckCounts Run(std::ostream* notes) {
    CheckConstants();
    for (std::size_t topic = 0; topic < File.Topics.size(); ++topic) {
      const Topic shown = File.Topics[topic];
      CheckReferences(shown);
      CheckHasContext(topic);
      CheckSharedContexts(topic);
      if (auto named = ForNames.find(topic); named != ForNames.end()) {
        for (std::string& what : named->second) Here.push_back(std::move(what));
      }
      CheckWidths(shown);
      WriteFindings(topic);
    }
    for (const std::string& finding : WithoutTopic) Write(finding);
    if (notes != nullptr) WriteNotes(ReachedByBrowsing(), *notes);
    return Counts;
  }

 private:
  // From the first topic, along the references, as a reader browses.
  std::vector<bool> ReachedByBrowsing() const {
    std::vector<bool> reached(File.Topics.size());
    std::queue<std::size_t> pending;
    auto reach = [&](std::optional<std::size_t> topic) {
      if (topic && !reached[*topic]) {
        reached[*topic] = true;
        pending.push(*topic);
      }
    };
    if (!File.Topics.empty()) reach(0);
    for (; !pending.empty(); pending.pop()) {
      const Topic from = File.Topics[pending.front()];
      for (const Reference& reference : from.References) {
        reach(TopicOfContext(File, reference.Target));
      }
    }
    return reached;
  }

  void CheckReferences(const Topic& topic) {
    int number = 0;
    for (const Reference& reference : topic.References) {
      ++number;
      if (TopicOfContext(File, reference.Target)) continue;
      const std::string shown = ShownText(ReferencedText(topic, reference));
      Here.push_back(reference.Target == UnresolvedContext
                         ? check_texts::ReferenceUnresolved(number, shown)
                         : check_texts::ReferenceWithoutTopic(number, shown, reference.Target));
    }
  }

  void CheckHasContext(std::size_t topic) {
    if (File.Topics.ContextsOf(topic).empty()) Here.push_back(check_texts::TopicWithoutContext());
  }

  // A topic that a context number leads to is one the application opens
  // by its name, whether references lead to it or not.
  void WriteNotes(const std::vector<bool>& browsed, std::ostream& notes) {
    for (std::size_t topic = 0; topic < File.Topics.size(); ++topic) {
      if (browsed[topic] || File.Topics.ContextsOf(topic).empty()) continue;
      notes << reader_texts::FindingLine(File.FileName, reader_texts::TopicPlace(File, topic),
                                         check_texts::TopicNotBrowsed())
            << '\n';
      ++Counts.Notes;
    }
  }

  void CheckSharedContexts(std::size_t topic) {
    for (uint16_t context : File.Topics.ContextsOf(topic)) {
      if (NamesOf(File, context).size() > 1) {
        Here.push_back(check_texts::ContextShared(context, ShownNames(File, context)));
      }
    }
  }

  // Identifiers compare without regard to case in Pascal.
  void CheckConstants() {
    if (!File.Names) return;
    const std::string& unit = File.Names->UnitName();
    if (!glosa::IsUnitName(unit)) {
      WithoutTopic.push_back(reader_texts::FindingLine(
          File.FileName, check_texts::UnitPlace(ShownText(unit)), check_texts::UnitNameRefused()));
    }
    std::map<std::string, uint16_t> firstContext;
    for (const UnitConstant& constant : File.Names->Constants()) {
      const auto [first, isNew] = firstContext.emplace(UpperCased(constant.Name), constant.Value);
      if (!isNew)
        AddForName(constant, check_texts::IdentifierShared(Identifier(constant), first->second));
      if (!glosa::MakesConstantIdentifier(constant.Name)) {
        AddForName(constant, check_texts::NotPascalIdentifier(Identifier(constant)));
      }
      if (!TopicOfContext(File, constant.Value))
        AddForName(constant, check_texts::NameWithoutTopic());
    }
  }

  void AddForName(const UnitConstant& constant, std::string what) {
    if (const std::optional<std::size_t> topic = TopicOfContext(File, constant.Value)) {
      ForNames[*topic].push_back(std::move(what));
    } else {
      WithoutTopic.push_back(reader_texts::FindingLine(
          File.FileName, reader_texts::NamePlace(ShownText(constant.Name), constant.Value), what));
    }
  }

  void CheckWidths(const Topic& topic) {
    int number = 0;
    for (const Paragraph& paragraph : topic.Paragraphs) {
      ++number;
      if (paragraph.Wraps) continue;
      std::string_view text = paragraph.Text;
      for (int line = 1; !text.empty(); ++line) {
        const std::size_t end = std::min(text.find(glosa::TextLineEnd), text.size());
        if (end > static_cast<std::size_t>(Width)) {
          Here.push_back(check_texts::FixedLineTooWide(number, line, end, Width));
        }
        text.remove_prefix(std::min(end + 1, text.size()));
      }
    }
  }

  void WriteFindings(std::size_t topic) {
    if (Here.empty()) return;
    const std::string place = reader_texts::TopicPlace(File, topic);
    for (const std::string& what : Here)
      Write(reader_texts::FindingLine(File.FileName, place, what));
    Here.clear();
  }

  void Write(const std::string& finding) {
    Out << finding << '\n';
    ++Counts.Findings;
  }

  const HelpFile& File;
  int Width;
  std::ostream& Out;
  CheckCounts Counts;
  // The findings of the topic at hand, and those of the names for theirs.
  std::vector<std::string> Here;
  std::map<std::size_t, std::vector<std::string>> ForNames;
  std::vector<std::string> WithoutTopic;
};

}  // namespace

CheckCounts CheckHelpFile(const HelpFile& file, std::ostream& findings, std::ostream* notes,
                          int width) {
  return HelpChecker(file, width, findings).Run(notes);
}

}  // namespace glosaview
