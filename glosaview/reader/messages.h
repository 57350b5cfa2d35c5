#ifndef GLOSAVIEW_READER_MESSAGES_H
#define GLOSAVIEW_READER_MESSAGES_H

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
// "Avertissement: FILE: problem".
std::string WarningLine(std::string_view fileName, std::string_view problem);

// Reading the bytes.
std::string OpenFailed(int hostError);
std::string ReadFailed(int hostError);
std::string FileTooLarge(int64_t size, int64_t limit);
std::string FileShrank(int64_t expected, int64_t got);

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

// The unit of names.
std::string UnitNotGlosaLayout(int line, std::string_view expected);

}  // namespace glosaview::messages

#endif
