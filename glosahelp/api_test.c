/* The C interface from C, on the demonstration file: every function, its
 * answers out of range and for no help at all, and the texts it hands out
 * in the program's buffers. Exits 1 after the first failed check of each
 * group, naming it. */
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "glosahelp/glosahelp.h"

/* Failed checks over the whole run. A failed check does not leave its function, so the checks
   after it still run and must bear what went wrong before them. */
static int failures = 0;

/* The do and while (0) make the macro one statement, so that it takes a semicolon and can stand
   under an if without braces. The condition is evaluated once and printed as it is written in the
   source. */
#define CHECK(condition)                                              \
  do {                                                                \
    if (!(condition)) {                                               \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
      ++failures;                                                     \
    }                                                                 \
  } while (0)

/* The text is evaluated once, into got, so a call given here is made a single time even when the
   check fails. NULL counts as a failure and does not reach strcmp. */
#define CHECK_TEXT(actual, expected)                                                    \
  do {                                                                                  \
    const char* got = (actual);                                                         \
    if (got == NULL || strcmp(got, (expected)) != 0) {                                  \
      fprintf(stderr, "%s:%d: %s is \"%s\", not \"%s\"\n", __FILE__, __LINE__, #actual, \
              got == NULL ? "(null)" : got, (expected));                                \
      ++failures;                                                                       \
    }                                                                                   \
  } while (0)

/* The demonstration file: topics Intro (context 3) at byte 12 and Index
 * (10, 11) at 57, the index of 20 entries at 86. */
enum { DEMO_SIZE = 170, INDEX_ENTRIES_AT = 90 };
/* The bytes up to the index entries: 12 of header, where 0x56 is the index's place, 86, then 7 +
   31 + 7 for Intro, 7 + 15 + 7 for Index and 4 to open the index, 90 in all. Numbers are stored
   low byte first. The break before "Back" is needed: written in one literal, \x01 would take B, a
   and c as further hex digits. */
static const char demo_records[] =
    "ZKQW\xA2\0\0\0\x56\0\0\0"
    "\x10\x27\x01\0\x1F\0\x01"
    "Welcome. Read the\xFFindex first. "
    "\x01\0\x0A\0\x0F\0\x09"
    "\x10\x27\x01\0\x0F\0\x01"
    "Back to Intro. "
    "\x01\0\x03\0\x09\0\x05"
    "\x11\x27\x14\0";
/* The names for the same contexts, sorted by name. The tests rely on this order: name 0 is
   Contents and name 2 is Intro. */
static const char demo_unit[] =
    "unit DEMO;\r\n\r\ninterface\r\n\r\nconst\r\n\r\n"
    "  hcContents             = 11;\r\n"
    "  hcIndex                = 10;\r\n"
    "  hcIntro                = 3;\r\n"
    "\r\nimplementation\r\n\r\nend.\r\n";

/* Builds the file in a buffer that must hold DEMO_SIZE bytes: 90 of records and 20 index entries
   of 4 bytes, 170 together. */
static void make_demo(char* file) {
  int entry;
  memcpy(file, demo_records, INDEX_ENTRIES_AT);
  /* An entry left at 0xFF bytes means that its context has no topic, so only the three used ones
     are set below. */
  memset(file + INDEX_ENTRIES_AT, 0xFF, DEMO_SIZE - INDEX_ENTRIES_AT);
  for (entry = 0; entry < 20; ++entry) {
    char* at = file + INDEX_ENTRIES_AT + 4 * entry;
    if (entry == 3 || entry == 10 || entry == 11) {
      /* The entry's number is the context and its value the topic's position. 12 and 57 fit in the
         low byte, and the other three must be cleared of their 0xFF. Context 10 has its entry at
         90 + 40 = 130. */
      at[0] = (char)(entry == 3 ? 12 : 57);
      at[1] = at[2] = at[3] = 0;
    }
  }
}

