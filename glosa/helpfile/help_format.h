#ifndef GLOSA_HELPFILE_HELP_FORMAT_H
#define GLOSA_HELPFILE_HELP_FORMAT_H

#include <cstddef>
#include <cstdint>

// The compiled help file's layout and limits, as every program that writes
// or reads one sees them. Numbers are little-endian.
//   file  -> header { topic } index
//   header -> magic size indexPosition    (size: the bytes after it)
//   topic -> CompiledTopicTypeId paragraphCount { size wrap text }
//            refCount { target offset length }
//   index -> TopicIndexTypeId count { position }
namespace glosa {

inline constexpr uint32_t HelpFileMagic = 0x57514B5A;  // the bytes "ZKQW"
inline constexpr int32_t HelpSizeFieldOffset = 4;
inline constexpr int32_t HelpIndexPositionOffset = 8;
// The size field counts the bytes from here on.
inline constexpr int32_t HelpSizeCountedFrom = 8;
inline constexpr int32_t HelpHeaderSize = 12;

// The type ids the records begin with.
inline constexpr uint16_t CompiledTopicTypeId = 10000;
inline constexpr uint16_t TopicIndexTypeId = 10001;

// A paragraph entry: its size (2 bytes), its wrap flag (1), its text.
inline constexpr int32_t ParagraphEntryHead = 3;
// The most text one paragraph may hold: what a help file reader accepts.
inline constexpr std::size_t MaxParagraphText = 32760;
// The most text one topic may hold: a reference's place in it is 16 bits.
inline constexpr std::size_t MaxTopicText = 65535;
// A topic's reference array never exceeds 32767 bytes.
inline constexpr int16_t MaxTopicRefs = 6553;
// A reference's target in place of a context number: the placeholder FF FF
// that a reference to a name no topic defines keeps.
inline constexpr uint16_t PlaceholderContext = 0xFFFF;

// Context numbers 0 to 8189: the array (4 bytes an entry) stays within 32767 bytes.
inline constexpr int16_t MaxIndexContext = 8189;
inline constexpr uint16_t MaxIndexEntries = MaxIndexContext + 1;
inline constexpr int32_t IndexEntrySize = 4;
// The entry of a context number that leads to no topic.
inline constexpr int32_t NoTopic = -1;
// The index grows ten entries at a time.
inline constexpr int32_t IndexGrowthStep = 10;

// How many entries an index holds once it has one for context.
constexpr int32_t IndexEntriesFor(int32_t context) {
  return (context + IndexGrowthStep) / IndexGrowthStep * IndexGrowthStep;
}

// The bytes of a paragraph's text that stand for more than themselves.
// Each line of a wrapping paragraph ends with a space; each line of a fixed
// paragraph, and each empty line before a paragraph, with a CR, which ends
// a line wherever it stands.
inline constexpr char WrappingLineEnd = ' ';
inline constexpr char TextLineEnd = '\r';
// Stands for a space within a reference's shown text, which no wrapping
// breaks.
inline constexpr char HardBlank = '\xFF';

}  // namespace glosa

#endif
