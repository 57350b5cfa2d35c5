#ifndef GLOSA_HOST_DOS_ERROR_H
#define GLOSA_HOST_DOS_ERROR_H

#include "glosa/host/host.h"

namespace glosa {

// The DOS error number that tells the truth about a Linux errno met by one
// host call. A fault of a file that is open (its read, seek or size) is a
// read or seek fault, never a name that was not found; a write, sync or
// close that fails is a write fault.
int DosErrorOf(HostOperation call, int linuxError);

}  // namespace glosa

#endif
