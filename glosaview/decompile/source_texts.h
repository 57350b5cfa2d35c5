#ifndef GLOSAVIEW_DECOMPILE_SOURCE_TEXTS_H
#define GLOSAVIEW_DECOMPILE_SOURCE_TEXTS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What --source cannot give back, as the "what" of a finding line (see
// reader_texts::FindingLine), and the line that sums them up, in UTF-8.
namespace glosaview::source_texts {

std::string Summary(std::string_view fileName, std::size_t problems);

// The file.
std::string NoTopics();
std::string IndexLength(std::size_t entries, std::size_t expected);

// Names and numbers.
// The names left out of the header, and their numbers out of the topic.
std::string HeaderTooLong(std::size_t length, std::size_t limit, std::size_t left);
std::string SameName(std::string_view name);
std::string NotAName();
std::string ContextWithoutName(uint16_t context, std::string_view name);
std::string NameWithoutTopic();

// References.
std::string ReferenceTarget(int reference, uint16_t context);
std::string ReferenceNameless(int reference, uint16_t context);
std::string ReferenceOnNoLine(int reference);
std::string ReferenceOverlaps(int reference);
std::string ReferenceText(int reference, std::string_view shown, std::string_view what);
// A reference whose markup no source line holds: its shown text is cut.
std::string ReferenceCut(int reference, std::string_view shown, std::size_t kept);
// A reference in the part of a topic's text that is cut off.
std::string ReferencePastCut(int reference);

// Topics, paragraphs and lines.
std::string TopicTooLong(std::size_t size, std::size_t kept);
std::string TooManyReferences(std::size_t count, int limit);
std::string ParagraphTooLong(int paragraph, std::size_t size, std::size_t limit);
std::string ParagraphsJoin(int paragraph);
std::string ParagraphEmpty(int paragraph);
std::string ParagraphEnd(int paragraph, std::string_view expected);
std::string LineEndInWrapping(int paragraph);
// A line that no source line holds, and how it was written: on so many
// lines, or cut to its first so many characters.
std::string LineSplit(int paragraph, int line, std::size_t length, std::size_t limit, int lines);
std::string LineCut(int paragraph, int line, std::size_t length, std::size_t limit,
                    std::size_t kept);
std::string LineFeed(int paragraph, int line);
std::string EndOfSourceLine(int paragraph, int line);
std::string WrappingLineStart(int paragraph, int line, std::string_view first);
std::string FixedLineStart(int paragraph, int line);

// What a text holds or ends with that a source cannot write there.
std::string BlankCharacter();
std::string LineFeedCharacter();
std::string LineEndCharacter();
// A character of the source's markup: "«:»".
std::string MarkupCharacter(char markup);
// A brace that would open a reference: "«{» en tête".
std::string BraceFirst();

}  // namespace glosaview::source_texts

#endif
