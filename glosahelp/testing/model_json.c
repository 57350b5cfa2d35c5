/*
 * Writes a whole help as one JSON text, using only calls of the C interface. The text grows in a
 * single buffer that is passed through all the add functions; each part of the model has its own
 * function, built on those for strings and numbers. A failed allocation sets a flag in the buffer,
 * after which further adds do nothing, so the callers run on unchecked and model_json looks at the
 * flag once at the end.
 */
#include "glosahelp/testing/model_json.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The context numbers a help index holds. */
enum { CONTEXTS = 8190 };

/* Once something has been added, text ends in a NUL that length leaves out, and room is at least
   length + 1. failed is never cleared. */
struct json {
  char* text;
  size_t length;
  size_t room;
  int failed;
};

static void add(struct json* json, const char* bytes, size_t count) {
  if (json->failed) return;
  /* The 1 is for the closing NUL. Doubling keeps reallocations few: the first 12 bytes need 13, so
     room becomes 26, and 10 more bytes then fit as 23. */
  if (json->length + count + 1 > json->room) {
    size_t room = 2 * (json->length + count + 1);
    char* text = realloc(json->text, room);
    /* A failed realloc leaves the old block in place; json->text still owns it and model_json
       frees it. */
    if (text == NULL) {
      json->failed = 1;
      return;
    }
    json->text = text;
    json->room = room;
  }
  memcpy(json->text + json->length, bytes, count);
  json->length += count;
  json->text[json->length] = '\0';
}

static void add_text(struct json* json, const char* text) {
  add(json, text, strlen(text));
}

static void add_number(struct json* json, long number) {
  char digits[24];
  snprintf(digits, sizeof digits, "%ld", number);
  add_text(json, digits);
}

/* A UTF-8 string, quoted and escaped. */
static void add_string(struct json* json, const char* utf8) {
  /* Unsigned, because bytes from 0x80 up would be negative in a signed char and be taken for
     control characters below. */
  const unsigned char* at;
  add_text(json, "\"");
  for (at = (const unsigned char*)utf8; *at != '\0'; ++at) {
    if (*at == '"' || *at == '\\') {
      char escaped[2];
      escaped[0] = '\\';
      escaped[1] = (char)*at;
      add(json, escaped, 2);
    } else if (*at < 0x20) {
      char escaped[8];
      snprintf(escaped, sizeof escaped, "\\u%04x", *at);
      add_text(json, escaped);
    } else {
      add(json, (const char*)at, 1);
    }
  }
  add_text(json, "\"");
}

/* Code page 850 bytes as a JSON string. */
static void add_cp850(struct json* json, const char* bytes, size_t size) {
  /* The first call only measures, the second writes. The size leaves out the NUL, hence the 1
     added to both buffer sizes. */
  size_t needed = glosa_help_to_utf8(bytes, size, NULL, 0);
  char* utf8 = malloc(needed + 1);
  if (utf8 == NULL) {
    json->failed = 1;
    return;
  }
  glosa_help_to_utf8(bytes, size, utf8, needed + 1);
  add_string(json, utf8);
  free(utf8);
}

/* The topic's paragraphs one after the other, for its references. */
static char* topic_text(const glosa_help* help, int topic, size_t* size) {
  int count = glosa_help_paragraph_count(help, topic);
  int index;
  size_t length = 0;
  char* text;
  /* The first pass adds up the sizes so that one block holds everything; the second copies the
     bytes in the same order, with nothing between paragraphs. */
  for (index = 0; index < count; ++index) {
    size_t part = 0;
    glosa_help_paragraph(help, topic, index, NULL, &part, NULL);
    length += part;
  }
  /* The extra byte keeps a topic without text from asking for 0 bytes, where malloc may return
     NULL and look like a failure. */
  text = malloc(length + 1);
  if (text == NULL) return NULL;
  *size = 0;
  for (index = 0; index < count; ++index) {
    const char* part = NULL;
    size_t part_size = 0;
    glosa_help_paragraph(help, topic, index, &part, &part_size, NULL);
    memcpy(text + *size, part, part_size);
    *size += part_size;
  }
  return text;
}