static void test_model(glosa_help* help) {
  const char* text = NULL;
  size_t size = 0, offset = 0, length = 0;
  int wraps = -1;
  unsigned target = 0;

  CHECK(glosa_help_topic_count(help) == 2);
  CHECK(glosa_help_topic_of_context(help, 3) == 0);
  CHECK(glosa_help_topic_of_context(help, 10) == 1);
  CHECK(glosa_help_topic_of_context(help, 11) == 1);
  /* Context 4 has an entry without a topic, and 20 is just past the last entry, 19. 65539 is 65536
     + 3: cut to 16 bits, it would wrongly find Intro. */
  CHECK(glosa_help_topic_of_context(help, 4) == -1);
  CHECK(glosa_help_topic_of_context(help, 20) == -1);
  CHECK(glosa_help_topic_of_context(help, 65539) == -1);

  CHECK(glosa_help_paragraph_count(help, 0) == 1);
  CHECK(glosa_help_paragraph(help, 0, 0, &text, &size, &wraps) == 0);
  /* The text is compared by its size, 31, and not as a C string, since the call gives a length
     with it. */
  CHECK(size == 31 && memcmp(text, "Welcome. Read the\xFFindex first. ", 31) == 0);
  CHECK(wraps == 1);
  /* Each output may be NULL when the caller does not want it. */
  CHECK(glosa_help_paragraph(help, 1, 0, NULL, NULL, NULL) == 0);
  CHECK(glosa_help_reference_count(help, 0) == 1);
  CHECK(glosa_help_reference(help, 0, 0, &target, &offset, &length) == 0);
  /* Offsets count from 1: the 15th byte is the t of "the", and the 9 bytes from there are "the",
     byte 255 and "index". The target is a context number, 10, and not a topic number. */
  CHECK(target == 10 && offset == 15 && length == 9);
  CHECK(glosa_help_reference(help, 1, 0, &target, NULL, NULL) == 0 && target == 3);
}

/* The demonstration file has topics 0 and 1, one paragraph and one reference in topic 0, and three
   names, so most numbers tried here are the first past the end, or -1. */
static void test_out_of_range(glosa_help* help) {
  const char* text = "unchanged";
  CHECK(glosa_help_topic_title(help, -1) == NULL);
  CHECK(glosa_help_topic_title(help, 2) == NULL);
  CHECK(glosa_help_paragraph_count(help, 2) == -1);
  CHECK(glosa_help_paragraph_count(help, -1) == -1);
  CHECK(glosa_help_paragraph(help, 0, 1, &text, NULL, NULL) == -1);
  CHECK(glosa_help_paragraph(help, 0, -1, &text, NULL, NULL) == -1);
  /* A refused call leaves the caller's variables as they were. */
  CHECK(strcmp(text, "unchanged") == 0);
  CHECK(glosa_help_reference_count(help, 5) == -1);
  CHECK(glosa_help_reference(help, 0, 1, NULL, NULL, NULL) == -1);
  CHECK(glosa_help_reference(help, 3, 0, NULL, NULL, NULL) == -1);
  CHECK(glosa_help_name(help, 3, NULL) == NULL);
  CHECK(glosa_help_name(help, -1, NULL) == NULL);
}

static void test_names(glosa_help* help) {
  unsigned context = 0;
  CHECK_TEXT(glosa_help_topic_title(help, 0), "Intro");
  /* Topic 1 has two names. Its title is that of context 10, the lower one, although Contents comes
     first among the names. */
  CHECK_TEXT(glosa_help_topic_title(help, 1), "Index");
  CHECK(glosa_help_name_count(help) == 3);
  CHECK_TEXT(glosa_help_name(help, 0, &context), "Contents");
  CHECK(context == 11);
  CHECK_TEXT(glosa_help_name(help, 2, &context), "Intro");
  CHECK(context == 3);
  CHECK(glosa_help_context_of_name(help, "intro") == 3);
  CHECK(glosa_help_context_of_name(help, "CONTENTS") == 11);
  /* Names are looked up without the hc of their constants, whole and without regard to case:
     "intro" is found, "Intr" is not. */
  CHECK(glosa_help_context_of_name(help, "hcIntro") == -1);
  CHECK(glosa_help_context_of_name(help, "Intr") == -1);
  CHECK(glosa_help_context_of_name(help, "\xC3\xA9t\xC3\xA9") == -1);
  CHECK(glosa_help_context_of_name(help, NULL) == -1);
  CHECK(glosa_help_unit_warning(help) == NULL);
}

