/*
 * Checks a parsed help file and its unit of names, and returns findings and notes as finished
 * lines. The checks run in several passes, some by topic and one by constant, so their messages
 * are first gathered in one list for each topic. Report then goes through those lists, which gives
 * the lines in topic order whatever pass found them. Findings that belong to no topic are kept
 * apart and come last.
 */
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

// Serves for one report: the lists are never cleared, so a second call to Report would repeat the
// messages. It refers to the file, which must outlive it.
class HelpChecker {
 public:
  HelpChecker(const HelpFile& file, int width)
      : File(file), Width(width), PerTopic(file.Topics.size()), NotesPerTopic(file.Topics.size()) {}

  CheckReport Report() {
    const std::vector<bool> browsed = ReachedByBrowsing();
    for (std::size_t topic = 0; topic < File.Topics.size(); ++topic) {
      CheckReferences(topic);
      CheckReach(topic, browsed[topic]);
      CheckSharedContexts(topic);
    }
    // Stands between the two loops so that, within a topic, messages about names come after those
    // on references and contexts and before those on widths.
    CheckConstants();
    for (std::size_t topic = 0; topic < File.Topics.size(); ++topic) CheckWidths(topic);
    CheckReport report;
    for (std::size_t topic = 0; topic < File.Topics.size(); ++topic) {
      const std::string place = reader_texts::TopicPlace(File, File.Topics[topic]);
      for (const std::string& what : PerTopic[topic]) {
        report.Findings.push_back(reader_texts::FindingLine(File.FileName, place, what));
      }
      for (const std::string& what : NotesPerTopic[topic]) {
        report.Notes.push_back(reader_texts::FindingLine(File.FileName, place, what));
      }
    }
    // These are full lines already, made with their own places, so they aren't passed through
    // FindingLine again.
    report.Findings.insert(report.Findings.end(), WithoutTopic.begin(), WithoutTopic.end());
    return report;
  }

 private:
  // From the first topic, along the references, as a reader browses.
  std::vector<bool> ReachedByBrowsing() const {
    std::vector<bool> reached(File.Topics.size());
    std::queue<std::size_t> pending;
    auto reach = [&](std::optional<std::size_t> topic) {
      // Marked when queued, not when visited, so a topic is queued once and references that form a
      // circle come to an end.
      if (topic && !reached[*topic]) {
        reached[*topic] = true;
        pending.push(*topic);
      }
    };
    if (!File.Topics.empty()) reach(0);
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
      // Counts the good references too, so the number is the reference's place in the topic.
      ++number;
      if (TopicOfContext(File, reference.Target)) continue;
      // Offsets count from 1: offset 9 and length 6 take bytes 8 to 13, the "editor" of "See the
      // editor".
      const std::string shown =
          ShownText(std::string_view(text).substr(reference.Offset - 1, reference.Length));
      PerTopic[topic].push_back(
          reference.Target == UnresolvedContext
              ? check_texts::ReferenceUnresolved(number, shown)
              : check_texts::ReferenceWithoutTopic(number, shown, reference.Target));
    }
  }

  // A topic that a context number leads to is one the application opens
  // by its name, whether references lead to it or not.
  void CheckReach(std::size_t topic, bool browsed) {
    // A topic gets the finding or the note, not both; without a context it makes no difference
    // whether it was browsed.
    if (File.Topics[topic].Contexts.empty()) {
      PerTopic[topic].push_back(check_texts::TopicWithoutContext());
    } else if (!browsed) {
      NotesPerTopic[topic].push_back(check_texts::TopicNotBrowsed());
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
    const std::string& unit = File.Names->UnitName();
    if (!glosa::IsUnitName(unit)) {
      WithoutTopic.push_back(reader_texts::FindingLine(
          File.FileName, check_texts::UnitPlace(ShownText(unit)), check_texts::UnitNameRefused()));
    }
    std::map<std::string, uint16_t> firstContext;
    for (const UnitConstant& constant : File.Names->Constants()) {
      // The first constant keeps its place in the map. With Keys = 3, KEYS = 7 and keys = 9, the
      // second and the third are both reported against context 3. The common prefix isn't needed
      // in the key.
      const auto [first, isNew] = firstContext.emplace(UpperCased(constant.Name), constant.Value);
      if (!isNew)
        AddForName(constant, check_texts::IdentifierShared(Identifier(constant), first->second));
      // Separate tests, so one constant may have several findings.
      if (!glosa::MakesConstantIdentifier(constant.Name)) {
        AddForName(constant, check_texts::NotPascalIdentifier(Identifier(constant)));
      }
      if (!TopicOfContext(File, constant.Value))
        AddForName(constant, check_texts::NameWithoutTopic());
    }
  }

  void AddForName(const UnitConstant& constant, std::string what) {
    // A constant's finding goes with the topic it leads to; without one, the line is made here
    // with the name and its value as the place.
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
      // Skipped after the count, so wrapping paragraphs still have their number; their lines are
      // broken to fit whatever the width.
      if (paragraph.Wraps) continue;
      std::string_view text = paragraph.Text;
      for (int line = 1; !text.empty(); ++line) {
        const std::size_t end = std::min(text.find(glosa::TextLineEnd), text.size());
        if (end > static_cast<std::size_t>(Width)) {
          PerTopic[topic].push_back(check_texts::FixedLineTooWide(number, line, end, Width));
        }
        // The minimum matters for a last line without its end, where end + 1 would pass the text,
        // which remove_prefix doesn't allow.
        text.remove_prefix(std::min(end + 1, text.size()));
      }
    }
  }

  const HelpFile& File;
  int Width;
  std::vector<std::vector<std::string>> PerTopic;
  std::vector<std::vector<std::string>> NotesPerTopic;
  std::vector<std::string> WithoutTopic;
};

}  // namespace

CheckReport CheckHelpFile(const HelpFile& file, int width) {
  return HelpChecker(file, width).Report();
}

}  // namespace glosaview
