/*
 * Looks up a host error number in a fixed table and gives its reason in the language asked for. A
 * number without an entry gives no reason, which leaves the caller's report to stand alone.
 */
#include "glosa/diagnostics/host_reason.h"

#include <array>

#include "glosa/host/host.h"

namespace glosa {

namespace {

struct Reason {
  int Error;
  std::string_view French;
  std::string_view English;
};

// In code page 850, \x82 is é, \x85 is à and \x8A is è. A literal must be split where a hex digit
// follows such an escape, as before "criture".
constexpr auto Reasons = std::to_array<Reason>({
    {HostInvalidFunction, "op\x82ration impossible sur ce syst\x8Ame de fichiers",
     "operation not supported by the file system"},
    {HostFileNotFound, "fichier absent", "no such file"},
    // The host's number for a directory of the path that is missing.
    {HostPathNotFound, "dossier absent", "no such directory"},
    {HostTooManyOpenFiles, "trop de fichiers ouverts", "too many open files"},
    {HostAccessDenied, "acc\x8As refus\x82", "permission denied"},
    {HostInsufficientMemory, "m\x82moire insuffisante", "not enough memory"},
    {HostNotSameDevice, "autre syst\x8Ame de fichiers", "another file system"},
    {HostSeekError, "erreur de positionnement", "seek error"},
    {HostWriteFault,
     "erreur d'\x82"
     "criture",
     "write fault"},
    {HostReadFault, "erreur de lecture", "read fault"},
    {HostSharingViolation, "fichier pris par une autre compilation", "file held by another run"},
    {HostFileExists, "fichier d\x82j\x85 existant", "file exists"},
});

}  // namespace

// The view points into the table's literals, so it stays valid for the whole run.
std::optional<std::string_view> HostErrorReason(int error, Language language) {
  for (const Reason& reason : Reasons) {
    if (reason.Error == error)
      return language == Language::English ? reason.English : reason.French;
  }
  return std::nullopt;
}

}  // namespace glosa
