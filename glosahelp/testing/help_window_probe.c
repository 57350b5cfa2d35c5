/* A small ncursesw program that shows help over its screen, for the tests
 * of the help window under tmux: it draws a screen of its own in colours,
 * reads its keys in the modes it is told, opens help on F1 (and on the keys
 * given to close it), notes in the file probe.log what it got back, and
 * goes on reading keys, which it shows on its second line. Its process
 * number is in probe.pid.
 *
 * Usage: help_window_probe HELP_FILE CONTEXT [option...]
 *   nodelay      reads its keys in nodelay mode (polling)
 *   cooked       stays out of cbreak mode
 *   echo         leaves curses' echo on
 *   nocolours    never starts colours
 *   place=C,R,W,H   the window's place and size
 *   looks        the window in the program's colour pairs
 *   close=CODE   another key that opens help and closes it (a number)
 *   status=TEXT  the window's status line
 *   opened=LANG  the language the help is opened in (glosa_help_set_language)
 *   window=LANG  the window's language
 *   nocurses     no screen of its own: the help takes the whole terminal
 *   follow       the window follows the help file on disk
 */
#include <locale.h>
#include <ncursesw/curses.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "glosahelp/glosahelp.h"

struct options {
  int nodelay;
  int cooked;
  int echo;
  int nocolours;
  int looks;
  int nocurses;
  int follow;
  int close_key;
  const char* place;
  const char* status;
  const char* opened;
  const char* language;
};

static struct options read_options(int argc, char** argv) {
  struct options options;
  int i;
  memset(&options, 0, sizeof options);
  for (i = 3; i < argc; ++i) {
    if (strcmp(argv[i], "nodelay") == 0) options.nodelay = 1;
    if (strcmp(argv[i], "cooked") == 0) options.cooked = 1;
    if (strcmp(argv[i], "echo") == 0) options.echo = 1;
    if (strcmp(argv[i], "nocolours") == 0) options.nocolours = 1;
    if (strcmp(argv[i], "looks") == 0) options.looks = 1;
    if (strcmp(argv[i], "nocurses") == 0) options.nocurses = 1;
    if (strcmp(argv[i], "follow") == 0) options.follow = 1;
    if (strncmp(argv[i], "close=", 6) == 0) options.close_key = atoi(argv[i] + 6);
    if (strncmp(argv[i], "place=", 6) == 0) options.place = argv[i] + 6;
    if (strncmp(argv[i], "status=", 7) == 0) options.status = argv[i] + 7;
    if (strncmp(argv[i], "opened=", 7) == 0) options.opened = argv[i] + 7;
    if (strncmp(argv[i], "window=", 7) == 0) options.language = argv[i] + 7;
  }
  return options;
}

static void draw_screen(void) {
  int row;
  attron(COLOR_PAIR(1));
  mvaddstr(0, 0, " File  Edit  Search                                     ");
  attroff(COLOR_PAIR(1));
  for (row = 2; row < LINES - 1; ++row) {
    mvprintw(row, 0, "%02d line of the program's own text, \xc3\xa9t\xc3\xa9 ", row);
    attron(A_BOLD | COLOR_PAIR(2));
    addstr("bold");
    attroff(A_BOLD | COLOR_PAIR(2));
  }
  mvaddstr(LINES - 1, 0, "ready");
  move(5, 7);
  refresh();
}

static struct glosa_help_window window_of(const struct options* options, const int* close) {
  struct glosa_help_window window;
  glosa_help_default_window(&window, sizeof window);
  if (options->place != NULL) {
    sscanf(options->place, "%d,%d,%d,%d", &window.column, &window.row, &window.columns,
           &window.rows);
  }
  if (options->looks) {
    window.frame.pair = 3;
    window.text.pair = 3;
    window.title.pair = 3;
    window.title.attributes = A_BOLD;
  }
  if (options->close_key != 0) {
    window.close_keys = close;
    window.close_key_count = 1;
  }
  window.status_text = options->status;
  window.language = options->language;
  return window;
}

static void note(glosa_help* help, int shown) {
  FILE* log = fopen("probe.log", "a");
  if (log == NULL) return;
  fprintf(log, "help returned %d (%s)\n", shown, glosa_help_error(help));
  fclose(log);
}

static void note_pid(void) {
  FILE* file = fopen("probe.pid", "w");
  if (file == NULL) return;
  fprintf(file, "%ld\n", (long)getpid());
  fclose(file);
}

static int without_curses(glosa_help* help, unsigned context, const struct options* options) {
  int close[1];
  struct glosa_help_window window;
  int shown;
  close[0] = options->close_key;
  window = window_of(options, close);
  shown = glosa_help_show(help, context, &window);
  note(help, shown);
  glosa_help_close(help);
  return 0;
}

int main(int argc, char** argv) {
  char error[GLOSA_HELP_ERROR_SIZE];
  glosa_help* help;
  struct options options;
  unsigned context;
  int close[1];
  int keys = 0;

  if (argc < 3) return 2;
  setlocale(LC_ALL, "");
  note_pid();
  options = read_options(argc, argv);
  if (options.opened != NULL && glosa_help_set_language(options.opened) != 0) return 2;
  help = glosa_help_open(argv[1], NULL, error, sizeof error);
  if (help == NULL) {
    fprintf(stderr, "%s\n", error);
    return 1;
  }
  context = (unsigned)atoi(argv[2]);
  if (options.follow && glosa_help_follow_file(help, 1) != 0) return 3;
  if (options.nocurses) return without_curses(help, context, &options);
  close[0] = options.close_key;

  initscr();
  if (!options.nocolours) {
    start_color();
    init_pair(1, COLOR_WHITE, COLOR_BLUE);
    init_pair(2, COLOR_GREEN, COLOR_BLACK);
    init_pair(3, COLOR_BLACK, COLOR_WHITE);
  }
  if (!options.cooked) cbreak();
  if (!options.echo) noecho();
  keypad(stdscr, TRUE);
  nodelay(stdscr, options.nodelay ? TRUE : FALSE);
  draw_screen();
  for (;;) {
    int key = getch();
    if (key == ERR) {
      napms(20);
      continue;
    }
    if (key == 'Q') break;
    if (key == KEY_F(1) || (options.close_key != 0 && key == options.close_key)) {
      struct glosa_help_window window = window_of(&options, close);
      int shown = glosa_help_show(help, context, &window);
      note(help, shown);
      if (shown >= 0) context = (unsigned)shown;
      continue;
    }
    if (key == KEY_RESIZE) {
      erase();
      draw_screen();
      continue;
    }
    ++keys;
    mvprintw(1, 0, "key %d: %s, nodelay %d", keys, keyname(key), is_nodelay(stdscr) ? 1 : 0);
    clrtoeol();
    move(5, 7);
    refresh();
  }
  endwin();
  glosa_help_close(help);
  return 0;
}
