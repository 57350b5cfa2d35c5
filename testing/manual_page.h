#ifndef TESTING_MANUAL_PAGE_H
#define TESTING_MANUAL_PAGE_H

#include <filesystem>
#include <string>

// The manual pages that the programs install, as their tests see them.
namespace testing_support {

// The roff source of the page; a test failure, and nothing, when it cannot be read.
std::string ManualPageSource(const std::filesystem::path& page);

// groff renders the page with every warning on and has nothing to say. Skips
// the test where groff is missing, so a test calls it last.
void ExpectManualPageRendersCleanly(const std::filesystem::path& page);

}  // namespace testing_support

#endif
