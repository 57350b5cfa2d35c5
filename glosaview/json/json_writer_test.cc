/*
 * Checks the JSON output on models built by hand, without a compiler or a parser. One test
 * compares the whole document as text, which also fixes the order of the keys, the indentation and
 * the form of empty lists. The other parses the output again to show that a file name with stray
 * bytes doesn't spoil it.
 */
#include "glosaview/json/json_writer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "glosaview/reader/compiled_help_testing.h"

namespace glosaview {
namespace {

TEST(JsonWriterTest, WritesTheModelWithTextsInUtf8) {
  HelpFile file;
  file.FileName = "ODD.HLP";
  file.FileSize = 120;
  file.IndexOffset = 80;
  // The first reference covers characters 6 to 12, "the", byte 255 and "key", after an é that is
  // one byte here and two in UTF-8. The second is unresolved and empty, and the second topic has
  // nothing but an offset.
  file.Topics = testing_support::RecordsOf(
      {Topic{12, {{true, "caf\x82 the\xFFkey\r"}}, {{3, 6, 7}, {UnresolvedContext, 1, 0}}, {1}},
       Topic{50, {}, {}, {}}});
  // Context 3 holds offset 50, which is the second topic, so the first reference gets "topic": 1,
  // counted from 0.
  file.Index = {NoTopic, 12, NoTopic, 50};
  file.Names = UnitNames{"ODD.PAS", "ODD", {{"Caf\x82", 3}}};
  std::ostringstream out;
  WriteJson(file, out);

  // @ stands for the no-break space that byte 255 becomes.
  std::string expected = R"({
  "file": "ODD.HLP",
  "size": 120,
  "indexOffset": 80,
  "topics": [
    {
      "offset": 12,
      "contexts": [
        1
      ],
      "paragraphs": [
        {
          "wrap": true,
          "text": "café the@key\r"
        }
      ],
      "references": [
        {
          "target": 3,
          "topic": 1,
          "offset": 6,
          "length": 7,
          "text": "the@key"
        },
        {
          "target": 65535,
          "topic": null,
          "offset": 1,
          "length": 0,
          "text": ""
        }
      ]
    },
    {
      "offset": 50,
      "contexts": [],
      "paragraphs": [],
      "references": []
    }
  ],
  "index": [
    null,
    12,
    null,
    50
  ],
  "names": {
    "file": "ODD.PAS",
    "unit": "ODD",
    "constants": [
      {
        "name": "Café",
        "context": 3
      }
    ]
  }
}
)";
  // A raw string does not process escapes, so the no-break space is put in afterwards. For the
  // same reason the \r above stays a backslash and an r, just as JSON writes it.
  for (std::size_t at; (at = expected.find('@')) != std::string::npos;) {
    expected.replace(at, 1, "\u00A0");
  }
  EXPECT_EQ(out.str(), expected);
}

TEST(JsonWriterTest, FileNamesThatAreNoUtf8StillGiveValidJson) {
  HelpFile file;
  file.FileName = "caf\x82.hlp";
  std::ostringstream out;
  WriteJson(file, out);
  // parse throws on invalid input, so the test would fail here if the byte had been written as it
  // is.
  const nlohmann::json parsed = nlohmann::json::parse(out.str());
  // 0x82 cannot stand alone in UTF-8 and becomes the replacement character; file names are not
  // converted from the code page.
  EXPECT_EQ(parsed["file"], "caf\uFFFD.hlp");
  EXPECT_TRUE(parsed["names"].is_null());
}

}  // namespace
}  // namespace glosaview
