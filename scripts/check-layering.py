#!/usr/bin/env python3
"""Checks the include lines of the tree against its targets and layers.

    check-layering.py TARGETS_FILE

TARGETS_FILE describes the build, one record a line, fields separated by tabs:

    root        <dir>                     the source tree; relative paths below are under it
    target      <name> <kind> <dir>       kind: library or executable; dir: where it is declared
    source      <name> <path>             a file of the target
    link        <name> <other>            a target it links (direct, public or private)
    interface   <name> <other>            a target its users link with it (public links)
    platform    <dir name>                the platform layers, lowest first
    outside     <dir name>                the outside frameworks, one layer above the platform
    deliverable <name> [<other>...]       a deliverable and the deliverables it may use
    folders     <name> <dir> <folder>...  the topic folders of a library under dir, lowest first

Three rules, each violation printed on a line of its own:

- unlinked: a file includes a header of a target that its own target neither is nor links,
  directly or through the public links of what it links;
- upward: a file of a library includes a header of a library of a higher layer: a later platform
  layer, an outside framework from the platform, a deliverable from below the deliverables, or a
  deliverable that its deliverable may not use;
- folder: inside a library with a folder order, a file of one topic folder includes a header of a
  folder listed above it, or a file lies in a folder the order does not list (files directly in
  dir stand above every folder).

Only quoted includes are read; one that names no file of a target is left alone.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


class Build:
    def __init__(self, path):
        self.root = os.path.dirname(os.path.abspath(path))
        self.kinds = {}
        self.dirs = {}
        self.sources = {}
        self.links = {}
        self.interface = {}
        self.platform = []
        self.outside = []
        self.deliverables = {}
        self.folders = {}
        with open(path, encoding="utf-8") as description:
            for number, line in enumerate(description, 1):
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                fields = line.split("\t")
                self._add(fields, f"{path}:{number}")

    def _path(self, path):
        return os.path.normpath(os.path.join(self.root, path))

    def _add(self, fields, where):
        record, args = fields[0], fields[1:]
        if record == "root" and len(args) == 1:
            self.root = self._path(args[0])
        elif record == "target" and len(args) == 3:
            name, kind, folder = args
            self.kinds[name] = kind
            self.dirs[name] = self._path(folder)
            self.sources.setdefault(name, [])
            self.links.setdefault(name, set())
            self.interface.setdefault(name, set())
        elif record == "source" and len(args) == 2:
            self.sources.setdefault(args[0], []).append(self._path(args[1]))
        elif record == "link" and len(args) == 2:
            self.links.setdefault(args[0], set()).add(args[1])
        elif record == "interface" and len(args) == 2:
            self.interface.setdefault(args[0], set()).add(args[1])
        elif record == "platform" and len(args) == 1:
            self.platform.append(args[0])
        elif record == "outside" and len(args) == 1:
            self.outside.append(args[0])
        elif record == "deliverable" and len(args) >= 1:
            self.deliverables[args[0]] = set(args[1:])
        elif record == "folders" and len(args) >= 3:
            self.folders[args[0]] = (self._path(args[1]), list(args[2:]))
        else:
            raise SystemExit(f"{where}: unreadable record: {fields}")

    def reachable(self, name):
        """The target itself, what it links, and what those pass on through their public links."""
        seen = {name}
        pending = list(self.links.get(name, ()))
        while pending:
            other = pending.pop()
            if other in seen:
                continue
            seen.add(other)
            pending.extend(self.interface.get(other, ()))
        return seen

    def layer(self, name):
        """(rank, deliverable) of a library: platform layers 0.., outside, then the deliverables."""
        if self.kinds.get(name) != "library":
            return None
        relative = os.path.relpath(self.dirs[name], self.root).split(os.sep)
        if len(relative) >= 2 and relative[0] == "Platform" and relative[1] in self.platform:
            return (self.platform.index(relative[1]), None)
        if len(relative) >= 2 and relative[0] == "Outside" and relative[1] in self.outside:
            return (len(self.platform), None)
        if name in self.deliverables:
            return (len(self.platform) + 1, name)
        # A library declared beside a deliverable (its testing library) shares its layer.
        for deliverable in self.deliverables:
            if self.dirs.get(deliverable) == self.dirs[name]:
                return (len(self.platform) + 1, deliverable)
        return None


def upward(build, layer, other_layer):
    """Why a file of `layer` may not include a header of `other_layer`, or None."""
    if layer is None or other_layer is None:
        return None
    (rank, deliverable), (other_rank, other_deliverable) = layer, other_layer
    if other_rank > rank:
        return "a library of a higher layer"
    if other_rank < rank or deliverable is None or deliverable == other_deliverable:
        return None
    if other_deliverable in build.deliverables[deliverable]:
        return None
    return f"a deliverable that {deliverable} may not use"


def folder_of(build, name, path):
    """(rank, folder) of a file in its library's folder order; rank None for an unlisted folder."""
    top, order = build.folders[name]
    relative = os.path.relpath(path, top).split(os.sep)
    if relative[0] == os.pardir:
        return None
    if len(relative) == 1:
        return (len(order), ".")
    folder = relative[0]
    return (order.index(folder) if folder in order else None, folder)