/* Opens the file first without a unit, then with one that stops after its first line. Both times
   the help opens and its titles fall back on context numbers; only the second leaves a warning. */
static void test_without_names(const char* demo) {
  glosa_help* help = glosa_help_open_memory(demo, DEMO_SIZE, NULL, NULL, 0);
  CHECK(help != NULL);
  CHECK_TEXT(glosa_help_topic_title(help, 0), "Contexte 3");
  CHECK_TEXT(glosa_help_topic_title(help, 1), "Contexte 10");
  CHECK(glosa_help_name_count(help) == 0);
  CHECK(glosa_help_context_of_name(help, "Intro") == -1);
  glosa_help_close(help);

  help = glosa_help_open_memory(demo, DEMO_SIZE, "unit DEMO;\r\n", NULL, 0);
  CHECK(help != NULL);
  CHECK_TEXT(glosa_help_unit_warning(help),
             "Attention: mémoire: ligne 2: pas une unité écrite par GLOSA (une ligne vide "
             "attendue); les contextes sont montrés par leur numéro");
  CHECK(glosa_help_name_count(help) == 0);
  glosa_help_close(help);
}

/* The Intro topic at 12 columns: its words reflowed, the reference's
 * words kept together by byte 255. */
static void test_layout(glosa_help* help) {
  /* Each break follows from the width of 12: "Welcome. Read" would take 13 columns, "Read" with
     the reference 14, and the reference with "first." 16. The space at a break is dropped. */
  static const char* const lines[] = {"Welcome.", "Read", "the\xFFindex", "first."};
  glosa_help_layout* layout = glosa_help_layout_topic(help, 0, 12);
  const char* cells = NULL;
  size_t count = 0;
  int cut = -1, line = -1, column = -1, length = -1, i;
  CHECK(layout != NULL);
  CHECK(glosa_help_layout_line_count(layout) == 4);
  for (i = 0; i < 4; ++i) {
    CHECK(glosa_help_layout_line(layout, i, &cells, &count, &cut) == 0);
    CHECK(count == strlen(lines[i]) && memcmp(cells, lines[i], count) == 0 && cut == 0);
  }
  CHECK(glosa_help_layout_offset(layout, 0, 0) == 1);
  CHECK(glosa_help_layout_offset(layout, 2, 3) == 18);
  CHECK(glosa_help_layout_piece_count(layout, 0) == 1);
  CHECK(glosa_help_layout_piece(layout, 0, 0, &line, &column, &length) == 0);
  CHECK(line == 2 && column == 0 && length == 9);
  CHECK(glosa_help_layout_line(layout, 4, NULL, NULL, NULL) == -1);
  CHECK(glosa_help_layout_offset(layout, 0, 8) == -1);
  CHECK(glosa_help_layout_piece_count(layout, 1) == -1);
  CHECK(glosa_help_layout_piece(layout, 0, 1, NULL, NULL, NULL) == -1);
  glosa_help_layout_close(layout);

  /* Narrower than a word: the word is broken where the line ends, and so
   * is the reference, over two lines. */
  layout = glosa_help_layout_topic(help, 0, 5);
  /* The reference has 9 cells, more than one line of 5 can hold, so it comes as two pieces. */
  CHECK(glosa_help_layout_piece_count(layout, 0) == 2);
  glosa_help_layout_close(layout);
  /* A width of 0 and a topic past the last give no layout, and the calls after them accept NULL in
     its place. */
  CHECK(glosa_help_layout_topic(help, 0, 0) == NULL);
  CHECK(glosa_help_layout_topic(help, 2, 80) == NULL);
  CHECK(glosa_help_layout_line_count(NULL) == 0);
  glosa_help_layout_close(NULL);
}

