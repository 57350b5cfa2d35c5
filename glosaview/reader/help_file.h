#ifndef GLOSAVIEW_READER_HELP_FILE_H
#define GLOSAVIEW_READER_HELP_FILE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "glosa/helpfile/help_format.h"

// A compiled help file as the viewer's modes see it: plain values, checked
// against the file when they were read, never changed afterwards. Texts are
// code page 850 bytes, as GLOSA wrote them.
namespace glosaview {

// The target of a reference whose name no topic ever defined.
inline constexpr uint16_t UnresolvedContext = glosa::PlaceholderContext;
// An index entry of a context number that leads to no topic.
using glosa::NoTopic;

struct Paragraph {
  // True when a viewer reflows it to its window; otherwise each line (ended
  // by a CR) stands as it is.
  bool Wraps = false;
  // TextLineEnd (CR) ends a line; HardBlank (255) is the non-breaking space
  // of references.
  std::string Text;
};

struct Reference {
  // A context number, or UnresolvedContext.
  uint16_t Target = 0;
  // The shown text: its first byte in the topic's text, counting from 1, and
  // its length; it always lies within that text.
  uint16_t Offset = 0;
  uint8_t Length = 0;
};

struct Topic {
  // Where the topic's record begins in the file.
  int32_t Offset = 0;
  std::vector<Paragraph> Paragraphs;
  std::vector<Reference> References;
  // The context numbers whose index entry leads to this topic, ascending;
  // none for a topic that only its neighbours' order reaches.
  std::vector<uint16_t> Contexts;
};

// One constant of the Pascal unit GLOSA writes beside the help file.
struct UnitConstant {
  // The topic name after "hc", as the unit has it: cut to its first 20
  // characters, so two long names may come out alike.
  std::string Name;
  uint16_t Value = 0;
};

// A unit's constants, and the names of each context number at hand: the
// modes ask for them context by context, however many constants there are.
class UnitNames {
 public:
  UnitNames() = default;
  UnitNames(std::string fileName, std::string unitName, std::vector<UnitConstant> constants = {});

  // After the constants there are, as the unit's next line.
  void Add(UnitConstant constant);

  const std::string& FileName() const { return File; }
  const std::string& UnitName() const { return Unit; }
  // In the unit's order: ascending names, compared without regard to case.
  const std::vector<UnitConstant>& Constants() const { return InUnitOrder; }
  // The names whose value is context, in the unit's order.
  const std::vector<std::string>& NamesOf(uint16_t context) const;

 private:
  std::string File;
  std::string Unit;
  std::vector<UnitConstant> InUnitOrder;
  std::unordered_map<uint16_t, std::vector<std::string>> ByContext;
};

struct HelpFile {
  std::string FileName;
  int32_t FileSize = 0;
  int32_t IndexOffset = 0;
  // In file order, which is also ascending Offset.
  std::vector<Topic> Topics;
  // Entry i is the Offset of the topic of context number i, or NoTopic.
  std::vector<int32_t> Index;
  // From the unit, when one was found and could be read.
  std::optional<UnitNames> Names;
};

// The topic's paragraphs one after the other: the text that reference
// offsets count in.
std::string TopicText(const Topic& topic);

// The position in Topics of the topic the index leads to for context.
std::optional<std::size_t> TopicOfContext(const HelpFile& file, uint16_t context);

// The position in Topics of the topic whose record begins at offset.
std::optional<std::size_t> TopicAtOffset(const HelpFile& file, int32_t offset);

// The unit's names for context, in the unit's order; none without a unit.
const std::vector<std::string>& NamesOf(const HelpFile& file, uint16_t context);

// The context number of a unit name, compared as GLOSA compares names
// (letters a to z without regard to case).
std::optional<uint16_t> ContextOfName(const HelpFile& file, std::string_view name);

// The name a topic goes by wherever the viewer names it: of the unit's
// names of its context numbers, the first of the lowest number that has one
// (the first name of its header, as GLOSA numbers them); nothing without.
std::optional<std::string> TopicName(const HelpFile& file, const Topic& topic);

// The topic that a user names by typing a context number or a name (code
// page 850, blanks around it aside): digits are read as a number first,
// then, when no topic has that number, as a name, for a header may name a
// topic "20". Nothing when neither leads to a topic.
std::optional<std::size_t> TopicOfNumberOrName(const HelpFile& file, std::string_view typed);

}  // namespace glosaview

#endif
