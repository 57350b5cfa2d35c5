#include "glosaview/decompile/source_writer.h"

#include "glosa/helpfile/help_format.h"
#include "glosaview/decompile/source_encoding.h"
#include "glosaview/decompile/source_names.h"
#include "glosaview/decompile/source_texts.h"
#include "glosaview/decompile/topic_lines.h"
#include "glosaview/reader/reader_texts.h"
#include "glosaview/reader/shown_text.h"
#include "language/context_numbering.h"
#include "language/source_line.h"

namespace glosaview {

namespace {

constexpr std::string_view SourceLineEnd = "\r\n";
// A line that is no header and that ends the paragraph before it: the
// topic after it gets no name, as one that lost all its numbers.
constexpr std::string_view NamelessHeader = glosa::EndOfSourceLine;

class SourceWriter {
 public:
  explicit SourceWriter(const HelpFile& file) : File(file) {}

  DecompiledSource Write() {
    if (File.Topics.empty()) Problems.push_back({"", source_texts::NoTopics()});
    CheckIndexLength();
    Names = ChooseSourceNames(File, Problems);
    std::string bytes;
    for (std::size_t topic = 0; topic < File.Topics.size(); ++topic) {
      if (topic > 0) bytes += SourceLineEnd;
      for (const std::string& line : TopicSource(topic)) {
        bytes += line;
        bytes += SourceLineEnd;
      }
    }
    DecompiledSource source{ForGlosa(std::move(bytes)), {}};
    for (const SourceProblem& problem : Problems) {
      source.Problems.push_back(
          problem.Place.empty()
              ? File.FileName + ": " + problem.What
              : reader_texts::FindingLine(File.FileName, problem.Place, problem.What));
    }
    return source;
  }

 private:
  // GLOSA's index ends with the tens that hold its highest number.
  void CheckIndexLength() {
    std::size_t expected = 0;
    for (std::size_t context = 0; context < File.Index.size(); ++context) {
      if (File.Index[context] != NoTopic) {
        expected = static_cast<std::size_t>(glosa::IndexEntriesFor(static_cast<int32_t>(context)));
      }
    }
    if (File.Index.size() != expected) {
      Problems.push_back({"", source_texts::IndexLength(File.Index.size(), expected)});
    }
  }

  std::vector<std::string> TopicSource(std::size_t index) {
    const Topic& topic = File.Topics[index];
    const std::string place = reader_texts::TopicPlace(File, topic);
    std::vector<std::string> lines{Header(Names.Headers[index], place)};
    std::vector<std::string> body = TopicLines(topic, References(topic, place), place, Problems);
    lines.insert(lines.end(), std::make_move_iterator(body.begin()),
                 std::make_move_iterator(body.end()));
    return lines;
  }

  // header -> '.topic' def { ',' def }    def: name [ '=' number ], the number
  // written where the compiler's own numbering would give another. The
  // names that no source line holds are left out.
  std::string Header(const std::vector<HeaderName>& names, const std::string& place) {
    if (names.empty()) return std::string(NamelessHeader);
    std::string line = ".topic ";
    bool empty = true;
    // As long as the whole header would be, with the numbering it would give.
    std::size_t wholeLength = line.size();
    int wholeCounter = Counter;
    std::size_t left = 0;
    for (const HeaderName& name : names) {
      wholeLength += Definition(name, wholeCounter, &name == &names.front()).size();
      wholeCounter = name.Value;
      const std::string definition = Definition(name, Counter, empty);
      if (line.size() + definition.size() > glosa::MaxSourceLine) {
        ++left;
        continue;
      }
      line += definition;
      empty = false;
      Counter = name.Value;
    }
    if (left > 0) {
      Problems.push_back(
          {place, source_texts::HeaderTooLong(wholeLength, glosa::MaxSourceLine, left)});
    }
    return line;
  }

  static std::string Definition(const HeaderName& name, int counter, bool first) {
    std::string definition = first ? name.Name : ", " + name.Name;
    if (name.Value != counter + 1) definition += "=" + std::to_string(name.Value);
    return definition;
  }

  std::vector<SourceReference> References(const Topic& topic, const std::string& place) {
    std::vector<SourceReference> references;
    int number = 0;
    for (const Reference& reference : topic.References) {
      ++number;
      references.push_back({static_cast<std::size_t>(reference.Offset - 1), reference.Length,
                            TargetName(reference.Target, number, place)});
    }
    return references;
  }

  // A reference that no name can lead to its target comes back unresolved.
  std::string TargetName(uint16_t target, int number, const std::string& place) {
    if (target == UnresolvedContext) return Names.UnresolvedName;
    if (auto name = Names.ReferenceNames.find(target); name != Names.ReferenceNames.end()) {
      return name->second;
    }
    Problems.push_back({place, TopicOfContext(File, target)
                                   ? source_texts::ReferenceNameless(number, target)
                                   : source_texts::ReferenceTarget(number, target)});
    return Names.UnresolvedName;
  }

  const HelpFile& File;
  SourceProblems Problems;
  SourceNames Names;
  int Counter = glosa::FirstAutomaticContext - 1;
};

}  // namespace

DecompiledSource DecompileHelpFile(const HelpFile& file) {
  return SourceWriter(file).Write();
}

}  // namespace glosaview
