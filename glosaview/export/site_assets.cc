/*
 * Holds the two fixed texts that give the exported pages their look and their search. They are
 * tied to the pages by class names and element ids, so a name changed here must change in the
 * pages' markup too. Both are raw strings without a delimiter of their own, so a closing
 * parenthesis directly before a double quote would end them early.
 */
#include "glosaview/export/site_assets.h"

namespace glosaview {

// The title sits on the window's top border: 0.6em of padding less a 1.35em margin starts it
// 0.75em above the padding's edge, and one line is 1.35em tall, so it reaches to both sides of the
// frame and its own background covers the lines.
const std::string_view StyleSheetText = R"(html {
  background: #0000aa;
}
body {
  margin: 0;
  color: #000;
  font: 16px/1.35 "DejaVu Sans Mono", "Liberation Mono", Consolas, monospace;
}
a {
  color: inherit;
}
.bar {
  display: flex;
  flex-wrap: wrap;
  align-items: flex-start;
  gap: 1ch 3ch;
  padding: 0.2em 1ch;
  background: #aaaaaa;
}
.search input {
  font: inherit;
  width: 30ch;
  border: 0;
  padding: 0 0.5ch;
  background: #000;
  color: #fff;
}
.search ul {
  list-style: none;
  margin: 0.3em 0 0;
  padding: 0;
}
.window {
  display: block;
  max-width: 80ch;
  margin: 1.5em auto;
  padding: 0.6em 2ch 1em;
  background: #00aaaa;
  border: 4px double #fff;
  box-shadow: 2ch 1em 0 #000;
}
.title {
  width: fit-content;
  margin: -1.35em auto 0.6em;
  padding: 0 1ch;
  font-size: 1em;
  color: #fff;
  background: #0000aa;
}
h2 {
  font-size: 1em;
  margin: 1em 0 0.3em;
  color: #000;
}
.wrap,
.fixed,
.window p {
  margin: 0;
}
.fixed {
  font: inherit;
  white-space: pre;
  overflow-x: auto;
}
.ref {
  color: #ffff55;
  background: #0000aa;
  font-weight: bold;
  text-decoration: none;
}
a.ref:hover,
a.ref:focus {
  color: #000;
  background: #ffff55;
  outline: none;
}
.broken {
  color: #fff;
  background: #aa0000;
  font-weight: normal;
  text-decoration: underline wavy;
}
.nowhere ul {
  margin: 0;
  padding-left: 2ch;
}
.names {
  columns: 2 24ch;
  list-style: none;
  padding: 0;
  margin: 0;
}
.number {
  color: #003333;
}
.numbers {
  border-collapse: collapse;
}
.numbers td,
.numbers th {
  padding: 0 2ch 0 0;
  text-align: left;
}
.status {
  max-width: 80ch;
  margin: 0 auto 1.5em;
  padding: 0 1ch;
  background: #aaaaaa;
}
)";

// The form is unhidden by the script, so it can stay hidden where scripts do not run. The first
// focus or input adds a script element, which also works on pages opened from disk; calls made
// before the data arrives queue in waiting, and only the first adds the element. Entries of
// GlosaTopics hold address, title and text, and folded keeps the same order, so one index serves
// both. Typed text and topics go through the same fold: "BLÔC" becomes "bloc". The list stops at
// 50 topics.
const std::string_view SearchScriptText = R"((function () {
  "use strict";
  var form = document.getElementById("search");
  var input = document.getElementById("query");
  var results = document.getElementById("results");
  if (!form || !input || !results) return;
  form.hidden = false;
  form.addEventListener("submit", function (event) {
    event.preventDefault();
  });

  function fold(text) {
    return text.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase();
  }

  var folded = null;
  var waiting = [];
  function load(then) {
    if (folded) return then();
    waiting.push(then);
    if (waiting.length > 1) return;
    var script = document.createElement("script");
    script.src = "search-data.js";
    script.onload = function () {
      folded = window.GlosaTopics.map(function (topic) {
        return fold(topic[1] + " " + topic[2]);
      });
      waiting.forEach(function (call) {
        call();
      });
    };
    document.head.appendChild(script);
  }

  function show() {
    var wanted = fold(input.value.trim());
    results.textContent = "";
    if (!wanted) return;
    var count = 0;
    for (var i = 0; i < folded.length && count < 50; i++) {
      if (folded[i].indexOf(wanted) < 0) continue;
      var item = document.createElement("li");
      var link = document.createElement("a");
      link.href = window.GlosaTopics[i][0];
      link.textContent = window.GlosaTopics[i][1];
      item.appendChild(link);
      results.appendChild(item);
      count++;
    }
    if (count === 0) {
      var none = document.createElement("li");
      none.textContent = input.getAttribute("data-none");
      results.appendChild(none);
    }
  }

  input.addEventListener("focus", function () {
    load(function () {});
  });
  input.addEventListener("input", function () {
    load(show);
  });
})();
)";

}  // namespace glosaview
