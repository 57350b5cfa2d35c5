/* glosahelp: the help of a program, compiled by GLOSA, read and shown by the
 * program itself.
 *
 *     glosa_help *help = glosa_help_open("editor.hlp", NULL, error, sizeof error);
 *     ...
 *     case KEY_F(1):
 *       glosa_help_show(help, hcFileOpen, NULL);
 *
 * The file is checked as glosaview checks it, and refused with glosaview's
 * message, before anything is shown. Its topics are then read through the
 * functions below, or shown in a help window over the program's ncursesw
 * screen (or over the whole terminal, for a program without curses).
 *
 * Topics, paragraphs, references and names count from 0; a topic or an index
 * out of range gives -1 (or NULL). Texts of the file are its code page 850
 * bytes; titles, names and messages are UTF-8, in French unless English is
 * asked for (glosa_help_set_language). Nothing fails by an exception or a
 * signal: every failure is a return value, and a message where there is
 * one. One handle is used by one thread at a time; distinct handles are
 * independent. */
#ifndef GLOSAHELP_H
#define GLOSAHELP_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define GLOSA_HELP_VERSION_MAJOR 1
#define GLOSA_HELP_VERSION_MINOR 1
#define GLOSA_HELP_VERSION_PATCH 0

/* Room enough for any message of glosa_help_open with a file name of a few
 * hundred bytes; a longer message is cut to the room given. */
#define GLOSA_HELP_ERROR_SIZE 512

/* The target of a reference whose name no topic ever defined. */
#define GLOSA_HELP_UNRESOLVED 0xFFFFu

/* An open help file. */
typedef struct glosa_help glosa_help;

/* "1.1.0": the version of the library the program runs with. */
const char* glosa_help_version(void);

/* The language of the library's texts on the calling thread: "fr", French,
 * as every thread starts, or "en", English. The messages of glosa_help_open
 * and glosa_help_open_memory are in it, and each help they open keeps it
 * for its own texts (its unit's warning, its titles, its window and
 * glosa_help_error), which a window may change for itself (the language of
 * struct glosa_help_window). Each thread has its own, so that threads on
 * help of their own never race. Returns 0, or -1 for NULL or any other
 * name, which changes nothing. */
int glosa_help_set_language(const char* language);

/* Reads and checks the help file, and the names of the unit GLOSA wrote
 * with it: unit_path, or when it is NULL the unit beside the help file (the
 * same name with .pas or .PAS, found as glosaview finds it, without regard
 * to case). Returns NULL for a help file that cannot be read or cannot be
 * right, and for a unit named that cannot be read, and writes the message
 * into error (when error_size is not 0), ended by a NUL and cut to
 * error_size bytes at a character's boundary: glosaview's line, such as
 *     Erreur: editor.hlp, octet 14: nombre de paragraphes négatif (-1)
 *     Error: editor.hlp, byte 14: negative paragraph count (-1)
 * A unit that is not in GLOSA's layout gives no names: see
 * glosa_help_unit_warning. */
glosa_help* glosa_help_open(const char* help_path, const char* unit_path, char* error,
                            size_t error_size);

/* The same from the size bytes at data, which are copied, and the text of the
 * unit (NULL: no names). Messages name the bytes "mémoire" ("memory" in
 * English). */
glosa_help* glosa_help_open_memory(const void* data, size_t size, const char* unit_text,
                                   char* error, size_t error_size);

/* Frees everything of the help; NULL is allowed. */
void glosa_help_close(glosa_help* help);

/* Why the unit gave no names, as glosaview warns of it ("Attention:
 * editor.pas: ..."), or NULL. */
const char* glosa_help_unit_warning(const glosa_help* help);

int glosa_help_topic_count(const glosa_help* help);

/* The topic the index leads to for the context number; -1: none. */
int glosa_help_topic_of_context(const glosa_help* help, unsigned context);

/* The context number of a name of the unit, given without "hc" (UTF-8),
 * letter case aside as GLOSA compares names; -1: none. */
int glosa_help_context_of_name(const glosa_help* help, const char* name);

/* The topic's name as the help window titles it: the unit's name of its
 * lowest context number that has one, else "Contexte N" ("Context N" in a
 * help opened in English), else the place of its record. UTF-8, valid until
 * the help is closed. */
const char* glosa_help_topic_title(const glosa_help* help, int topic);

int glosa_help_paragraph_count(const glosa_help* help, int topic);

/* A paragraph's text, valid until the help is closed: the file's code page
 * 850 bytes, not ended by a NUL, each of its lines followed by a space in a
 * wrapping paragraph and by a CR (13) in a fixed one; byte 255 joins the
 * words of a reference. wraps: 1 when a viewer reflows the paragraph to its
 * width, 0 when its lines stand as they are. Any pointer may be NULL.
 * Returns 0, or -1 for a topic or an index out of range. */
