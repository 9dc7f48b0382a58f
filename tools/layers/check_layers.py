#!/usr/bin/env python3
"""Holds the source tree to its table of layers, without building anything.

Reads every CMakeLists.txt and every `#include "..."` under <root>/src and the table of layers
(<root>/cmake/layers.txt: one row a line, lowest first, `name: library patterns...`). Fails, naming file and
line, when
  - the link graph has a cycle, or a library asks for LINK_INTERFACE_MULTIPLICITY to hide one;
  - a library links a library of a higher row, or a library is missing from the table;
  - a file includes a header of a library that the file's own library does not link, directly or through its
    links.

  check_layers.py [--root DIR] [--table FILE] [--graph]

--graph prints each library's row and direct links and exits. Exit status 0 when the tree holds, 1 when it
does not, 2 for a bad table or bad arguments.
"""

import argparse
import fnmatch
import os
import re
import sys

COMMAND = re.compile(r"\b(tilvane_library|tilvane_test|add_library|add_executable|target_link_libraries|"
                     r"set_property|set_target_properties)\s*\(", re.IGNORECASE)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "DEPS", "SOURCES", "STATIC", "SHARED", "OBJECT"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl", ".ipp")


class Problems:
    def __init__(self):
        self.lines = []

    def add(self, path, line, message):
        self.lines.append(f"{path}:{line}: {message}")


def strip_comments(text):
    """Drops CMake `#` comments, keeping line breaks so that offsets still give line numbers."""
    out = []
    for line in text.split("\n"):
        in_quote = False
        cut = len(line)
        for i, ch in enumerate(line):
            if ch == '"':
                in_quote = not in_quote
            elif ch == "#" and not in_quote:
                cut = i
                break
        out.append(line[:cut])
    return "\n".join(out)


def commands(path):
    """Yields (name, [(word, line)], line) for each command of interest in a CMakeLists.txt."""
    with open(path, encoding="utf-8") as f:
        text = strip_comments(f.read())
    for match in COMMAND.finditer(text):
        depth = 1
        i = match.end()
        while i < len(text) and depth:
            if text[i] == "(":
                depth += 1
            elif text[i] == ")":
                depth -= 1
            i += 1
        body_start = match.end()
        words = []
        for word in re.finditer(r"[^\s()]+", text[body_start:i - 1]):
            line = text.count("\n", 0, body_start + word.start()) + 1
            words.append((word.group(0).strip('"'), line))
        yield match.group(1).lower(), words, text.count("\n", 0, match.start()) + 1


class Target:
    def __init__(self, name, folder, cmake, line, kind):
        self.name = name
        self.folder = folder      # source folder, relative to the root
        self.cmake = cmake        # CMakeLists.txt that declares it, relative to the root
        self.line = line
        self.kind = kind          # "library" or "executable"
        self.links = []           # (target name, CMakeLists line)
        self.files = set()        # sources named in the declaration (relative to the root)


def folder_target(rel_folder):
    # src/board/model/data -> tilvane_board_model_data (the build's own naming, cmake/Tilvane.cmake).
    return "tilvane_" + "_".join(rel_folder.split("/")[1:])


