#ifndef GLOSA_DIAGNOSTICS_HOST_REASON_H
#define GLOSA_DIAGNOSTICS_HOST_REASON_H

#include <optional>
#include <string_view>

#include "glosa/diagnostics/message.h"

namespace glosa {

// Why the system refused a call, by the host's error number, in the
// language: French in code page 850. None for a number that says nothing
// more than the report it comes with.
std::optional<std::string_view> HostErrorReason(int error, Language language);

}  // namespace glosa

#endif