int glosa_help_paragraph(const glosa_help* help, int topic, int index, const char** text,
                         size_t* size, int* wraps);

int glosa_help_reference_count(const glosa_help* help, int topic);

/* A reference of the topic: the context number it leads to
 * (GLOSA_HELP_UNRESOLVED when its name was never defined), and its shown
 * text in the topic's text (its paragraphs one after the other), from the
 * byte offset, counted from 1 as the file counts it, for length bytes. Any
 * pointer may be NULL. Returns 0, or -1 for a topic or an index out of
 * range. */
int glosa_help_reference(const glosa_help* help, int topic, int index, unsigned* target_context,
                         size_t* offset, size_t* length);

/* The unit's names, in its order (ascending, letter case aside): the name
 * without "hc", as the unit cut it (20 characters), in UTF-8, valid until
 * the help is closed, and its context number (when context is not NULL);
 * NULL for an index out of range. */
int glosa_help_name_count(const glosa_help* help);
const char* glosa_help_name(const glosa_help* help, int index, unsigned* context);

/* Converts size bytes of code page 850 into UTF-8 (byte 255 becomes U+00A0,
 * control bytes stay as they are): writes what fits in out_size - 1 bytes,
 * whole characters only, and a NUL (nothing when out_size is 0). Returns
 * the size of the whole conversion, without the NUL, as snprintf does: at
 * most 3 * size. */
size_t glosa_help_to_utf8(const char* text, size_t size, char* out, size_t out_size);

/* A topic laid out for a width, as the help window lays it out: wrapping
 * paragraphs reflowed at blanks (byte 255 never breaks a line, a word wider
 * than the line is broken where the line ends), fixed paragraphs kept line
 * by line and cut at the width, where their last cell is left for a mark
 * that says so; a tab takes blanks to the next multiple of 8 cells, every
 * paragraph begins a line and each CR ends one. */
typedef struct glosa_help_layout glosa_help_layout;

/* NULL for a topic out of range, a width below 1, or memory that ran out. */
glosa_help_layout* glosa_help_layout_topic(const glosa_help* help, int topic, int width);

/* Frees the layout; NULL is allowed. */
void glosa_help_layout_close(glosa_help_layout* layout);

int glosa_help_layout_line_count(const glosa_help_layout* layout);

/* A line's cells, one code page 850 byte each (byte 255 shows as a blank),
 * not ended by a NUL, valid until the layout is closed; cut: 1 for a fixed
 * line longer than the width. Any pointer may be NULL. Returns 0, or -1 for
 * a line out of range. */
int glosa_help_layout_line(const glosa_help_layout* layout, int line, const char** cells,
                           size_t* count, int* cut);

/* Where the byte a cell shows stands in the topic's text, counted from 1 as
 * the offsets of references are (the cells of a tab all give the tab's);
 * -1 for a cell out of range. */
long glosa_help_layout_offset(const glosa_help_layout* layout, int line, int column);

/* The pieces of a reference of the topic, one for each line its text
 * takes, top to bottom: its line, first column and number of cells. A
 * reference with no text, or whose text a cut hides, has none. Count: -1
 * for a reference out of range; a piece: 0, or -1 out of range. */
int glosa_help_layout_piece_count(const glosa_help_layout* layout, int reference);
int glosa_help_layout_piece(const glosa_help_layout* layout, int reference, int index, int* line,
                            int* column, int* length);

/* How the help window shows one kind of cell: a colour pair of the
 * program's (init_pair) and curses attributes (A_BOLD, A_REVERSE...), which
 * a terminal without colours shows alone. Both 0: the window's own look. */
struct glosa_help_look {
  int pair;
  unsigned long attributes;
};

/* Where the help window stands, how it looks and what it speaks: filled by
 * glosa_help_default_window, then changed where the program wants; every
 * other field 0 or NULL leaves the window's own choice. A NULL window is
 * the default one.
 *
 * Later 1.x releases add fields at its end only, and size, its first field,
 * tells the library which it holds: a library reads the fields the size
 * covers and takes its defaults for later ones, so that a program built
 * against an earlier header runs with a later library, and it ignores
 * fields later than its own, so that a program built against a later header
 * runs, without them, with an earlier library (glosa_help_version says
 * which it has). */
struct glosa_help_window {
  /* sizeof (struct glosa_help_window) as the program sees it, which
   * glosa_help_default_window sets. */
  size_t size;

  /* The first column and row, from 0, and the size in cells; a size of 0
   * takes what is left of the screen less the same margin on the other
   * side. A window that passes the screen's edge is cut to it; the window
   * follows the screen's size when the terminal is resized. Without curses
   * the help takes the whole terminal. */
  int column;
  int row;
  int columns;
  int rows;

