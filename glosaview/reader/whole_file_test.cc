/*
 * Checks ReadWholeFile against an in-memory host that can fail a chosen call, count the calls made
 * and count the handles still open. Failures are compared as whole texts through ErrorOf, so
 * changing one word of a French message breaks a test here. Besides the result, the tests look at
 * the host afterwards: the handle count must be back at zero whether the read succeeded or failed.
 */
#include "glosaview/reader/whole_file.h"

#include <gtest/gtest.h>

#include <string>

#include "glosa/host/memory_host.h"
#include "glosaview/reader/read_error_testing.h"

namespace glosaview {
namespace {

using glosa::HostOperation;

// The contents read are dropped: only the message counts, and it is "no error" when the read
// succeeds.
std::string ErrorOf(glosa::MemoryHost& host, int32_t limit = MaxFileSize) {
  return testing_support::ReadErrorOf([&] { ReadWholeFile(host, "X.HLP", limit); });
}

TEST(WholeFileTest, ReadsEveryByteInPiecesTheHostCanTake) {
  glosa::MemoryHost host;
  std::string contents;
  // 7 is odd, so the bytes run through all 256 values before they repeat, zero included; a read
  // that stopped at a special byte would show.
  for (int i = 0; i < 200000; ++i) contents += static_cast<char>(i * 7);
  host.AddFile("x.hlp", contents);

  EXPECT_EQ(ReadWholeFile(host, "X.HLP"), contents);
  // A host read takes its count as a uint16_t, at most 65535 bytes: three calls reach 196605 of
  // the 200000, so a fourth is needed.
  EXPECT_EQ(host.Calls(HostOperation::Read), 4);
  EXPECT_EQ(host.OpenHandles(), 0);
}

TEST(WholeFileTest, EveryFailingCallIsReportedAndTheFileClosed) {
  struct Case {
    HostOperation Op;
    int Error;
    std::string Message;
  };
  const Case cases[] = {
      {HostOperation::Open, glosa::HostFileNotFound, "Erreur: X.HLP: fichier introuvable"},
      {HostOperation::Open, glosa::HostPathNotFound, "Erreur: X.HLP: chemin introuvable"},
      {HostOperation::Open, glosa::HostAccessDenied, "Erreur: X.HLP: accès refusé"},
      {HostOperation::Open, glosa::HostTooManyOpenFiles, "Erreur: X.HLP: trop de fichiers ouverts"},
      {HostOperation::Open, 12, "Erreur: X.HLP: ouverture impossible (erreur 12)"},
      {HostOperation::Size, glosa::HostAccessDenied,
       "Erreur: X.HLP: lecture impossible (erreur 5)"},
      {HostOperation::Read, glosa::HostReadFault, "Erreur: X.HLP: lecture impossible (erreur 30)"},
  };
  for (const Case& failure : cases) {
    SCOPED_TRACE(failure.Message);
    glosa::MemoryHost host;
    host.AddFile("X.HLP", "ZKQW");
    host.FailCall(failure.Op, 1, failure.Error);
    EXPECT_EQ(ErrorOf(host), failure.Message);
    // When Size or Read fails the file is already open, so the error path has to close it.
    EXPECT_EQ(host.OpenHandles(), 0);
  }
}

TEST(WholeFileTest, RefusesAFileLargerThanTheLimitBeforeReadingIt) {
  glosa::MemoryHost host;
  host.AddFile("X.HLP", std::string(101, 'x'));
  EXPECT_EQ(ErrorOf(host, 100),
            "Erreur: X.HLP: fichier de 101 octets, plus que les 100 qu'un fichier d'aide peut "
            "avoir ici");
  // Checked before the second call below, which does read.
  EXPECT_EQ(host.Calls(HostOperation::Read), 0);
  EXPECT_EQ(host.OpenHandles(), 0);
  // The limit itself is allowed: 101 bytes pass a limit of 101.
  EXPECT_EQ(ErrorOf(host, 101), "no error");
}

// A FIFO would block the open until a writer came.
TEST(WholeFileTest, RefusesWhatIsNoRegularFileBeforeOpeningIt) {
  glosa::MemoryHost host;
  host.AddDevice("X.HLP");
  EXPECT_EQ(ErrorOf(host),
            "Erreur: X.HLP: n'est pas un fichier ordinaire (un tube, un périphérique ou un "
            "dossier)");
  EXPECT_EQ(host.Calls(HostOperation::Read), 0);
  EXPECT_EQ(host.OpenHandles(), 0);
}

// A file that loses bytes between its size and its reading.
class ShrinkingHost : public glosa::MemoryHost {
 public:
  glosa::HostResult Size(glosa::FileHandle handle) override {
    glosa::HostResult size = MemoryHost::Size(handle);
    // The 4 bytes of the file are announced as 14, so the reads run out 10 bytes early.
    size.Value += 10;
    return size;
  }
};

TEST(WholeFileTest, AFileThatShrinksWhileItIsReadIsAnError) {
  ShrinkingHost host;
  host.AddFile("X.HLP", "ZKQW");
  EXPECT_EQ(ErrorOf(host),
            "Erreur: X.HLP: le fichier a raccourci pendant la lecture (4 octets lus sur 14)");
  EXPECT_EQ(host.OpenHandles(), 0);
}

}  // namespace
}  // namespace glosaview
