#!/usr/bin/env python3
"""Checks an exported site: every page is UTF-8 and well formed, and every
link and script leads to a file of the site.

Usage: check_site.py FOLDER

Prints one line for each fault and exits 1 if there is any.
"""

import html.parser
import os
import sys
import urllib.parse

# Elements that have no end tag.
VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source",
        "track", "wbr"}


class PageChecker(html.parser.HTMLParser):
    def __init__(self, folder, name):
        super().__init__(convert_charrefs=True)
        self.folder = folder
        self.name = name
        self.open = []
        self.ids = set()
        self.faults = []
        self.charset = False

    def fault(self, text):
        line, column = self.getpos()
        self.faults.append(f"{self.name}:{line}:{column + 1}: {text}")

    def handle_starttag(self, tag, attributes):
        values = dict(attributes)
        if tag == "meta" and values.get("charset", "").lower() == "utf-8":
            self.charset = True
        if "id" in values:
            if values["id"] in self.ids:
                self.fault(f'id "{values["id"]}" twice')
            self.ids.add(values["id"])
        for attribute in ("href", "src"):
            if attribute in values:
                self.check_target(values[attribute])
        if tag not in VOID:
            self.open.append(tag)

    def handle_startendtag(self, tag, attributes):
        self.handle_starttag(tag, attributes)
        if tag not in VOID:
            self.open.pop()

    def handle_endtag(self, tag):
        if not self.open or self.open[-1] != tag:
            self.fault(f"</{tag}> closes {self.open[-1] if self.open else 'nothing'}")
            return
        self.open.pop()

    def check_target(self, target):
        parts = urllib.parse.urlsplit(target)
        if parts.scheme or parts.netloc:
            self.fault(f"link out of the site: {target}")
            return
        path = urllib.parse.unquote(parts.path)
        if not path:
            return
        if "/" in path or not os.path.isfile(os.path.join(self.folder, path)):
            self.fault(f"link to a file the site does not have: {target}")

    def finish(self):
        self.close()
        if self.open:
            self.fault(f"not closed: {' '.join(self.open)}")
        if not self.charset:
            self.fault('no <meta charset="utf-8">')
        return self.faults


def CheckPage(folder, name):
    with open(os.path.join(folder, name), "rb") as page:
        data = page.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as error:
        return [f"{name}: not UTF-8: {error}"]
    if not text.startswith("<!DOCTYPE html>\n"):
        return [f"{name}: no <!DOCTYPE html>"]
    checker = PageChecker(folder, name)
    checker.feed(text)
    return checker.finish()


def main(arguments):
    if len(arguments) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = arguments[1]
    faults = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".html"):
            faults.extend(CheckPage(folder, name))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
