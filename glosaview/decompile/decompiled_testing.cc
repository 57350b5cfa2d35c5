#include "glosaview/decompile/decompiled_testing.h"

#include <gtest/gtest.h>

#include <sstream>

#include "glosaview/decompile/source_writer.h"

namespace glosaview::testing_support {

Decompiled Decompile(const HelpFile& file) {
  std::ostringstream source;
  std::ostringstream problems;
  const std::size_t count = DecompileHelpFile(file, source, problems);
  Decompiled decompiled{source.str(), {}};
  std::istringstream lines(problems.str());
  for (std::string line; std::getline(lines, line);) decompiled.Problems.push_back(line);
  EXPECT_EQ(count, decompiled.Problems.size());
  return decompiled;
}

}  // namespace glosaview::testing_support
