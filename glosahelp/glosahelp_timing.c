/* Times the library's own work on a help file, through its C interface:
 * opening the file with the unit beside it, and laying a topic out at 80
 * columns, the first one and the one in the middle of the file.
 * glosahelp_timing.py runs it on generated files of 1000 to 8000 topics.
 *
 * Usage: glosahelp_timing FILE.HLP [RUNS] */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "glosahelp/glosahelp.h"

static double now_ms(void) {
  struct timespec time;
  timespec_get(&time, TIME_UTC);
  return (double)time.tv_sec * 1000.0 + (double)time.tv_nsec / 1e6;
}

static int ascending(const void* a, const void* b) {
  double first = *(const double*)a, second = *(const double*)b;
  return first < second ? -1 : first > second;
}

static void report(const char* name, double* times, int runs) {
  qsort(times, (size_t)runs, sizeof *times, ascending);
  printf("  %-36s min %7.3f  median %7.3f  max %7.3f\n", name, times[0], times[runs / 2],
         times[runs - 1]);
}

/* The most memory the process has held, from Linux's count for its own
 * memory since it began (getrusage's would count a parent's from before
 * the exec). */
static double peak_mb(void) {
  char line[128];
  double kb = 0;
  FILE* status = fopen("/proc/self/status", "r");
  if (status == NULL) return 0;
  while (fgets(line, sizeof line, status) != NULL) {
    if (sscanf(line, "VmHWM: %lf kB", &kb) == 1) break;
  }
  fclose(status);
  return kb / 1024.0;
}

static double layout_ms(const glosa_help* help, int topic) {
  double start = now_ms();
  glosa_help_layout* layout = glosa_help_layout_topic(help, topic, 80);
  double end = now_ms();
  if (layout == NULL) exit(1);
  glosa_help_layout_close(layout);
  return end - start;
}

int main(int argc, char** argv) {
  char error[GLOSA_HELP_ERROR_SIZE];
  int runs = argc > 2 ? atoi(argv[2]) : 21;
  double *opening, *first, *middle;
  int run, topics = 0;
  if (argc < 2 || runs < 1) {
    fprintf(stderr, "usage: glosahelp_timing FILE.HLP [RUNS]\n");
    return 2;
  }
  opening = malloc(sizeof *opening * (size_t)runs);
  first = malloc(sizeof *first * (size_t)runs);
  middle = malloc(sizeof *middle * (size_t)runs);
  if (opening == NULL || first == NULL || middle == NULL) return 1;
  for (run = 0; run < runs; ++run) {
    double start = now_ms();
    glosa_help* help = glosa_help_open(argv[1], NULL, error, sizeof error);
    opening[run] = now_ms() - start;
    if (help == NULL) {
      fprintf(stderr, "%s\n", error);
      return 1;
    }
    topics = glosa_help_topic_count(help);
    first[run] = layout_ms(help, 0);
    middle[run] = layout_ms(help, topics / 2);
    glosa_help_close(help);
  }
  printf("%d topics; %d runs, in ms\n", topics, runs);
  report("open the file and its unit", opening, runs);
  report("layout at 80 columns, first topic", first, runs);
  report("layout at 80 columns, middle topic", middle, runs);
  printf("  peak memory: %.1f MB\n", peak_mb());
  free(opening);
  free(first);
  free(middle);
  return 0;
}