/* A NULL help acts as an empty one: counts of topics and names are 0, lookups give -1 or NULL, the
   error text is empty and closing does nothing. The default window is checked here too, as it
   needs no help. */
static void test_no_help(void) {
  struct glosa_help_window window;
  CHECK(glosa_help_default_window(&window, sizeof window) == 0);
  CHECK(window.size == sizeof window);
  CHECK(window.column == 2 && window.row == 1 && window.columns == 0 && window.rows == 0);
  CHECK(window.close_keys == NULL && window.status_text == NULL && window.text.pair == 0);
  CHECK(window.language == NULL);
  CHECK(glosa_help_topic_count(NULL) == 0);
  CHECK(glosa_help_topic_of_context(NULL, 3) == -1);
  CHECK(glosa_help_context_of_name(NULL, "Intro") == -1);
  CHECK(glosa_help_topic_title(NULL, 0) == NULL);
  CHECK(glosa_help_paragraph_count(NULL, 0) == -1);
  CHECK(glosa_help_reference(NULL, 0, 0, NULL, NULL, NULL) == -1);
  CHECK(glosa_help_name_count(NULL) == 0);
  CHECK(glosa_help_unit_warning(NULL) == NULL);
  CHECK(glosa_help_show(NULL, 3, NULL) == -1);
  CHECK_TEXT(glosa_help_error(NULL), "");
  CHECK(glosa_help_follow_file(NULL, 1) == -1);
  glosa_help_close(NULL);
  CHECK(glosa_help_default_window(NULL, sizeof window) == -1);
}

/* A window of a later header's, longer than this library's: the library's
 * fields get its defaults and the later ones zeros; one shorter than 1.0's
 * is refused, by the default and by the window, which says why. */
static void test_window_sizes(const char* demo) {
  struct later_window {
    struct glosa_help_window window;
    int later_field;
  } later;
  struct glosa_help_window window;
  char expected[GLOSA_HELP_ERROR_SIZE];
  glosa_help* help = glosa_help_open_memory(demo, DEMO_SIZE, NULL, NULL, 0);

  /* The pattern makes bytes left unwritten visible: later_field reads 0 only if the call cleared
     what lies past the library's own fields. */
  memset(&later, 0x5A, sizeof later);
  CHECK(glosa_help_default_window(&later.window, sizeof later) == 0);
  CHECK(later.window.size == sizeof later && later.later_field == 0);
  CHECK(later.window.column == 2 && later.window.language == NULL);

  memset(&window, 0x5A, sizeof window);
  CHECK(glosa_help_default_window(&window, sizeof window - 1) == -1);
  CHECK(glosa_help_default_window(&window, 0) == -1);
  /* Four bytes of 0x5A make this int, so the two refused calls wrote nothing to it. */
  CHECK(window.column == 0x5A5A5A5A);

  CHECK(glosa_help_default_window(&window, sizeof window) == 0);
  /* The defaults are filled in first, so that the size alone is wrong when the window is shown. */
  window.size = 8;
  CHECK(glosa_help_show(help, 3, &window) == -1);
  /* The expected number comes from sizeof, as the structure's size depends on the width of
     pointers and size_t. */
  snprintf(expected, sizeof expected,
           "struct glosa_help_window de 8 octets, moins que les %lu de la version 1.0: "
           "glosa_help_default_window(&window, sizeof window) la remplit",
           (unsigned long)sizeof window);
  CHECK_TEXT(glosa_help_error(help), expected);
  glosa_help_close(help);
}

/* The thread's language gives the messages of opening and the help's
 * texts; a window's own language gives its texts and its errors. */
