#ifndef GLOSAVIEW_READER_TOPIC_RECORD_H
#define GLOSAVIEW_READER_TOPIC_RECORD_H

#include <cstdint>
#include <string_view>

#include "glosaview/reader/topic.h"

namespace glosaview {

// Reads the topic record that begins at start in the file's bytes and must
// end by limit (where the index begins), checking every count and size
// before it is used: a record that cannot be right fails with ReadError
// for fileName. into, when given, gets the topic's paragraphs and
// references (not its contexts, which the index gives). Returns where the
// next record begins.
int64_t ReadTopicRecord(std::string_view fileName, std::string_view bytes, int64_t start,
                        int64_t limit, Topic* into);

}  // namespace glosaview

#endif
