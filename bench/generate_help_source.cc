// Writes a generated help source, and the same document as Texinfo.
//
//   generate_help_source <megabytes> <source> [<texinfo>]

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/help_source_generator.h"

// Passes the command line to GenerateHelpSource and prints the counts it returns. Wrong arguments,
// or a size that is not above zero (text that strtod cannot read gives 0), end with 2, and files
// that cannot be written end with 1.
int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: generate_help_source <megabytes> <source> [<texinfo>]\n";
    return 2;
  }
  const double megabytes = std::strtod(argv[1], nullptr);
  if (megabytes <= 0) {
    std::cerr << "generate_help_source: not a size: " << argv[1] << "\n";
    return 2;
  }
  std::ofstream source(argv[2], std::ios::binary);
  std::ofstream texinfo;
  if (argc == 4) texinfo.open(argv[3], std::ios::binary);
  const glosa::bench::GeneratedDocument document = glosa::bench::GenerateHelpSource(
      static_cast<int64_t>(megabytes * 1e6), source, argc == 4 ? &texinfo : nullptr);
  // Closing writes out what is still buffered, so a failure there is seen below. Closing the
  // texinfo stream unopened sets its fail bit, hence the argc check.
  source.close();
  texinfo.close();
  if (!source || (argc == 4 && !texinfo)) {
    std::cerr << "generate_help_source: cannot write the files\n";
    return 1;
  }
  std::printf(
      "%lld bytes, %d topics, %d contexts, %d names defined, %d never defined, "
      "%d references\n",
      static_cast<long long>(document.SourceBytes), document.Topics, document.Contexts,
      document.DefinedNames, document.UndefinedNames, document.References);
  return 0;
}
