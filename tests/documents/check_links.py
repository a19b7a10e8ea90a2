#!/usr/bin/env python3
"""Checks the links of the project's documents.

Every relative link of README.md, CONTRIBUTING.md, ARCHITECTURE.md and
docs/*.md must name a file or folder that exists, and a link with an anchor
(file.md#heading, or #heading alone) a heading of that Markdown file, by the
anchors that GitHub makes of headings. Links to other sites (http:, https:,
mailto:) are not followed. Text in code blocks and code spans is no link.

  check_links.py [ROOT]    ROOT: the project's top folder (default: this file's ../..)

Prints each broken link as FILE:LINE: TARGET: WHAT and ends with status 1 when
there is one, else prints how many links it checked and ends with status 0.
"""
import re
import sys
from pathlib import Path

LINK = re.compile(r'!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]+)>?(?:\s+"[^"]*")?\s*\)')
FENCE = re.compile(r'^\s*(```|~~~)')
CODE_SPAN = re.compile(r'(`+).+?\1')
HEADING = re.compile(r'^#{1,6}\s+(.*?)\s*#*\s*$')


def anchor_of(heading):
    """GitHub's anchor of a heading: lower case, code marks and punctuation
    dropped (hyphens and underscores kept), each blank a hyphen."""
    text = heading.strip().lower().replace('`', '')
    text = re.sub(r'[^\w\- ]', '', text)
    return text.replace(' ', '-')


def prose_lines(path):
    """The lines of a Markdown file outside code blocks, code spans blanked,
    with their numbers."""
    in_code = False
    for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
        if FENCE.match(line):
            in_code = not in_code
            continue
        if not in_code:
            yield number, CODE_SPAN.sub('', line)


def anchors(path, cache={}):
    if path not in cache:
        found = set()
        for _, line in prose_lines(path):
            match = HEADING.match(line)
            if match:
                anchor = anchor_of(match.group(1))
                # A repeated heading gets -1, -2 ... as on GitHub.
                name, n = anchor, 0
                while name in found:
                    n += 1
                    name = f'{anchor}-{n}'
                found.add(name)
        cache[path] = found
    return cache[path]


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]).resolve()
    documents = [root / 'README.md', root / 'CONTRIBUTING.md', root / 'ARCHITECTURE.md']
    documents += sorted((root / 'docs').glob('*.md'))
    broken = []
    checked = 0
    for document in documents:
        if not document.is_file():
            broken.append(f'{document.relative_to(root)}: the document is missing')
            continue
        for number, line in prose_lines(document):
            for match in LINK.finditer(line):
                target = match.group(1)
                if re.match(r'^[a-z][a-z0-9+.-]*:', target, re.I):
                    continue  # another site
                checked += 1
                where = f'{document.relative_to(root)}:{number}: {target}'
                file_part, _, anchor = target.partition('#')
                linked = (document.parent / file_part).resolve() if file_part else document
                if not linked.exists():
                    broken.append(f'{where}: no such file')
                elif anchor and linked.suffix == '.md' and anchor not in anchors(linked):
                    broken.append(f'{where}: no heading with that anchor in {linked.relative_to(root)}')
                elif root not in linked.parents and linked != root:
                    broken.append(f'{where}: outside the project')
    for problem in broken:
        print(problem)
    if broken:
        print(f'{len(broken)} broken of {checked} links')
        return 1
    print(f'{checked} links checked in {len(documents)} documents: all found')
    return 0


if __name__ == '__main__':
    sys.exit(main())
