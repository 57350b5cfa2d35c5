// Times GLOSA against cp of the same bytes on generated help sources of 1 to
// 50 MB, and against makeinfo on the same document written as Texinfo, and
// prints pinwheel's headless frame rate.
//
//   glosa_bench [--runs N] [--sizes MB,MB,...] [--frames N] [--no-makeinfo]
//               [--same-as GLOSA] [--glosa GLOSA]
//
// --same-as runs another build of GLOSA once on every source and checks that
// both give the same help file, unit and console text; --glosa times another
// build instead of this one's.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/help_source_generator.h"

// POSIX leaves this declaration to the program. Measure hands the list on unchanged; Spawn copies
// it behind its extra entries.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using glosa::bench::GeneratedDocument;

// The document that makeinfo compiles too.
constexpr int MakeinfoTopics = 2000;

// Sizes are in millions of bytes. An empty SameAs means that no second build is compared.
struct Options {
  int Runs = 11;
  std::vector<double> Sizes = {1, 2, 5.7, 10, 20, 50};
  int Frames = 20000;
  bool Makeinfo = true;
  std::string SameAs;
  std::string Glosa = GLOSA_BINARY;
};

// The defaults stand for a run that gave no figures: ExitCode stays -1 when the measuring process
// cannot start or fails, so a test for 0 covers that case as well as the program's own failure.
struct Outcome {
  double Milliseconds = 0;
  // User and system time: what the program computed, without its waits.
  double CpuMilliseconds = 0;
  // Taken from ru_maxrss, which Linux gives in kilobytes.
  long PeakKilobytes = 0;
  int ExitCode = -1;
};

// The benchmark's working directory, removed however it ends, and where a
// measuring process leaves its figures.
fs::path WorkDirectory;
// One file serves every run and each run overwrites it, so runs must follow one another, and main
// must set the path before the first Spawn.
fs::path MeasurementFile;

// The measuring process: runs the program given and writes its wall time,
// peak memory and exit code to a file. It stands between the benchmark and
// what it measures because a process keeps the largest memory of the one it
// was started from: the benchmark's own would be counted.
int Measure(char** argv) {
  // main passes the arguments after --measure: first the result file, then the program and its
  // arguments, still ended by the null pointer that posix_spawnp needs.
  const char* result = argv[0];
  char** program = argv + 1;
  // The clock starts before the spawn and stops after the wait, so creating the process and
  // loading the program count in the wall time.
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawnp(&child, program[0], nullptr, nullptr, program, environ) != 0) return 127;
  int status = 0;
  rusage usage{};
  // wait4 gives the usage of this one child, where getrusage would add up all children waited for.
  wait4(child, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  // A program killed by a signal gets the shell's form of exit code: signal 11 gives 128 + 11 =
  // 139.
  const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  FILE* file = std::fopen(result, "w");
  if (file == nullptr) return 127;
  // Seconds and microseconds become milliseconds: 1 s and 250000 us give 1000 + 250 = 1250.
  const auto cpu = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
  };
  // Spawn reads these four fields back in this order, so both places must change together.
  std::fprintf(file, "%.6f %.6f %ld %d\n",
               std::chrono::duration<double, std::milli>(end - start).count(),
               cpu(usage.ru_utime) + cpu(usage.ru_stime), usage.ru_maxrss, exitCode);
  // The buffered text may reach the disk only at fclose, so its result counts as well. The exit
  // code here tells whether the measurement worked; the program's own is in the file.
  return std::fclose(file) == 0 ? 0 : 127;
}

// Runs a program in a directory, with its standard input from /dev/null and
// its output to a file (or /dev/null), and waits for it.
Outcome Spawn(const std::vector<std::string>& args, const fs::path& directory = "/",
              const std::string& output = "/dev/null",
              const std::vector<std::string>& extraEnvironment = {}) {
  // The benchmark starts itself again in the measuring role. Both paths are absolute, since the
  // child changes its directory before the program is loaded.
  std::vector<std::string> measured = {"/proc/self/exe", "--measure", MeasurementFile.string()};
  measured.insert(measured.end(), args.begin(), args.end());
  // The pointers lead into the strings of measured, which must not change or go away before the
  // spawn. The same holds for envp and environment.
  std::vector<char*> argv;
  for (std::string& arg : measured) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // The extra entries come first because getenv takes the first match, so they win over a variable
  // of the same name that the benchmark inherited.
  std::vector<std::string> environment(extraEnvironment);
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  // The child carries these out in the order they are added, so a relative output name would be
  // opened in the new directory. Standard error is not redirected: the program's error messages
  // still reach the user.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Outcome outcome;
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return outcome;
  int status = 0;
  waitpid(child, &status, 0);
  // The result is read only after a measurement that worked; otherwise the figures of the run
  // before could still be in the file and be taken for this one's.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return outcome;
  std::ifstream result(MeasurementFile);
  result >> outcome.Milliseconds >> outcome.CpuMilliseconds >> outcome.PeakKilobytes >>
      outcome.ExitCode;
  return outcome;
}

