#ifndef TESTING_POSITIONED_CALLS_H
#define TESTING_POSITIONED_CALLS_H

#include <gtest/gtest.h>

#include <string>

#include "glosa/host/host.h"

namespace testing_support {

// What ExpectPositionedCalls leaves in the file.
inline const std::string PositionedCallsFile("abXYef!\0Z", 9);

// Writes to a new file through its handle, and writes and reads it at
// positions, which must leave the file pointer where it was.
inline void ExpectPositionedCalls(glosa::Host& host, glosa::FileHandle handle) {
  EXPECT_EQ(host.Write(handle, "abcdef", 6).Value, 6);
  EXPECT_EQ(host.WriteAt(handle, 2, "XY", 2).Value, 2);
  EXPECT_EQ(host.WriteAt(handle, 8, "Z", 1).Value, 1);
  char read[4] = {};
  EXPECT_EQ(host.ReadAt(handle, 3, read, 4).Value, 4);
  EXPECT_EQ(std::string(read, 4), std::string("Yef\0", 4));
  EXPECT_EQ(host.ReadAt(handle, 9, read, 4).Value, 0);
  EXPECT_EQ(host.Write(handle, "!", 1).Value, 1);
}

}  // namespace testing_support

#endif
