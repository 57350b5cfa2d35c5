/*
 * Holds a small source with its expected outputs written out by hand, so that tests compare whole
 * files without using the compiler's own writing code. Bytes and Repeat assemble the binary parts,
 * and ExampleSource reads the larger example from disk.
 */
#ifndef GLOSA_DRIVER_DEMO_FILES_TESTING_H
#define GLOSA_DRIVER_DEMO_FILES_TESTING_H

#include <fstream>
#include <sstream>
#include <string>

// The five-line demonstration source and the two files it compiles to, for
// the tests of whole runs.
namespace glosa::demo {

// Takes numbers because the expected files contain zero bytes, at which a literal turned into a
// string would end.
inline std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes += static_cast<char>(value);
  return bytes;
}

inline std::string Repeat(const std::string& bytes, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += bytes;
  return result;
}

inline const std::string Source =
    ".topic Intro\r\n"
    "Welcome. Read {the index:Index} first.\r\n"
    "\r\n"
    ".topic Index=10, Contents\r\n"
    "Back to {Intro}.\r\n";

inline const std::string NoTopic = Bytes({0xFF, 0xFF, 0xFF, 0xFF});

// Positions depend on the lengths before them: 12 + 7 + 31 + 7 gives 57 for the second topic, and
// 57 + 7 + 15 + 7 gives 86 (0x56) for the index. A change to a text moves them all.
inline const std::string HelpFile =
    "ZKQW" + Bytes({0xA2, 0, 0, 0, 0x56, 0, 0, 0}) +
    // First topic, at 12: one wrapping paragraph of 31 bytes, one reference.
    Bytes({0x10, 0x27, 1, 0, 0x1F, 0, 1}) + "Welcome. Read the\xFFindex first. " +
    Bytes({1, 0, 0x0A, 0, 0x0F, 0, 9}) +
    // Second topic, at 57.
    Bytes({0x10, 0x27, 1, 0, 0x0F, 0, 1}) + "Back to Intro. " + Bytes({1, 0, 3, 0, 9, 0, 5}) +
    // The index, at 86: 20 entries.
    Bytes({0x11, 0x27, 0x14, 0}) + Repeat(NoTopic, 3) + Bytes({0x0C, 0, 0, 0}) +
    Repeat(NoTopic, 6) + Bytes({0x39, 0, 0, 0, 0x39, 0, 0, 0}) + Repeat(NoTopic, 8);

// The constants are sorted by name, not by number or place in the source. Contents follows
// Index=10 and so gets 11.
inline const std::string SymbolUnit =
    "unit DEMO;\r\n"
    "\r\n"
    "interface\r\n"
    "\r\n"
    "const\r\n"
    "\r\n"
    "  hcContents             = 11;\r\n"
    "  hcIndex                = 10;\r\n"
    "  hcIntro                = 3;\r\n"
    "\r\n"
    "implementation\r\n"
    "\r\n"
    "end.\r\n";

inline const std::string EmptyHelpFile =
    "ZKQW" + Bytes({0x0E, 0, 0, 0, 0x12, 0, 0, 0, 0x10, 0x27, 0, 0, 0, 0, 0x11, 0x27, 0, 0});

// The bundled example source, tinyed.txt.
inline std::string ExampleSource() {
  // Binary mode keeps the line ends as they are. A file that cannot be opened gives an empty
  // string, not an error.
  std::ifstream file(std::string(GLOSA_EXAMPLES_DIR) + "/tinyed.txt", std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

inline const std::string Banner = "Compilateur d'Aide Version 1.0  GLOSA pour Linux\r\n";
// The literal is split because the letter e is a hexadecimal digit and would be read as part of
// the escape.
inline const std::string Prompt =
    "Appuyer sur Entr\x82"
    "e...\r\n";

}  // namespace glosa::demo

#endif
