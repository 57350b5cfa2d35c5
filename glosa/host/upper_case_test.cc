/*
 * Checks capitals made in place, at the edges of the letter ranges and on bytes beyond ASCII.
 */
#include "glosa/host/upper_case.h"

#include <gtest/gtest.h>

#include <string>

namespace glosa {
namespace {

TEST(UpperCaseTest, ChangesOnlyTheLettersAToZ) {
  // The literal is split because the hex escape would otherwise take the a as another digit.
  std::string text =
      "\x82"
      "a_z9";
  UpperCase(text);
  EXPECT_EQ(text,
            "\x82"
            "A_Z9");
  std::string edges = "`az{@AZ[\x85\xFF";
  UpperCase(edges);
  EXPECT_EQ(edges, "`AZ{@AZ[\x85\xFF");
}

}  // namespace
}  // namespace glosa
