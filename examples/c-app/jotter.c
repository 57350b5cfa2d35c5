/* Jotter: a small ncurses editor of notes, with a menu bar and a dialog,
   whose F1 shows the help of the screen it is on in libglosahelp's window,
   over its own screen. jotterhelp.h holds the help's context constants,
   which glosa writes from jotterhelp.txt with the help file jotterhelp.hlp;
   the program finds that file beside itself. */
#ifndef _XOPEN_SOURCE
#define _XOPEN_SOURCE 600
#endif

#include <curses.h>
#include <glosahelp.h>
#include <locale.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "jotterhelp.h"

/* Both limits size the array in notes, so code that adds a line or a letter has to test them
   first: break_line refuses at 500 lines, insert_letter at 200 letters. */
#define MAX_LINES 500
#define MAX_WIDTH 200
/* Keeps the low five bits, which is the code a terminal sends for Ctrl with a letter: 'g' is 0x67,
   and 0x67 & 0x1f gives 7. */
#define CTRL(letter) ((letter)&0x1f)
#define ESCAPE 27

/* Numbers of curses colour pairs, set up in start_screen. They start at 1 because pair 0 is the
   terminal's own default. */
enum colour { BAR = 1, TEXT, MENU, CHOSEN, DIALOG, FIELD };
enum view { EDITING, MENU_OPEN, FINDING };
enum command { NEW, SAVE, QUIT, FIND, DELETE_LINE };

struct menu_item {
  const char* label;
  enum command command;
};

/* One title of the bar with its drop-down. count must equal the number of entries in items, since
   drawing and choosing both go by it, and help_context is what F1 opens while this menu is down. */
struct menu {
  const char* title;
  int column;
  unsigned help_context;
  const struct menu_item* items;
  int count;
};

static const struct menu_item file_items[] = {{"New", NEW}, {"Save", SAVE}, {"Quit", QUIT}};
static const struct menu_item edit_items[] = {{"Find...", FIND}, {"Delete line", DELETE_LINE}};
static const struct menu menus[] = {
    {"File", 1, hcFileMenu, file_items, 3},
    {"Edit", 7, hcEditMenu, edit_items, 2},
};
#define MENU_COUNT 2

/* The text and its cursor, counted from 0. count stays between 1 and MAX_LINES, so there is a line
   under the cursor even in empty notes, and find_next can divide by it. column may equal the
   line's length, which puts the cursor after its last letter. */
static struct {
  char lines[MAX_LINES][MAX_WIDTH + 1];
  int count, row, column;
  const char* file;
} notes = {.count = 1};

/* What is on the screen besides the notes. Being static it starts as zeros, which means EDITING,
   no windows and no message. wanted outlives the dialog, so the next search starts with the last
   text. */
static struct {
  enum view view;
  int menu, item;
  char wanted[MAX_WIDTH + 1];
  char status[GLOSA_HELP_ERROR_SIZE];
  int quitting;
  WINDOW *menu_window, *dialog_window;
} state;

/* NULL after main's attempt to open it means the help could not be opened; help_error then holds
   the reason, which show_help puts on the status line. */
static glosa_help* help;
static char help_error[GLOSA_HELP_ERROR_SIZE];
static struct glosa_help_window help_window;
/* Ctrl-G opens the help, and closes it, where the terminal takes F1. */
static const int help_keys[] = {CTRL('g')};

/* The text goes through "%s" so that a percent sign in a file name or a message is not read as a
   format; what is too long is cut. */
static void say(const char* text) {
  snprintf(state.status, sizeof state.status, "%s", text);
}

/* A file that cannot be opened leaves the single empty line that notes starts with, so a new name
   simply begins new notes. */
static void load_notes(void) {
  FILE* file = fopen(notes.file, "r");
  if (file == NULL) return;
  notes.count = 0;
  while (notes.count < MAX_LINES && fgets(notes.lines[notes.count], MAX_WIDTH + 1, file)) {
    notes.lines[notes.count][strcspn(notes.lines[notes.count], "\n")] = '\0';
    ++notes.count;
  }
  /* An empty file gave no line, but the cursor needs one to stand on. */
  if (notes.count == 0) notes.count = 1;
  fclose(file);
}

/* written turns 0 at the first failure and stays so, which ends the loop and picks the message. */
static void save_notes(void) {
  FILE* file = fopen(notes.file, "w");
  int written = file != NULL;
  for (int line = 0; written && line < notes.count; ++line)
    written = fprintf(file, "%s\n", notes.lines[line]) >= 0;
  /* Output is buffered, so a full disk may show only when fclose writes out the rest; its result
     counts as much as that of fprintf. */
  if (file != NULL && fclose(file) != 0) written = 0;
  char text[MAX_WIDTH + 1];
  snprintf(text, sizeof text, written ? "Saved to %s" : "Cannot write %s", notes.file);
  say(text);
}