def read_targets(root, problems):
    targets = {}
    folder_library = {}
    src = os.path.join(root, "src")
    for dirpath, dirnames, filenames in os.walk(src):
        dirnames.sort()
        if "CMakeLists.txt" not in filenames:
            continue
        folder = os.path.relpath(dirpath, root).replace(os.sep, "/")
        cmake = folder + "/CMakeLists.txt"
        this = None   # the target ${TILVANE_TARGET} names
        for name, words, line in commands(os.path.join(dirpath, "CMakeLists.txt")):
            if name == "tilvane_library":
                target = Target(folder_target(folder), folder, cmake, line, "library")
                targets[target.name] = target
                folder_library[folder] = target.name
                this = target
                deps = [w for w in words if w[0] not in LINK_KEYWORDS]
                target.links.extend(deps)
            elif name in ("add_library", "add_executable") and words:
                kind = "library" if name == "add_library" else "executable"
                target = Target(words[0][0], folder, cmake, line, kind)
                for word, _ in words[1:]:
                    if word.endswith(SOURCE_SUFFIXES) and "$" not in word:
                        target.files.add(folder + "/" + word)
                targets[target.name] = target
                if kind == "library" and folder not in folder_library:
                    folder_library[folder] = target.name
                this = target if this is None else this
            elif name == "target_link_libraries" and words:
                owner = words[0][0]
                if owner == "${TILVANE_TARGET}" and this is not None:
                    owner = this.name
                if owner in targets:
                    targets[owner].links.extend(w for w in words[1:] if w[0] not in LINK_KEYWORDS)
            elif name in ("set_property", "set_target_properties"):
                for word, wline in words:
                    if word == "LINK_INTERFACE_MULTIPLICITY":
                        problems.add(cmake, wline, "LINK_INTERFACE_MULTIPLICITY hides a link cycle; break the "
                                                   "cycle with an interface owned by the lower library")
    # Only links between the tree's own targets matter here (system and imported libraries are ignored).
    for target in targets.values():
        target.links = [(name, line) for name, line in target.links if name in targets]
    return targets, folder_library


