#ifndef GLOSAVIEW_READER_READER_TEXTS_H
#define GLOSAVIEW_READER_READER_TEXTS_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "glosaview/reader/help_file.h"

// The reader's texts: why a file is refused, and the lines in which every
// mode reports on a file, in UTF-8, in the chosen language (text_language.h):
// French as GLOSA speaks to the same authors, or English. The viewer's texts
// read alike: "topic" and "référence" (or "reference"), a colon with no
// blank before it, guillemets with none inside, no full stop at the end.
// Names of files and topics come in as the user should see them (already in
// UTF-8).
namespace glosaview::reader_texts {

// "Erreur: FILE, octet N: problem" ("Error: FILE, byte N: problem"), or
// without the offset.
std::string ErrorLine(std::string_view fileName, std::optional<int64_t> offset,
                      std::string_view problem);
// The same without "Erreur: ", for a line that says more around it.
std::string ProblemAt(std::string_view fileName, std::optional<int64_t> offset,
                      std::string_view problem);
// "Attention: FILE: problem" ("Warning: FILE: problem").
std::string WarningLine(std::string_view fileName, std::string_view problem);
// A finding of a mode about a place in the file: "FILE: place: what".
std::string FindingLine(std::string_view fileName, std::string_view place, std::string_view what);
// The place of a topic in a finding: "topic Intro (contexte 3)" by its
// name, "topic à l'octet 57 (contextes 10, 11)" without one.
std::string TopicPlace(const HelpFile& file, std::size_t topic);
// The place of a name of the unit: "nom X (contexte N)".
std::string NamePlace(std::string_view name, uint16_t context);
// "1 octet", "2 octets".
std::string ByteCount(int64_t count);

// Reading the bytes.
std::string OpenFailed(int hostError);
std::string ReadFailed(int hostError);
std::string FileTooLarge(int64_t size, int64_t limit);
std::string FileShrank(int64_t expected, int64_t got);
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
std::string EntryInsideTopic(uint16_t context, int64_t target, int64_t topicOffset);

// Topic records.
std::string TopicWrongType(uint16_t typeId);
std::string NegativeParagraphCount(int16_t count);
std::string NegativeReferenceCount(int16_t count);
std::string TooManyParagraphs(int64_t topicOffset, int16_t count, int64_t bytesLeft,
                              int64_t indexOffset);
std::string TooManyReferences(int64_t topicOffset, int16_t count, int64_t bytesLeft,
                              int64_t indexOffset);
std::string ParagraphTextPastEnd(int64_t topicOffset, int paragraph, uint16_t size,
                                 int64_t bytesLeft, int64_t indexOffset);
std::string TopicRecordPastEnd(int64_t topicOffset, int64_t indexOffset);
std::string BadWrapFlag(int paragraph, uint8_t flag);
std::string ReferenceOutsideText(int reference, uint16_t offset, uint8_t length,
                                 int64_t textLength);

// The unit of names: what its line should have been.
std::string UnitNotGlosaLayout(int line, std::string_view expected);
std::string UnitLineExpected();
std::string ConstantLineExpected();
std::string LineExpected(std::string_view line);
std::string EndAfterUnit();

}  // namespace glosaview::reader_texts

#endif