/* The help file beside the program, wherever it was started from. */
static void help_beside_program(char* path, size_t size) {
  /* readlink does not end the path with '\0', so one byte is kept back for it. When it fails the
     path becomes empty, and the bare file name is then looked for in the current directory. */
  ssize_t length = readlink("/proc/self/exe", path, size - 1);
  path[length > 0 ? length : 0] = '\0';
  char* slash = strrchr(path, '/');
  /* Length of the directory with its slash: in "/opt/jotter/jotter" the last slash is at 11, so 12
     characters stay and the help file's name overwrites the rest. */
  size_t directory = slash != NULL ? (size_t)(slash - path + 1) : 0;
  snprintf(path + directory, size - directory, "jotterhelp.hlp");
}

static void draw_bar(void) {
  attrset(COLOR_PAIR(BAR));
  mvhline(0, 0, ' ', COLS);
  for (int menu = 0; menu < MENU_COUNT; ++menu) {
    int open = state.view == MENU_OPEN && state.menu == menu;
    attrset(COLOR_PAIR(open ? CHOSEN : BAR));
    mvprintw(0, menus[menu].column, "%s", menus[menu].title);
  }
  attrset(COLOR_PAIR(BAR));
  mvprintw(0, COLS - 7, "Jotter");
  mvhline(LINES - 1, 0, ' ', COLS);
  /* A message takes the place of the key hints until handle clears it at the next key. */
  mvprintw(LINES - 1, 1, "%s",
           state.status[0] ? state.status : "F1 Help  F10 Menu  Ctrl-F Find  Ctrl-Q Quit");
  mvprintw(LINES - 1, COLS - 16, "Ln %d, Col %d", notes.row + 1, notes.column + 1);
}

static void draw_notes(void) {
  attrset(COLOR_PAIR(TEXT));
  for (int y = 1; y < LINES - 1; ++y) {
    mvhline(y, 0, ' ', COLS);
    if (y - 1 < notes.count) mvaddnstr(y, 0, notes.lines[y - 1], COLS);
  }
}

static void draw_menu(void) {
  const struct menu* menu = &menus[state.menu];
  /* Made anew at each draw, because Left and Right change the menu and with it the window's place
     and height. */
  if (state.menu_window != NULL) delwin(state.menu_window);
  state.menu_window = newwin(menu->count + 2, 16, 1, menu->column - 1);
  wbkgd(state.menu_window, COLOR_PAIR(MENU));
  box(state.menu_window, 0, 0);
  for (int item = 0; item < menu->count; ++item) {
    wattrset(state.menu_window, COLOR_PAIR(item == state.item ? CHOSEN : MENU));
    /* A space and 13 padded columns fill the 14 cells between the borders, so the chosen item's
       colour covers the whole row. */
    mvwprintw(state.menu_window, item + 1, 1, " %-13s", menu->items[item].label);
  }
  wnoutrefresh(state.menu_window);
}

static void draw_dialog(void) {
  /* Created at the first draw and kept until close_windows. On a screen of 24 by 80 it stands at
     row 8, column 20. */
  if (state.dialog_window == NULL) {
    state.dialog_window = newwin(7, 40, (LINES - 7) / 2, (COLS - 40) / 2);
    wbkgd(state.dialog_window, COLOR_PAIR(DIALOG));
  }
  WINDOW* dialog = state.dialog_window;
  werase(dialog);
  box(dialog, 0, 0);
  mvwprintw(dialog, 0, 16, " Find ");
  mvwprintw(dialog, 2, 2, "Find:");
  wattrset(dialog, COLOR_PAIR(FIELD));
  /* Padding to 28 wipes letters that were deleted; type_wanted stops at the same 28, so the cursor
     set below stays inside the window. */
  mvwprintw(dialog, 2, 8, "%-28.28s", state.wanted);
  wattrset(dialog, COLOR_PAIR(DIALOG));
  mvwprintw(dialog, 4, 2, "Enter Find   Esc Cancel   F1 Help");
  wmove(dialog, 2, 8 + (int)strlen(state.wanted));
  wnoutrefresh(dialog);
}

/* Each screen drawn whole, and only when it changed: after the help the
   terminal shows what libglosahelp put back. */
static void draw(void) {
  curs_set(state.view == MENU_OPEN ? 0 : 1);
  draw_bar();
  draw_notes();
  move(notes.row + 1, notes.column);
  /* The notes are staged first and the menu or dialog after them, so that the window ends on top.
     doupdate then sends all of it at once, with the cursor where the last staged window left it. */
  wnoutrefresh(stdscr);
  if (state.view == MENU_OPEN) draw_menu();
  if (state.view == FINDING) draw_dialog();
  doupdate();
}

