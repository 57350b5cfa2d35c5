#ifndef GLOSAVIEW_READER_DAMAGED_HELP_FILES_TESTING_H
#define GLOSAVIEW_READER_DAMAGED_HELP_FILES_TESTING_H

#include <ostream>
#include <string>
#include <vector>

namespace glosaview::testing_support {

// The demonstration file, 170 bytes: topics at 12 and 57, the index at 86
// with 20 entries (context 3 at byte 102, 10 at 130, 11 at 134).
const std::string& DemoFile();

// The demonstration file damaged where one rule of the reader catches it,
// and what the reader says: the message after "Erreur: DEMO.HLP, octet ",
// which begins with the offset.
struct Damage {
  const char* What;
  std::string Bytes;
  std::string Message;
  friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.What; }
};

// One damage for each rule, for every reader of help files to refuse alike.
std::vector<Damage> Damages();

}  // namespace glosaview::testing_support

#endif