static void add_paragraphs(struct json* json, const glosa_help* help, int topic) {
  int count = glosa_help_paragraph_count(help, topic);
  int index;
  add_text(json, "\"paragraphs\": [");
  for (index = 0; index < count; ++index) {
    const char* text = NULL;
    size_t size = 0;
    int wraps = -1;
    glosa_help_paragraph(help, topic, index, &text, &size, &wraps);
    add_text(json, index == 0 ? "{\"wrap\": " : ", {\"wrap\": ");
    add_text(json, wraps ? "true" : "false");
    add_text(json, ", \"text\": ");
    add_cp850(json, text, size);
    add_text(json, "}");
  }
  add_text(json, "]");
}

static void add_references(struct json* json, const glosa_help* help, int topic) {
  int count = glosa_help_reference_count(help, topic);
  int index;
  size_t size = 0;
  /* References are placed by offsets into the joined paragraphs, so the text is built once for
     them all and freed at the end. */
  char* text = topic_text(help, topic, &size);
  if (text == NULL) {
    json->failed = 1;
    return;
  }
  add_text(json, "\"references\": [");
  for (index = 0; index < count; ++index) {
    unsigned target = 0;
    size_t offset = 0, length = 0;
    int leads_to;
    glosa_help_reference(help, topic, index, &target, &offset, &length);
    leads_to = glosa_help_topic_of_context(help, target);
    add_text(json, index == 0 ? "{\"target\": " : ", {\"target\": ");
    add_number(json, (long)target);
    add_text(json, ", \"topic\": ");
    /* A reference whose context belongs to no topic is still written, with null as its topic. */
    if (leads_to < 0) {
      add_text(json, "null");
    } else {
      add_number(json, leads_to);
    }
    add_text(json, ", \"offset\": ");
    add_number(json, (long)offset);
    add_text(json, ", \"length\": ");
    add_number(json, (long)length);
    add_text(json, ", \"text\": ");
    /* Offsets count from 1 over the joined text: offset 1 is its first byte, text + 0. */
    add_cp850(json, text + offset - 1, length);
    add_text(json, "}");
  }
  add_text(json, "]");
  free(text);
}

/* topic_of[context]: the topic of every context number. */
static void add_contexts(struct json* json, const int* topic_of, int topic) {
  int context;
  int first = 1;
  add_text(json, "\"contexts\": [");
  /* Walks the numbers upwards, so a topic's contexts come out in ascending order. */
  for (context = 0; context < CONTEXTS; ++context) {
    if (topic_of[context] != topic) continue;
    if (!first) add_text(json, ", ");
    add_number(json, context);
    first = 0;
  }
  add_text(json, "]");
}

static void add_names(struct json* json, const glosa_help* help) {
  int count = glosa_help_name_count(help);
  int index;
  add_text(json, "\"names\": [");
  for (index = 0; index < count; ++index) {
    unsigned context = 0;
    const char* name = glosa_help_name(help, index, &context);
    add_text(json, index == 0 ? "{\"name\": " : ", {\"name\": ");
    add_string(json, name);
    add_text(json, ", \"context\": ");
    add_number(json, (long)context);
    add_text(json, "}");
  }
  add_text(json, "]");
}

char* model_json(const glosa_help* help) {
  struct json json = {NULL, 0, 0, 0};
  int topics = glosa_help_topic_count(help);
  int topic;
  /* Filled once before the topics are written, so each context is looked up a single time here;
     asking anew for 100 topics would take 819,000 calls. */
  int topic_of[CONTEXTS];
  const char* warning = glosa_help_unit_warning(help);
  for (topic = 0; topic < CONTEXTS; ++topic) {
    topic_of[topic] = glosa_help_topic_of_context(help, (unsigned)topic);
  }
  add_text(&json, "{\"topics\": [");
  for (topic = 0; topic < topics; ++topic) {
    add_text(&json, topic == 0 ? "{\"title\": " : ", {\"title\": ");
    add_string(&json, glosa_help_topic_title(help, topic));
    add_text(&json, ", ");
    add_contexts(&json, topic_of, topic);
    add_text(&json, ", ");
    add_paragraphs(&json, help, topic);
    add_text(&json, ", ");
    add_references(&json, help, topic);
    add_text(&json, "}");
  }
  add_text(&json, "], ");
  add_names(&json, help);
  add_text(&json, ", \"unitWarning\": ");
  if (warning == NULL) {
    add_text(&json, "null");
  } else {
    add_string(&json, warning);
  }
  add_text(&json, "}");
  /* An unfinished text is thrown away whole, so the caller gets complete JSON or NULL. */
  if (json.failed) {
    free(json.text);
    return NULL;
  }
  return json.text;
}
