/*
 * Replaying the pieces front to back keeps output and errors interleaved as the run wrote them.
 */
#include "glosa/driver/held_console.h"

namespace glosa {

void HeldConsole::Hold(Stream to, std::string_view bytes) {
  // Output "a", Output "b", Errors "c" leave two pieces: "ab" and "c".
  if (!Held.empty() && Held.back().To == to) {
    Held.back().Bytes.append(bytes);
  } else {
    Held.push_back({to, std::string(bytes)});
  }
}

// Held is not cleared, so a second call writes everything again.
void HeldConsole::Show() const {
  for (const Piece& piece : Held) {
    switch (piece.To) {
      case Stream::Output:
        Inner.WriteOutput(piece.Bytes);
        break;
      case Stream::Utf8Output:
        Inner.WriteUtf8Output(piece.Bytes);
        break;
      case Stream::Errors:
        // Standard error goes at once: what came before it goes first.
        Inner.FlushOutput();
        Inner.WriteErrors(piece.Bytes);
        break;
    }
  }
}

}  // namespace glosa
