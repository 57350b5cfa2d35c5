#include "glosaview/decompile/source_writer.h"

#include <string_view>

#include "glosa/helpfile/help_format.h"
#include "glosaview/decompile/source_names.h"
#include "glosaview/decompile/source_texts.h"
#include "glosaview/decompile/topic_lines.h"
#include "glosaview/reader/reader_texts.h"
#include "glosaview/reader/shown_text.h"
#include "language/context_numbering.h"
#include "language/source_encoding.h"
#include "language/source_line.h"
#include "text/code_page_850.h"

namespace glosaview {

namespace {

constexpr std::string_view SourceLineEnd = "\r\n";
// A line that is no header and that ends the paragraph before it: the
// topic after it gets no name, as one that lost all its numbers.
constexpr std::string_view NamelessHeader = glosa::EndOfSourceLine;

// The source goes out topic by topic, twice over: once to learn whether
// GLOSA would read its bytes as UTF-8 (and to tell its problems), once to
// write it in the form GLOSA reads back as the same bytes.
class SourceWriter {
 public:
  SourceWriter(const HelpFile& file, std::ostream& problems) : File(file), ProblemLines(problems) {}

  std::size_t Write(std::ostream& out) {
    if (File.Topics.empty()) Problems.push_back({"", source_texts::NoTopics()});
    CheckIndexLength();
    Names = ChooseSourceNames(File, Problems);
    TellProblems();
    bool marked = false;
    glosa::Utf8Scanner scanner;
    EachLine([&](std::string_view line) {
      marked = marked || (!Started && line.starts_with(glosa::Utf8ByteOrderMark));
      Started = true;
      scanner.Scan(line);
    });
    const bool utf8 = glosa::EncodingOf(marked, scanner) == glosa::SourceEncoding::Utf8;
    Counter = FirstCounter;
    Telling = false;
    if (utf8) out << glosa::Utf8ByteOrderMark;
    EachLine([&out, utf8](std::string_view line) {
      if (utf8) {
        out << glosa::Cp850ToUtf8(line);
      } else {
        out << line;
      }
    });
    return Told;
  }

 private:
  // Each line of the source with its end, to write.
  template <typename Write>
  void EachLine(Write write) {
    for (std::size_t topic = 0; topic < File.Topics.size(); ++topic) {
      if (topic > 0) write(SourceLineEnd);
      for (std::string& line : TopicSource(topic)) {
        line += SourceLineEnd;
        write(line);
      }
      TellProblems();
    }
  }

  void TellProblems() {
    if (Telling) {
      for (const SourceProblem& problem : Problems) {
        ProblemLines << (problem.Place.empty() ? File.FileName + ": " + problem.What
                                               : reader_texts::FindingLine(
                                                     File.FileName, problem.Place, problem.What))
                     << '\n';
        ++Told;
      }
    }
    Problems.clear();
  }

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
    const std::string place = reader_texts::TopicPlace(File, index);
    const auto headers = Names.Headers.find(index);
    std::vector<std::string> lines{Header(
        headers == Names.Headers.end() ? std::vector<HeaderName>{} : headers->second, place)};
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
  std::ostream& ProblemLines;
  // Those of the topic at hand, until they are told.
  SourceProblems Problems;
  bool Telling = true;
  std::size_t Told = 0;
  SourceNames Names;
  // The compiler's numbering starts after this number.
  static constexpr int FirstCounter = glosa::FirstAutomaticContext - 1;
  int Counter = FirstCounter;
  // Whether the first line has gone by, which alone may carry the mark.
  bool Started = false;
};

}  // namespace

std::size_t DecompileHelpFile(const HelpFile& file, std::ostream& out, std::ostream& problems) {
  return SourceWriter(file, problems).Write(out);
}

}  // namespace glosaview
