#ifndef BENCH_HELP_SOURCE_GENERATOR_H
#define BENCH_HELP_SOURCE_GENERATOR_H

#include <cstdint>
#include <ostream>

namespace glosa::bench {

// What a generated document holds, for the benchmark's report.
struct GeneratedDocument {
  int Topics = 0;
  // Context numbers the help index must hold: the highest one plus 1.
  int Contexts = 0;
  int DefinedNames = 0;
  // Names that references use but no header defines.
  int UndefinedNames = 0;
  int References = 0;
  int64_t SourceBytes = 0;
};

// Topics of about this many bytes, as long as the index has room for their
// names; past that the topics grow instead.
inline constexpr int64_t BytesPerTopic = 2850;
inline constexpr int MaxTopics = 4000;

// Writes a help source of about targetBytes, the same every time for the
// same size: code page 850, CR LF line ends, topics with one to three names
// (some with an explicit context number), wrapping and fixed paragraphs,
// references forward and back (a few to names never defined), runs of empty
// lines. When texinfo is given, the same document is written there as a
// Texinfo manual in UTF-8, one node a topic.
GeneratedDocument GenerateHelpSource(int64_t targetBytes, std::ostream& source,
                                     std::ostream* texinfo = nullptr);

}  // namespace glosa::bench

#endif