static unsigned view_help(void) {
  switch (state.view) {
    case MENU_OPEN:
      return menus[state.menu].help_context;
    case FINDING:
      return hcFindDialog;
    default:
      return hcEditArea;
  }
}

/* Draws only when the help could not be shown, to bring its message to the status line. After a
   successful call the screen already stands as before. */
static void show_help(void) {
  if (help == NULL) {
    say(help_error);
    draw();
  } else if (glosa_help_show(help, view_help(), &help_window) < 0) {
    say(glosa_help_error(help));
    draw();
  }
}

/* The pointers go back to NULL so that no window is deleted twice and draw_dialog knows to create
   a new one. */
static void close_windows(void) {
  if (state.menu_window != NULL) delwin(state.menu_window);
  if (state.dialog_window != NULL) delwin(state.dialog_window);
  state.menu_window = state.dialog_window = NULL;
}

static void close_view(void) {
  state.view = EDITING;
  close_windows();
}

/* Starts on the line after the cursor and wraps round, coming to the cursor's own line last: with
   3 lines and the cursor on row 0 it tries 1, 2, 0. When nothing matches, the cursor stays. */
static void find_next(void) {
  for (int step = 1; step <= notes.count; ++step) {
    int line = (notes.row + step) % notes.count;
    const char* found = strstr(notes.lines[line], state.wanted);
    if (found != NULL) {
      notes.row = line;
      notes.column = (int)(found - notes.lines[line]);
      return;
    }
  }
  say("Not found");
}

/* The only line is emptied instead of removed, which keeps count at 1 or more. Deleting the last
   of several lines moves the cursor up to the new last one. */
static void delete_line(void) {
  if (notes.count == 1) {
    notes.lines[0][0] = '\0';
  } else {
    memmove(notes.lines[notes.row], notes.lines[notes.row + 1],
            (size_t)(notes.count - notes.row - 1) * sizeof notes.lines[0]);
    --notes.count;
    if (notes.row == notes.count) --notes.row;
  }
  notes.column = 0;
}

static void clear_notes(void) {
  notes.count = 1;
  notes.row = notes.column = 0;
  notes.lines[0][0] = '\0';
}

static void open_menu(int menu) {
  state.view = MENU_OPEN;
  /* Adding MENU_COUNT keeps the remainder from going negative: Left from menu 0 gives (-1 + 2) %
     2, which is 1. */
  state.menu = (menu + MENU_COUNT) % MENU_COUNT;
  state.item = 0;
}

static void run(enum command command) {
  /* The menu closes before the command runs, since FIND sets a view of its own that closing
     afterwards would undo. */
  close_view();
  switch (command) {
    case NEW:
      clear_notes();
      break;
    case SAVE:
      save_notes();
      break;
    case QUIT:
      state.quitting = 1;
      break;
    case FIND:
      state.view = FINDING;
      break;
    case DELETE_LINE:
      delete_line();
      break;
  }
}

static void break_line(void) {
  if (notes.count == MAX_LINES) return;
  /* The lines below move down first to free the next row. The tail is copied there before the line
     is cut, as the cut would leave nothing to copy: "breadmilk" at column 5 becomes "bread" and
     "milk". */
  memmove(notes.lines[notes.row + 2], notes.lines[notes.row + 1],
          (size_t)(notes.count - notes.row - 1) * sizeof notes.lines[0]);
  char* line = notes.lines[notes.row];
  memcpy(notes.lines[notes.row + 1], line + notes.column, strlen(line + notes.column) + 1);
  line[notes.column] = '\0';
  ++notes.count;
  ++notes.row;
  notes.column = 0;
}

static void insert_letter(int letter) {
  char* line = notes.lines[notes.row];
  size_t length = strlen(line);
  if (length == MAX_WIDTH) return;
  /* The + 1 takes the ending '\0' along. This relies on column not being past the line's end,
     which edit sees to after each key. */
  memmove(line + notes.column + 1, line + notes.column, length - (size_t)notes.column + 1);
  line[notes.column++] = (char)letter;
}

static void remove_letter(void) {
  char* line = notes.lines[notes.row];
  if (notes.column > 0) {
    memmove(line + notes.column - 1, line + notes.column, strlen(line + notes.column) + 1);
    --notes.column;
  }
}

static int line_length(void) {
  return (int)strlen(notes.lines[notes.row]);
}