def read_table(path):
    """Rows lowest first: `name: library patterns...`; an indented line goes on with the row above."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].rstrip()
            if not line.strip():
                continue
            if line[0].isspace():
                if not rows:
                    raise ValueError(f"{path}:{number}: a continued line before the first row")
                rows[-1][1].extend(line.split())
                continue
            if ":" not in line:
                raise ValueError(f"{path}:{number}: a row is `name: library patterns...`")
            name, patterns = line.split(":", 1)
            rows.append((name.strip(), patterns.split(), number))
    for name, patterns, number in rows:
        if not patterns:
            raise ValueError(f"{path}:{number}: row {name} names no library")
    if not rows:
        raise ValueError(f"{path}: the table has no rows")
    return rows


def place(targets, rows, table_rel, problems):
    """Row index of each library; the first row whose pattern matches wins (an exact name beats a pattern)."""
    row_of = {}
    for target in targets.values():
        if target.kind != "library":
            continue
        exact = [i for i, (_, patterns, _) in enumerate(rows) if target.name in patterns]
        matched = exact or [i for i, (_, patterns, _) in enumerate(rows)
                            if any(fnmatch.fnmatchcase(target.name, p) for p in patterns)]
        if not matched:
            problems.add(target.cmake, target.line, f"library {target.name} is not in the table of layers "
                                                    f"({table_rel}); give it a row")
            continue
        row_of[target.name] = matched[0]
    return row_of


def find_cycles(targets):
    """Strongly connected components with more than one member, or a library that links itself (Tarjan)."""
    index, low, on_stack, stack, comps = {}, {}, set(), [], []
    counter = [0]

    def visit(start):
        work = [(start, iter(targets[start].links))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, links = work[-1]
            advanced = False
            for dep, _ in links:
                if dep not in index:
                    index[dep] = low[dep] = counter[0]
                    counter[0] += 1
                    stack.append(dep)
                    on_stack.add(dep)
                    work.append((dep, iter(targets[dep].links)))
                    advanced = True
                    break
                if dep in on_stack:
                    low[node] = min(low[node], index[dep])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                comp = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    comp.append(member)
                    if member == node:
                        break
                if len(comp) > 1 or any(dep == node for dep, _ in targets[node].links):
                    comps.append(sorted(comp))

    for name in sorted(targets):
        if name not in index:
            visit(name)
    return comps


def cycle_path(targets, comp):
    """One closed path through a component, for the message."""
    members = set(comp)
    start = comp[0]
    path, seen = [start], {start}
    node = start
    while True:
        nxt = next((dep for dep, _ in targets[node].links if dep in members and dep == start and len(path) > 1),
                   None)
        if nxt:
            return path + [start]
        nxt = next((dep for dep, _ in targets[node].links if dep in members and dep not in seen), None)
        if nxt is None:
            nxt = next(dep for dep, _ in targets[node].links if dep in members)
            return path + [nxt]
        path.append(nxt)
        seen.add(nxt)
        node = nxt


def closure(targets):
    reach = {}

    def walk(name):
        if name in reach:
            return reach[name]
        reach[name] = set()   # cut cycles; they are reported on their own
        out = set()
        for dep, _ in targets[name].links:
            out.add(dep)
            out |= walk(dep)
        reach[name] = out
        return out

    for name in targets:
        walk(name)
    return reach


def owner_of(rel_path, folder_library, file_owner):
    if rel_path in file_owner:
        return file_owner[rel_path]
    folder = os.path.dirname(rel_path)
    while folder and folder != ".":
        if folder in folder_library:
            return folder_library[folder]
        folder = os.path.dirname(folder)
    return None


def check_includes(root, targets, folder_library, reach, problems):
    file_owner = {}
    for target in targets.values():
        for path in target.files:
            file_owner[path] = target.name
    src = os.path.join(root, "src")
    for dirpath, dirnames, filenames in os.walk(src):
        dirnames.sort()
        for filename in sorted(filenames):
            if not filename.endswith(SOURCE_SUFFIXES):
                continue
            full = os.path.join(dirpath, filename)
            rel = os.path.relpath(full, root).replace(os.sep, "/")
            owner = owner_of(rel, folder_library, file_owner)
            if owner is None:
                continue
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    name = match.group(1)
                    beside = os.path.normpath(os.path.join(dirpath, name))
                    under_src = os.path.normpath(os.path.join(src, name))
                    if os.path.isfile(beside):
                        header = beside
                    elif os.path.isfile(under_src):
                        header = under_src
                    else:
                        continue   # not a header of this tree
                    header_rel = os.path.relpath(header, root).replace(os.sep, "/")
                    header_owner = owner_of(header_rel, folder_library, file_owner)
                    if header_owner is None or header_owner == owner or header_owner in reach.get(owner, ()):
                        continue
                    problems.add(rel, number, f"includes {name} of {header_owner}, which {owner} does not link")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")))
    parser.add_argument("--table", help="table of layers (default: <root>/cmake/layers.txt)")
    parser.add_argument("--graph", action="store_true", help="print the rows and links and stop")
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    table = os.path.abspath(args.table or os.path.join(root, "cmake", "layers.txt"))
    table_rel = os.path.relpath(table, root)
    try:
        rows = read_table(table)
    except (OSError, ValueError) as error:
        print(error, file=sys.stderr)
        return 2

    problems = Problems()
    targets, folder_library = read_targets(root, problems)
    row_of = place(targets, rows, table_rel, problems)

    if args.graph:
        for name in sorted(targets, key=lambda n: (row_of.get(n, len(rows)), n)):
            row = rows[row_of[name]][0] if name in row_of else "-"
            print(f"{row:>10} {name}: {' '.join(sorted({d for d, _ in targets[name].links}))}")
        return 0

    for comp in find_cycles(targets):
        path = cycle_path(targets, comp)
        first = targets[path[0]]
        line = next(l for d, l in first.links if d == path[1])
        problems.add(first.cmake, line, "link cycle: " + " -> ".join(path))

    for target in targets.values():
        if target.name not in row_of:
            continue
        mine = row_of[target.name]
        for dep, line in target.links:
            if dep in row_of and row_of[dep] > mine:
                problems.add(target.cmake, line, f"{target.name} (row {rows[mine][0]}) links {dep}, which sits "
                                                 f"above it (row {rows[row_of[dep]][0]})")

    check_includes(root, targets, folder_library, closure(targets), problems)

    for line in problems.lines:
        print(line)
    if problems.lines:
        print(f"layer check: {len(problems.lines)} problem(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