  /* The looks of the frame and of the topic's name on it, of the text, of
   * references (the one chosen, those that lead nowhere), of search hits
   * (the one shown), of the mark of a line cut at the right edge, of the
   * status line and the keys it names, and of the entries of the list of
   * topics (the one chosen). */
  struct glosa_help_look frame;
  struct glosa_help_look title;
  struct glosa_help_look text;
  struct glosa_help_look reference;
  struct glosa_help_look selected_reference;
  struct glosa_help_look broken_reference;
  struct glosa_help_look selected_broken;
  struct glosa_help_look hit;
  struct glosa_help_look current_hit;
  struct glosa_help_look mark;
  struct glosa_help_look status;
  struct glosa_help_look status_key;
  struct glosa_help_look entry;
  struct glosa_help_look selected_entry;

  /* Keys that close the window as Esc and F1 do, such as the program's
   * other help key where the terminal takes F1: each as wget_wch gives it, a
   * character below KEY_MIN (a character typed into a prompt of the window
   * stays text there), a key code of curses from KEY_MIN on (KEY_F(11)). */
  const int* close_keys;
  int close_key_count;

  /* The status line's text in UTF-8, in place of the keys it names; the
   * window's messages still take its place while they last. */
  const char* status_text;

  /* The language of the window's texts (its keys, messages and titles) and
   * of glosa_help_error after it, named as glosa_help_set_language names
   * it; NULL: the help's. */
  const char* language;
};

/* Fills the size bytes at window with the default, where size is
 * sizeof *window as the program sees it:
 *     struct glosa_help_window window;
 *     glosa_help_default_window(&window, sizeof window);
 * The size itself, two columns and a row of the screen around the window,
 * the window's own looks and keys, the help's language; fields of releases
 * later than the library's are zeroed. Returns 0, or -1 for NULL or a size
 * smaller than that of the structure of 1.0, which writes nothing. */
int glosa_help_default_window(struct glosa_help_window* window, size_t size);

/* Shows a modal help window on the topic of context, or, when the file has
 * none for it, on the first topic, and the status line says so. It has the
 * keys and the mouse of glosaview's browser (Tab and Enter follow
 * references, Backspace goes back, / searches all topics, i lists them, g
 * goes to one by number or name); Esc closes it, and so do F1 and the
 * window's close keys.
 *
 * Over a running ncursesw program it draws in the program's screen, never
 * calling initscr or endwin, and on closing puts back exactly what the
 * program's windows showed, the cursor and its visibility, and the modes
 * of the terminal and of curses as the program had them (cbreak or not,
 * the mouse mask, the escape delay; the program's windows keep their own
 * keypad, nodelay and timeout). When the terminal was resized meanwhile,
 * the program's next wget_wch gives KEY_RESIZE. The program must use
 * ncursesw, and have started colours (start_color) for the window to have
 * colours of its own.
 *
 * A program without curses (no screen, or after endwin) gets the whole
 * terminal, as glosaview browses, given back as it was found; q quits too.
 * Ctrl-C, SIGTERM and SIGHUP close it and then reach the program as they
 * would have.
 *
 * Returns the context number of the topic shown last (context itself while
 * it is that topic's), so that the program may open help there again; -1
 * for a topic without a number, or after an error (glosa_help_error says
 * which), a window whose size is smaller than 1.0's or whose language is
 * unknown among them, before anything is drawn. */
int glosa_help_show(glosa_help* help, unsigned context, const struct glosa_help_window* window);

/* What the last glosa_help_show could not do, in UTF-8, in its window's
 * language (the help's, for a window it could not read); "" after one that
 * succeeded. */
const char* glosa_help_error(const glosa_help* help);

/* With follow 1, glosa_help_show follows the help file on disk while its
 * window is open, as glosaview's browser does: when a new file takes its
 * place (as glosa puts it there), the window reads it and shows it at the
 * same topic, and its status line says so (over a program's screen within
 * a quarter of a second, over the whole terminal at once); a file that
 * cannot be read leaves the one shown, and the status line says why; r
 * reads the file anew by hand. The help then holds the file last read:
 * its counts and texts are those of the new file, and every text handed
 * out before stays valid until the help is closed; glosa_help_unit_warning
 * still tells of the unit read by glosa_help_open. With follow 0 (as a
 * help opens), the window shows the help as it holds it. Returns 0, or -1
 * for a help not opened from a file (glosa_help_open_memory, or NULL). */
int glosa_help_follow_file(glosa_help* help, int follow);

#ifdef __cplusplus
}
#endif

#endif