// Takes a copy, which it may sort, and needs at least one value. An even count gives the mean of
// the middle two: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Binary mode keeps the bytes as they are. Inserting an empty file sets the failbit of bytes,
// which does no harm, as only the string is taken from it.
std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The shell is needed because "command -v" is built into it. The name is pasted into the shell's
// text, so it must be a plain word.
bool OnPath(const std::string& program) {
  return Spawn({"sh", "-c", "command -v " + program}).ExitCode == 0;
}

// std::exit does not unwind the callers' stack, so the directory is removed here first.
// WorkDirectory is still empty when an argument is refused, before the directory is made.
[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "glosa_bench: " << message << "\n";
  if (!WorkDirectory.empty()) fs::remove_all(WorkDirectory);
  std::exit(1);
}

// Compiles BENCH.TXT in the directory.
std::vector<std::string> GlosaRun(const std::string& glosa) {
  // The names are relative, so Spawn must be given the directory that holds the source. A relative
  // program path with a slash is looked up from there too.
  return {glosa, "BENCH.TXT", "BENCH.HLP", "BENCH.PAS"};
}

// Another build of GLOSA must give the same three outputs.
void CheckSameOutputs(const Options& options, const fs::path& directory) {
  // The other build gets its own directory with the same file names, so neither overwrites the
  // other's outputs and a name printed on the console cannot make a difference.
  const fs::path other = directory / "other";
  fs::create_directories(other);
  // The directory is used again for the next size, so the copy must replace the source left from
  // the last one.
  fs::copy_file(directory / "BENCH.TXT", other / "BENCH.TXT", fs::copy_options::overwrite_existing);
  Spawn(GlosaRun(options.Glosa), directory, (directory / "console.out").string());
  Spawn(GlosaRun(options.SameAs), other, (other / "console.out").string());
  for (const char* output : {"BENCH.HLP", "BENCH.PAS", "console.out"}) {
    if (Contents(directory / output) != Contents(other / output)) {
      Fail(std::string(output) + " differs from the other build's");
    }
  }
}

// The times are medians in milliseconds, but PeakKilobytes is the largest of the runs.
struct SizeFigures {
  GeneratedDocument Document;
  double Glosa = 0;
  double GlosaCpu = 0;
  double Copy = 0;
  long PeakKilobytes = 0;
};

SizeFigures MeasureSize(const Options& options, const fs::path& directory, double megabytes,
                        bool withTexinfo) {
  SizeFigures figures;
  {
    // The block closes both streams, and so writes out their buffers, before any program reads the
    // files.
    std::ofstream source(directory / "BENCH.TXT", std::ios::binary);
    std::ofstream texinfo;
    if (withTexinfo) texinfo.open(directory / "bench.texi", std::ios::binary);
    figures.Document = glosa::bench::GenerateHelpSource(static_cast<int64_t>(megabytes * 1e6),
                                                        source, withTexinfo ? &texinfo : nullptr);
  }
  // Done ahead of the timing, so that a difference stops the benchmark before the long part.
  if (!options.SameAs.empty()) CheckSameOutputs(options, directory);
  const std::vector<std::string> glosa = GlosaRun(options.Glosa);
  const std::vector<std::string> copy = {"cp", "BENCH.TXT", "COPY.TXT"};
  // One run of each first, so that every timed run finds its outputs.
  Spawn(glosa, directory);
  Spawn(copy, directory);
  std::vector<double> glosaTimes;
  std::vector<double> glosaCpuTimes;
  std::vector<double> copyTimes;
  // The two programs take turns, so a slow spell of the machine falls on both and disturbs their
  // ratio less.
  for (int run = 0; run < options.Runs; ++run) {
    const Outcome compiled = Spawn(glosa, directory);
    if (compiled.ExitCode != 0)
      Fail("glosa ended with exit code " + std::to_string(compiled.ExitCode));
    glosaTimes.push_back(compiled.Milliseconds);
    glosaCpuTimes.push_back(compiled.CpuMilliseconds);
    figures.PeakKilobytes = std::max(figures.PeakKilobytes, compiled.PeakKilobytes);
    copyTimes.push_back(Spawn(copy, directory).Milliseconds);
  }
  figures.Glosa = Median(glosaTimes);
  figures.GlosaCpu = Median(glosaCpuTimes);
  figures.Copy = Median(copyTimes);
  return figures;
}

// The paths are absolute because Spawn runs in "/" here. glosaMilliseconds must come from the
// document that bench.texi was written with, or the ratio compares different work.
void MeasureMakeinfo(const fs::path& directory, double glosaMilliseconds) {
  std::vector<double> times;
  for (int run = 0; run < 3; ++run) {
    const Outcome made = Spawn({"makeinfo", "--no-split", "-o", (directory / "bench.info").string(),
                                (directory / "bench.texi").string()});
    if (made.ExitCode != 0) Fail("makeinfo ended with exit code " + std::to_string(made.ExitCode));
    times.push_back(made.Milliseconds);
  }
  const double makeinfo = Median(times);
  std::printf(
      "\nmakeinfo on the same document as Texinfo (%d topics): %.0f ms, %.0f times "
      "GLOSA's %.1f ms\n",
      MakeinfoTopics, makeinfo, makeinfo / glosaMilliseconds, glosaMilliseconds);
}

