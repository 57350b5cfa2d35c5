/*
 * Turns the numbers and names of a problem into sentences, one function for each kind of problem.
 * Problem texts such as ReadFailed carry neither a file name nor a prefix: ReadError puts them
 * into an ErrorLine, while ReadUnitBeside can put the same text into a WarningLine. Findings are
 * split in a similar way, the fault apart from its place, and FindingLine joins the two with the
 * file name.
 */
#ifndef GLOSAVIEW_READER_MESSAGES_H
#define GLOSAVIEW_READER_MESSAGES_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every text the viewer shows about a file it reads, in French as GLOSA
// speaks to the same authors, in UTF-8. Names of files and topics are
// passed in as the user should see them (already in UTF-8).
namespace glosaview::messages {

// "Erreur: FILE, octet N: problem", or without the offset.
std::string ErrorLine(std::string_view fileName, std::optional<int64_t> offset,
                      std::string_view problem);
// "Attention: FILE: problem".
std::string WarningLine(std::string_view fileName, std::string_view problem);

// Reading the bytes.
std::string OpenFailed(int hostError);
// Serves a failing size query as well as a failing read, and shows the bare error number: access
// denied while asking the size gives "lecture impossible (erreur 5)", though OpenFailed has words
// for that code.
std::string ReadFailed(int hostError);
// Both numbers are bytes. The limit itself is still accepted, so the smallest size refused under a
// limit of 100 is 101.
std::string FileTooLarge(int64_t size, int64_t limit);
// The size the host reported comes first, then the bytes read before a read returned nothing; the
// sentence turns them round, "4 octets lus sur 14" for (14, 4).
std::string FileShrank(int64_t expected, int64_t got);
// The returned string may need an allocation of its own, so large blocks should be released before
// this is called.
std::string OutOfMemory();

// The header and the index.
std::string FileTooShort(int64_t size);
std::string NoMagic(std::string_view firstBytes);
std::string SizeFieldDisagrees(int64_t field, int64_t fileSize);
std::string IndexOutsideFile(int64_t indexOffset, int64_t fileSize);
std::string IndexWrongType(uint16_t typeId);
std::string IndexTooLong(uint16_t count, uint16_t limit);
std::string IndexCountDisagrees(uint16_t count, int64_t bytesLeft);
std::string EntryOutsideFile(uint16_t context, int64_t target);
std::string EntryInHeader(uint16_t context, int64_t target);
std::string EntryInIndex(uint16_t context, int64_t target);
// The three numbers convert to one another silently, so their order matters: the context, the
// offset it leads to, then the offset of the topic.
std::string EntryInsideTopic(uint16_t context, int64_t target, int64_t topicOffset);

// Topic records.
std::string TopicWrongType(uint16_t typeId);
// An int16_t goes from -32768 to 32767, so the 16 bits FFFF are -1 here and not 65535.
std::string NegativeParagraphCount(int16_t count);
std::string NegativeReferenceCount(int16_t count);
std::string TooManyParagraphs(int64_t topicOffset, int16_t count, int64_t bytesLeft,
                              int64_t indexOffset);
std::string TooManyReferences(int64_t topicOffset, int16_t count, int64_t bytesLeft,
                              int64_t indexOffset);
std::string ParagraphTextPastEnd(int64_t topicOffset, int paragraph, uint16_t size,
                                 int64_t bytesLeft, int64_t indexOffset);
std::string TopicRecordPastEnd(int64_t topicOffset, int64_t indexOffset);
// A stream prints a uint8_t as a character, so the flag has to become a number first, or 65 would
// show as "A".
std::string BadWrapFlag(int paragraph, uint8_t flag);
// The end of a reference can reach 65535 + 255 = 65790, so the sum must not be kept in 16 bits
// when it is compared with textLength.
std::string ReferenceOutsideText(int reference, uint16_t offset, uint8_t length,
                                 int64_t textLength);

// The unit of names.
std::string UnitNotGlosaLayout(int line, std::string_view expected);

// Findings of --check, and what --source cannot express: "FILE: place: what".
std::string FindingLine(std::string_view fileName, std::string_view place, std::string_view what);
// The place of a name that leads to no topic: "nom X (contexte N)".
std::string NamePlace(std::string_view name, uint16_t context);
std::string ReferenceUnresolved(int reference, std::string_view text);
std::string ReferenceWithoutTopic(int reference, std::string_view text, uint16_t context);
// Has no argument to name the topic with, so the place given to FindingLine must tell which one it
// is.
std::string TopicWithoutContext();
std::string TopicUnreachable(uint16_t lowContexts);
// Takes the names as one text already joined, the form ShownNames returns: "alpha, Mid, Zeta".
std::string ContextShared(uint16_t context, std::string_view names);
// Different names can end as one identifier, because the unit keeps 20 characters:
// TwentyOneCharactersLongA and TwentyOneCharactersLongB both become TwentyOneCharactersL.
std::string IdentifierShared(std::string_view identifier, uint16_t otherContext);
// GLOSA accepts a topic named $, but Pascal identifiers have no such character.
std::string NotPascalIdentifier(std::string_view identifier);
std::string NameWithoutTopic();
std::string FixedLineTooWide(int paragraph, int line, std::size_t columns, int width);

// What --source cannot give back.
std::string SourceSummary(std::string_view fileName, std::size_t problems);
std::string SourceNoTopics();
std::string SourceIndexLength(std::size_t entries, std::size_t expected);
std::string SourceHeaderTooLong(std::size_t length, std::size_t limit);
std::string SourceSameName(std::string_view name);
std::string SourceNotAName();
std::string SourceContextWithoutName(uint16_t context, std::string_view name);
std::string SourceReferenceTarget(int reference, uint16_t context);
std::string SourceReferenceNameless(int reference, uint16_t context);
std::string SourceReferenceOnNoLine(int reference);
std::string SourceReferenceOverlaps(int reference);
std::string SourceReferenceText(int reference, std::string_view shown, std::string_view what);
std::string SourceTopicTooLong(std::size_t size);
std::string SourceTooManyReferences(std::size_t count, int limit);
std::string SourceParagraphTooLong(int paragraph, std::size_t size, std::size_t limit);
std::string SourceParagraphsJoin(int paragraph);
std::string SourceParagraphEmpty(int paragraph);
std::string SourceParagraphEnd(int paragraph, std::string_view expected);
std::string SourceLineEndInWrapping(int paragraph);
std::string SourceLineTooLong(int paragraph, int line, std::size_t length, std::size_t limit);
std::string SourceLineFeed(int paragraph, int line);
std::string SourceEndOfSourceLine(int paragraph, int line);
std::string SourceWrappingLineStart(int paragraph, int line, std::string_view first);
std::string SourceFixedLineStart(int paragraph, int line);

// The command line.
extern const std::string_view Version;
// A string_view owns no characters, so the definition must refer to text that lives as long as the
// program, such as a literal.
extern const std::string_view Usage;
std::string UsageErrorLine(std::string_view problem);
std::string UnknownOption(std::string_view option);
std::string OptionNeedsValue(std::string_view option);
// The value stays text, so one that is no number at all can be shown too.
std::string BadWidth(std::string_view value, int largest);
std::string TwoModes(std::string_view first, std::string_view second);
std::string NoHelpFile();
std::string TooManyNames(std::string_view extra);
std::string WidthWithoutCheck();
std::string ForceWithoutHtml();
std::string OutputFailed();

}  // namespace glosaview::messages

#endif
