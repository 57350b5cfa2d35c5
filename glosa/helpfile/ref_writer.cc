/*
 * Keeps the one hook in a static local variable, made on first use and empty until a hook is
 * installed; an empty function counts as the default.
 */
#include "glosa/helpfile/ref_writer.h"

#include <utility>

namespace glosa {

namespace {

RefWriter& InstalledRefWriter() {
  static RefWriter writer;
  return writer;
}

}  // namespace

const RefWriter& CurrentRefWriter() {
  return InstalledRefWriter();
}

bool IsDefaultRefWriter() {
  return !InstalledRefWriter();
}

void InstallRefWriter(RefWriter writer) {
  InstalledRefWriter() = std::move(writer);
}

}  // namespace glosa