// The rate counts the whole run, start-up included: 20000 frames in 4000 ms give 20000 / 4 = 5000
// a second. More frames make the start-up weigh less.
void MeasurePinwheel(int frames) {
  std::vector<double> rates;
  for (int run = 0; run < 5; ++run) {
    const Outcome shown =
        Spawn({PINWHEEL_BINARY}, "/", "/dev/null",
              {"PINWHEEL_DISPLAY=headless", "PINWHEEL_FRAMES=" + std::to_string(frames)});
    if (shown.ExitCode != 0)
      Fail("pinwheel ended with exit code " + std::to_string(shown.ExitCode));
    rates.push_back(frames / (shown.Milliseconds / 1000));
  }
  std::printf("\npinwheel, headless, %d frames: %.0f frames a second\n", frames, Median(rates));
}

// An option that lacks its value, as when it comes last, drops through to the refusal at the end.
// A repeated option keeps its last value.
Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--runs" && hasValue) {
      // atoi gives 0 for text that is no number; the lower bound of 1 keeps the lists of times
      // from being empty, which Median needs.
      options.Runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--frames" && hasValue) {
      options.Frames = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--sizes" && hasValue) {
      // The list replaces the default sizes: "1,5.7" leaves just those two.
      options.Sizes.clear();
      std::stringstream list(argv[++i]);
      for (std::string size; std::getline(list, size, ',');) {
        options.Sizes.push_back(std::strtod(size.c_str(), nullptr));
      }
    } else if (arg == "--no-makeinfo") {
      options.Makeinfo = false;
    } else if (arg == "--same-as" && hasValue) {
      options.SameAs = argv[++i];
    } else if (arg == "--glosa" && hasValue) {
      options.Glosa = argv[++i];
    } else {
      Fail("unknown argument " + arg +
           " (options: --runs N, --sizes MB,MB,..., --frames N, --no-makeinfo, --same-as GLOSA,"
           " --glosa GLOSA)");
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  // Tested before the options are parsed, since ParseOptions would refuse --measure. Four
  // arguments are the least: this program, the flag, the result file and a program to run.
  if (argc >= 4 && std::strcmp(argv[1], "--measure") == 0) return Measure(argv + 2);
  const Options options = ParseOptions(argc, argv);
  // mkdtemp writes the name it chose over the X's, so this must be an array that can be changed.
  char pattern[] = "/tmp/glosa-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) Fail("cannot make a working directory");
  const fs::path directory = pattern;
  // Set before OnPath, which already goes through Spawn and its result file, and before any later
  // Fail, which removes the directory.
  WorkDirectory = directory;
  MeasurementFile = directory / "measurement";
  const bool makeinfo = options.Makeinfo && OnPath("makeinfo");

  std::printf(
      "Median wall time of %d runs each, and GLOSA's median CPU time (user and system);\n"
      "the rest of its wall time GLOSA waits for the disk to take its outputs.\n"
      "Peak RSS is GLOSA's largest.\n\n",
      options.Runs);
  std::printf(
      "  source  topics contexts  names | GLOSA ms    CPU   cp ms  ratio | ms/MB | peak RSS\n");
  std::optional<double> glosaOnMakeinfoDocument;
  for (double megabytes : options.Sizes) {
    // The whole-number division is the one by which the generator counts topics, so the Texinfo
    // form is written just for a size that gives MakeinfoTopics.
    const bool withTexinfo =
        makeinfo &&
        static_cast<int64_t>(megabytes * 1e6) / glosa::bench::BytesPerTopic == MakeinfoTopics;
    const SizeFigures figures = MeasureSize(options, directory, megabytes, withTexinfo);
    const GeneratedDocument& document = figures.Document;
    const double sourceMegabytes = static_cast<double>(document.SourceBytes) / 1e6;
    std::printf("%5.1f MB  %6d   %6d %6d | %8.1f %6.1f %7.1f %5.2fx | %5.2f | %5.2f MB\n",
                sourceMegabytes, document.Topics, document.Contexts,
                document.DefinedNames + document.UndefinedNames, figures.Glosa, figures.GlosaCpu,
                figures.Copy, figures.Glosa / figures.Copy, figures.Glosa / sourceMegabytes,
                static_cast<double>(figures.PeakKilobytes) / 1024);
    // A row can take long to measure; the flush shows it at once even when the output goes to a
    // pipe.
    std::fflush(stdout);
    if (withTexinfo) glosaOnMakeinfoDocument = figures.Glosa;
  }
  // Without a size that fits there is nothing to compare. The message below is for a missing
  // makeinfo only, not for that case or for --no-makeinfo.
  if (glosaOnMakeinfoDocument) {
    MeasureMakeinfo(directory, *glosaOnMakeinfoDocument);
  } else if (options.Makeinfo && !makeinfo) {
    std::printf("\nmakeinfo is not installed: no comparison with it\n");
  }
  MeasurePinwheel(options.Frames);
  fs::remove_all(directory);
  return 0;
}