static void edit(int key) {
  switch (key) {
    case KEY_UP:
      notes.row -= notes.row > 0;
      break;
    case KEY_DOWN:
      notes.row += notes.row < notes.count - 1;
      break;
    case KEY_LEFT:
      notes.column -= notes.column > 0;
      break;
    case KEY_RIGHT:
      notes.column += notes.column < line_length();
      break;
    case KEY_F(10):
      open_menu(0);
      break;
    case CTRL('f'):
      state.view = FINDING;
      break;
    case CTRL('s'):
      save_notes();
      break;
    case CTRL('q'):
      state.quitting = 1;
      break;
    case '\n':
    case KEY_ENTER:
      break_line();
      break;
    case KEY_BACKSPACE:
    case 127:
      remove_letter();
      break;
    default:
      if (key >= ' ' && key < 127) insert_letter(key);
  }
  /* Up and Down may reach a shorter line; the column is pulled back to its end, or the next
     insertion would start past the '\0'. */
  if (notes.column > line_length()) notes.column = line_length();
}

static void choose(int key) {
  const struct menu* menu = &menus[state.menu];
  switch (key) {
    case KEY_UP:
      /* Adding count - 1 steps back without going below 0: from item 0 of 3 it gives 2, the last. */
      state.item = (state.item + menu->count - 1) % menu->count;
      break;
    case KEY_DOWN:
      state.item = (state.item + 1) % menu->count;
      break;
    case KEY_LEFT:
      open_menu(state.menu - 1);
      break;
    case KEY_RIGHT:
      open_menu(state.menu + 1);
      break;
    case '\n':
    case KEY_ENTER:
      run(menu->items[state.item].command);
      break;
    case ESCAPE:
    case KEY_F(10):
      close_view();
      break;
  }
}

static void type_wanted(int key) {
  size_t length = strlen(state.wanted);
  if (key == ESCAPE || key == '\n' || key == KEY_ENTER) {
    close_view();
    /* Esc closes without searching, and so does Enter on an empty field, since strstr finds an
       empty text in every line. */
    if (key != ESCAPE && length > 0) find_next();
  } else if ((key == KEY_BACKSPACE || key == 127) && length > 0) {
    state.wanted[length - 1] = '\0';
  } else if (key >= ' ' && key < 127 && length < 28) {
    state.wanted[length] = (char)key;
    state.wanted[length + 1] = '\0';
  }
}

static void handle(int key) {
  state.status[0] = '\0';
  if (key == KEY_RESIZE) {
    /* The view stays as it was; the draw that follows creates its window again, placed for the new
       size of the screen. */
    close_windows();
    clear();
  } else if (state.view == MENU_OPEN) {
    choose(key);
  } else if (state.view == FINDING) {
    type_wanted(key);
  } else {
    edit(key);
  }
}

static void start_screen(void) {
  initscr();
  raw(); /* Ctrl-Q and Ctrl-S come to the program, not to flow control */
  noecho();
  /* Enter then arrives as '\r', which main turns into '\n' before handle sees it. */
  nonl();
  keypad(stdscr, TRUE);
  /* Arrow and function keys also begin with the Escape byte; curses waits this many milliseconds
     for the rest before it reports a plain Esc. */
  set_escdelay(25);
  start_color();
  init_pair(BAR, COLOR_BLACK, COLOR_CYAN);
  init_pair(TEXT, COLOR_WHITE, COLOR_BLUE);
  init_pair(MENU, COLOR_BLACK, COLOR_WHITE);
  init_pair(CHOSEN, COLOR_WHITE, COLOR_BLACK);
  init_pair(DIALOG, COLOR_BLACK, COLOR_WHITE);
  init_pair(FIELD, COLOR_YELLOW, COLOR_BLUE);
}

int main(int argc, char** argv) {
  /* Comes before initscr, as curses takes the character set from the locale. */
  setlocale(LC_ALL, "");
  notes.file = argc > 1 ? argv[1] : "jotter.txt";
  load_notes();
  char help_path[4096];
  help_beside_program(help_path, sizeof help_path);
  /* An English program: its help's messages and window speak English. */
  glosa_help_set_language("en");
  help = glosa_help_open(help_path, NULL, help_error, sizeof help_error);
  glosa_help_default_window(&help_window, sizeof help_window);
  help_window.close_keys = help_keys;
  help_window.close_key_count = 1;

  start_screen();
  draw();
  while (!state.quitting) {
    int key = getch();
    /* Taken before handle, so the help opens from every view and leaves that view's state alone.
       The draw is skipped because show_help does its own when one is needed. */
    if (key == KEY_F(1) || key == help_keys[0]) {
      show_help();
      continue;
    }
    handle(key == '\r' ? '\n' : key);
    draw();
  }
  close_windows();
  endwin();
  glosa_help_close(help);
  return 0;
}