static void test_languages(const char* demo) {
  /* A file of 16 bytes with an index of no entries. It holds zero bytes, so its length is passed
     as 16 and not measured with strlen. */
  static const char no_topics[] = "ZKQW\x08\0\0\0\x0C\0\0\0\x11\x27\0\0";
  struct glosa_help_window window;
  char error[GLOSA_HELP_ERROR_SIZE];
  glosa_help *english, *french;

  CHECK(glosa_help_set_language("en") == 0);
  CHECK(glosa_help_open_memory("", 0, NULL, error, sizeof error) == NULL);
  CHECK_TEXT(error,
             "Error: memory, byte 0: file of 0 bytes, too short for the 12-byte header of a help "
             "file");
  CHECK(glosa_help_open("/nonexistent/aide.hlp", NULL, error, sizeof error) == NULL);
  CHECK_TEXT(error, "Error: /nonexistent/aide.hlp: path not found");
  english = glosa_help_open_memory(demo, DEMO_SIZE, "unit DEMO;\r\n", NULL, 0);
  CHECK_TEXT(glosa_help_unit_warning(english),
             "Warning: memory: line 2: not a unit written by GLOSA (an empty line expected); "
             "contexts are shown by their numbers");
  CHECK_TEXT(glosa_help_topic_title(english, 0), "Context 3");

  /* A name it does not know changes nothing. */
  CHECK(glosa_help_set_language("de") == -1);
  /* Language names are matched with their case, so "EN" is as unknown as "de". */
  CHECK(glosa_help_set_language("EN") == -1);
  CHECK(glosa_help_set_language(NULL) == -1);
  CHECK(glosa_help_open_memory("", 0, NULL, error, sizeof error) == NULL);
  CHECK(strncmp(error, "Error: memory", 13) == 0);

  /* A help keeps the language it was opened in. */
  CHECK(glosa_help_set_language("fr") == 0);
  /* The thread's language is French by now, but this help was opened in English. */
  CHECK_TEXT(glosa_help_topic_title(english, 1), "Context 10");
  french = glosa_help_open_memory(no_topics, 16, NULL, NULL, 0);
  CHECK(glosa_help_show(french, 3, NULL) == -1);
  CHECK_TEXT(glosa_help_error(french), "le fichier n'a aucun topic");
  glosa_help_default_window(&window, sizeof window);
  window.language = "en";
  /* The window's language wins over the French of the help for this error. */
  CHECK(glosa_help_show(french, 3, &window) == -1);
  CHECK_TEXT(glosa_help_error(french), "the file has no topic");
  window.language = "de";
  CHECK(glosa_help_show(french, 3, &window) == -1);
  /* An unknown language cannot give its own error, so the message comes in the help's, here French
     and below English. */
  CHECK_TEXT(glosa_help_error(french), "langue de la fenêtre «de»: fr ou en attendu");
  window.language = "\xFF";
  CHECK(glosa_help_show(english, 3, &window) == -1);
  /* The byte 0xFF is not valid UTF-8, so the message shows the replacement character U+FFFD, EF BF
     BD, in its place. */
  CHECK_TEXT(glosa_help_error(english), "language of the window «\xEF\xBF\xBD»: fr or en expected");
  glosa_help_close(english);
  glosa_help_close(french);
}

static void test_utf8(void) {
  char out[16];
  memset(out, 'x', sizeof out);
  /* The sizes add up to 8: two bytes for each é, one for t, two for byte 255, which becomes a
     no-break space, and one for the carriage return. */
  CHECK(glosa_help_to_utf8("\x82t\x82\xFF\r", 5, out, sizeof out) == 8);
  CHECK(strcmp(out, "\xC3\xA9t\xC3\xA9\xC2\xA0\r") == 0);
  /* Whole characters only, and always the NUL. */
  CHECK(glosa_help_to_utf8("\x82t\x82", 3, out, 5) == 5);
  CHECK(strcmp(out, "\xC3\xA9t") == 0);
  /* The first é already fills the 2 bytes, so only the NUL is written. The t is left out too,
     since nothing is added after a character that did not fit. */
  CHECK(glosa_help_to_utf8("\x82t\x82", 3, out, 2) == 5);
  CHECK(out[0] == '\0');
  out[0] = 'x';
  /* Without room not even the NUL is written, and the size needed still comes back. */
  CHECK(glosa_help_to_utf8("\x82", 1, out, 0) == 2);
  CHECK(out[0] == 'x');
  CHECK(glosa_help_to_utf8(NULL, 4, NULL, 0) == 0);
  CHECK(glosa_help_to_utf8("", 0, out, sizeof out) == 0 && out[0] == '\0');
}