def check(build):
    owners = {}
    for name, files in build.sources.items():
        for path in files:
            owners.setdefault(path, set()).add(name)
    # A library's source that an executable also compiles (a fuzzer over product code) answers to
    # its library: the executable borrows it, and may include that library's headers.
    borrowed = {}
    for path, names in owners.items():
        libraries = {name for name in names if build.kinds.get(name) == "library"}
        if libraries and libraries != names:
            for name in names - libraries:
                borrowed.setdefault(name, set()).update(libraries)
            owners[path] = libraries
    # For includes written from another root than the tree (generated headers).
    by_suffix = {}
    for path in owners:
        parts = path.split(os.sep)
        for start in range(1, len(parts)):
            by_suffix.setdefault("/".join(parts[start:]), set()).add(path)

    def resolve(including, text):
        for candidate in (os.path.join(os.path.dirname(including), text), os.path.join(build.root, text)):
            candidate = os.path.normpath(candidate)
            if candidate in owners:
                return {candidate}
        return by_suffix.get(os.path.normpath(text).replace(os.sep, "/"), set())

    reachable = {name: build.reachable(name) | borrowed.get(name, set()) for name in build.sources}
    layers = {name: build.layer(name) for name in build.sources}
    violations = set()
    read = 0
    for path in sorted(owners):
        try:
            with open(path, encoding="utf-8", errors="replace") as source:
                text = source.read()
        except FileNotFoundError:
            continue  # a generated file not built yet
        read += 1
        shown = os.path.relpath(path, build.root)
        for name in sorted(owners[path] & build.folders.keys()):
            place = folder_of(build, name, path)
            if place is not None and place[0] is None:
                violations.add(f"folder: {shown} ({name}) lies in {place[1]}/, "
                               f"which the folder order of {name} does not list")
        for included in INCLUDE.findall(text):
            headers = resolve(path, included)
            if not headers:
                continue
            header_owners = set().union(*(owners[header] for header in headers))
            for name in sorted(owners[path]):
                if not header_owners & reachable[name]:
                    theirs = ", ".join(sorted(header_owners))
                    violations.add(f"unlinked: {shown} ({name}) includes {included} ({theirs}), "
                                   f"which {name} does not link")
                if name in build.folders and name in header_owners:
                    ours = folder_of(build, name, path)
                    for header in sorted(headers):
                        if name not in owners[header]:
                            continue
                        theirs = folder_of(build, name, header)
                        if ours is None or theirs is None:
                            continue
                        if ours[0] is not None and theirs[0] is not None and theirs[0] > ours[0]:
                            violations.add(f"folder: {shown} ({name}, {ours[1]}/) includes {included} "
                                           f"({theirs[1]}/), a folder listed above it")
                for other in sorted(header_owners - {name}):
                    reason = upward(build, layers[name], layers[other])
                    if reason:
                        violations.add(f"upward: {shown} ({name}) includes {included} ({other}), {reason}")
    return violations, read


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build = Build(argv[1])
    violations, read = check(build)
    for line in sorted(violations):
        print(line)
    count = len(violations)
    print(f"{read} files of {len(build.sources)} targets checked, "
          f"{count} layering violation{'' if count == 1 else 's'}")
    return 1 if violations else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
