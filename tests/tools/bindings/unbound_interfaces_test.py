#!/usr/bin/env python3
"""Interfaces that a class takes and nothing binds.

Reads the game's sources (src/, never the tests) and lists every interface (a class named I<Name> outside the
platform layer) that some class receives in its Inject member while no installer binds it: a dependency that
is optional there and therefore silently absent in the game. The list must equal ALLOWED below, where each
entry says why it may stay unbound for now; an interface bound since then must leave ALLOWED too, so the list
only shrinks.

A binding counts when the interface is named in the template arguments of a Bind... call or of .To<...>, or in
the `using Interfaces = di::Interfaces<...>` of a class that some Bind... call names.

  unbound_interfaces_test.py ROOT          checks ROOT/src against ALLOWED
  unbound_interfaces_test.py --self-test   checks the scan itself on a small planted tree
"""
import pathlib
import re
import sys
import tempfile

# Interface -> why nothing binds it yet. Add an entry only with its reason.
ALLOWED = {
    "IIPLocationService": "no IP geolocation service yet; LocationHelper falls back to its headless one",
    "ILocaleCover": "the scene-loading screens do not offer the language change's cover yet",
    "INLMapItemEvent": "the NL event's side of its map items is not built yet",
    "ITargetCounterLocator": "the level's heads-up display does not report its goal counters' positions yet",
}

INTERFACE = re.compile(r"^\s*class\s+(I[A-Z]\w*)\b[^;]*?\{", re.M)
INJECT = re.compile(r"Inject\(di::Injector&\s*\w*\)\s*(?:override\s*)?\{")
FIELD = re.compile(r"\b(?:\w+::)*(I[A-Z]\w*)\s*\*\s*(_?\w+)\s*(?:=\s*nullptr)?\s*;")
LIST_FIELD = re.compile(r"std::vector<\s*(?:const\s+)?(?:\w+::)*(I[A-Z]\w*)\s*\*\s*>\s*(_?\w+)\s*;")
BIND = re.compile(r"(?:\bBind\w*|\.To)\s*<([^;{}()]*?)>\s*\(", re.S)
DECLARED = re.compile(r"using\s+Interfaces\s*=\s*di::Interfaces<([^;]*)>\s*;", re.S)
CLASS = re.compile(r"\bclass\s+(\w+)\b[^;{]*\{")


def inject_bodies(text):
    bodies = []
    for match in INJECT.finditer(text):
        i, depth = match.end(), 1
        while i < len(text) and depth:
            depth += {"{": 1, "}": -1}.get(text[i], 0)
            i += 1
        bodies.append(text[match.end():i])
    return " ".join(bodies)


def unbound_interfaces(src):
    texts = {p: p.read_text(errors="replace") for p in src.rglob("*") if p.suffix in (".h", ".cpp")}
    platform = src / "platform"
    interfaces = set()
    for path, text in texts.items():
        if platform not in path.parents:
            interfaces.update(INTERFACE.findall(text))
    taken = {}
    for path, text in texts.items():
        if path.suffix != ".h" or "Inject(di::Injector" not in text:
            continue
        body = inject_bodies(text) + inject_bodies(texts.get(path.with_suffix(".cpp"), ""))
        for match in list(FIELD.finditer(text)) + list(LIST_FIELD.finditer(text)):
            name, field = match.groups()
            if name in interfaces and re.search(r"\b" + re.escape(field) + r"\b", body):
                taken.setdefault(name, set()).add(str(path.relative_to(src.parent)))
    named, bound = set(), set()
    for text in texts.values():
        for match in BIND.finditer(text):
            names = set(re.findall(r"\b\w+\b", match.group(1)))
            named |= names
            bound |= names & interfaces
    for text in texts.values():
        for match in DECLARED.finditer(text):
            owners = CLASS.findall(text[:match.start()])
            if owners and owners[-1] in named:
                bound.update(re.findall(r"\b(I[A-Z]\w*)\b", match.group(1)))
    return {name: sorted(where) for name, where in taken.items() if name not in bound}


def check(root):
    found = unbound_interfaces(pathlib.Path(root) / "src")
    problems = []
    for name in sorted(set(found) - set(ALLOWED)):
        problems.append(f"{name} is taken by {', '.join(found[name])} and bound by no installer: bind it, "
                        "or add it to ALLOWED with the reason it stays unbound")
    for name in sorted(set(ALLOWED) - set(found)):
        problems.append(f"{name} is bound now (or no longer taken): remove it from ALLOWED")
    for problem in problems:
        print(problem)
    if not problems:
        print(f"{len(found)} interfaces taken and unbound, each allowed with its reason")
    return 1 if problems else 0


PLANTED = {
    "src/level/IReader.h": "class IReader {\n public:\n  virtual ~IReader() = default;\n};\n",
    "src/level/Dda.h": "class Dda {\n public:\n  void Inject(di::Injector& in);\n private:\n"
                       "  IReader* _reader = nullptr;\n  IClock* _clock = nullptr;\n};\n",
    "src/level/Dda.cpp": "void Dda::Inject(di::Injector& in) { in.Optional(_reader)(_clock); }\n",
    "src/level/IClock.h": "class IClock {\n public:\n  virtual ~IClock() = default;\n};\n",
    "src/level/Clock.h": "class Clock : public IClock {\n public:\n  using Interfaces = di::Interfaces<IClock>;\n};\n",
    "src/app/Installer.cpp": "void Install() { Container.BindInterfacesTo<Clock>().AsSingle(); }\n",
}


def self_test():
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in PLANTED.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        found = unbound_interfaces(root / "src")
        if set(found) != {"IReader"}:
            print(f"the planted tree should leave only IReader unbound, found {sorted(found)}")
            return 1
        (root / "src/app/Reader.cpp").write_text("void More() { Container.Bind<IReader>().To<Reader>().AsSingle(); }\n")
        if unbound_interfaces(root / "src"):
            print("a bound IReader is still reported")
            return 1
    print("the scan finds the planted unbound interface and forgets it once bound")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(self_test() if sys.argv[1] == "--self-test" else check(sys.argv[1]))