static void test_refusals(void) {
  char error[GLOSA_HELP_ERROR_SIZE];
  char cut[12];
  /* Old text in the buffer would show up if the refusal wrote no message. */
  strcpy(error, "old");
  CHECK(glosa_help_open_memory("", 0, NULL, error, sizeof error) == NULL);
  CHECK_TEXT(error,
             "Erreur: mémoire, octet 0: fichier de 0 octet, trop court pour l'en-tête de 12 "
             "octets d'un fichier d'aide");
  /* The message is cut at a character's boundary: "Erreur: m" and no half
     of the é. */
  memset(cut, 'x', sizeof cut);
  /* "Erreur: m" takes 9 bytes and the é 2 more, which would fill all 11 and leave no place for the
     NUL. */
  CHECK(glosa_help_open_memory("", 0, NULL, cut, 11) == NULL);
  CHECK_TEXT(cut, "Erreur: m");
  CHECK(glosa_help_open_memory("", 0, NULL, NULL, 0) == NULL);
  CHECK(glosa_help_open_memory(NULL, 4, NULL, error, sizeof error) == NULL);
  CHECK(glosa_help_open("/nonexistent/aide.hlp", NULL, error, sizeof error) == NULL);
  CHECK_TEXT(error, "Erreur: /nonexistent/aide.hlp: chemin introuvable");
  CHECK(glosa_help_open(NULL, NULL, error, sizeof error) == NULL);
}

static void test_show_without_terminal(const char* demo) {
  /* A file of no topics has nothing to show. */
  glosa_help* help =
      glosa_help_open_memory("ZKQW\x08\0\0\0\x0C\0\0\0\x11\x27\0\0", 16, NULL, NULL, 0);
  CHECK(help != NULL);
  CHECK(glosa_help_show(help, 3, NULL) == -1);
  CHECK_TEXT(glosa_help_error(help), "le fichier n'a aucun topic");
  glosa_help_close(help);
  /* Run from a pipe: the whole terminal is wanted, and there is none. */
  if (isatty(STDIN_FILENO) || isatty(STDOUT_FILENO)) return;
  help = glosa_help_open_memory(demo, DEMO_SIZE, NULL, NULL, 0);
  CHECK(glosa_help_show(help, 3, NULL) == -1);
  CHECK_TEXT(glosa_help_error(help),
             "pas de terminal: le navigateur en a besoin sur l'entrée et la sortie");
  glosa_help_close(help);
}

/* The order of the tests matters for the language. Those before test_languages expect French with
   none set, and it ends with French set again for the messages that the tests after it compare. */
int main(void) {
  char demo[DEMO_SIZE];
  glosa_help* help;
  make_demo(demo);
  CHECK_TEXT(glosa_help_version(), "1.1.0");
  help = glosa_help_open_memory(demo, DEMO_SIZE, demo_unit, NULL, 0);
  CHECK(help != NULL);
  /* A help that failed to open is already counted, and the tests that share it are skipped. */
  if (help != NULL) {
    test_model(help);
    test_out_of_range(help);
    test_names(help);
    test_layout(help);
    /* Bytes in memory have no file on disk to follow. */
    CHECK(glosa_help_follow_file(help, 1) == -1);
    glosa_help_close(help);
  }
  test_without_names(demo);
  test_no_help();
  test_window_sizes(demo);
  test_languages(demo);
  test_utf8();
  test_refusals();
  test_show_without_terminal(demo);
  if (failures != 0) fprintf(stderr, "%d checks failed\n", failures);
  /* The count itself is not returned, as an exit status keeps only 8 bits and 256 failures would
     read as success. */
  return failures == 0 ? 0 : 1;
}
