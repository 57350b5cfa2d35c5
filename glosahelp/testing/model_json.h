#ifndef GLOSAHELP_TESTING_MODEL_JSON_H
#define GLOSAHELP_TESTING_MODEL_JSON_H

#include "glosahelp/glosahelp.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The help as a program sees it through the C interface alone, written as
 * JSON in the shape of glosaview --json where they meet:
 *   {"topics": [{"title", "contexts", "paragraphs": [{"wrap", "text"}],
 *                "references": [{"target", "topic", "offset", "length",
 *                                "text"}]}],
 *    "names": [{"name", "context"}], "unitWarning": text or null}
 * texts in UTF-8 (glosa_help_to_utf8), contexts found by asking every
 * number of the index for its topic. A string to free(), or NULL when
 * memory runs out. */
char* model_json(const glosa_help* help);

#ifdef __cplusplus
}
#endif

#endif
