#!/usr/bin/env python3
"""The layer check on a copy of a small tree: clean it passes; each planted fault fails it, named by file and
line.

  check_layers_test.py [path of check_layers.py]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "fixture")
CHECK = os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools", "layers", "check_layers.py"))


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


class LayerCheckTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="layers-")
        self.root = os.path.join(self.tmp, "tree")
        shutil.copytree(FIXTURE, self.root)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def path(self, rel):
        return os.path.join(self.root, rel)

    def check(self):
        result = subprocess.run([sys.executable, CHECK, "--root", self.root], capture_output=True, text=True)
        return result.returncode, result.stdout.splitlines()

    def assertFails(self, *expected):
        code, lines = self.check()
        self.assertEqual(code, 1, "the check passed a planted fault")
        for want in expected:
            self.assertTrue(any(want in line for line in lines), f"no line says {want!r} in:\n" + "\n".join(lines))
        return lines

    def test_the_clean_tree_passes(self):
        # It also shows what the check accepts: an include reached through a link of a link, an include of a
        # header beside the file, libraries outside the tree, and an include of a header the tree does not have.
        self.assertEqual(self.check(), (0, []))

    def test_an_include_of_a_library_not_linked_fails_at_its_line(self):
        source = self.path("src/base/text/Text.cpp")
        lines = read(source).split("\n")
        lines.insert(3, '#include "feature/Feature.h"')
        write(source, "\n".join(lines))
        self.assertFails("src/base/text/Text.cpp:4: includes feature/Feature.h of tilvane_feature, which "
                         "tilvane_base_text does not link")

    def test_an_include_of_a_library_above_that_is_not_linked_fails_in_a_header_too(self):
        header = self.path("src/feature/Feature.h")
        write(header, read(header).replace("#pragma once\n", '#pragma once\n#include "screen/Screen.h"\n'))
        self.assertFails("src/feature/Feature.h:2: includes screen/Screen.h of tilvane_screen")

    def test_a_link_to_a_library_above_fails_at_its_line_and_shows_the_cycle_it_makes(self):
        cmake = self.path("src/feature/CMakeLists.txt")
        write(cmake, read(cmake).replace("nlohmann_json::nlohmann_json", "nlohmann_json::nlohmann_json tilvane_screen"))
        self.assertFails(
            "src/feature/CMakeLists.txt:3: tilvane_feature (row feature) links tilvane_screen, which sits above it "
            "(row screen)",
            "link cycle: tilvane_feature -> tilvane_screen -> tilvane_feature")

    def test_a_cycle_within_one_row_fails(self):
        cmake = self.path("src/base/core/CMakeLists.txt")
        write(cmake, "tilvane_library(DEPS tilvane_base_text)\n")
        lines = self.assertFails("link cycle: tilvane_base_core -> tilvane_base_text -> tilvane_base_core")
        self.assertFalse(any("sits above" in line for line in lines), "one row may link within itself")

    def test_a_link_multiplicity_fails(self):
        cmake = self.path("src/screen/CMakeLists.txt")
        write(cmake, read(cmake) + "set_property(TARGET tilvane_screen PROPERTY LINK_INTERFACE_MULTIPLICITY 3)\n")
        self.assertFails("src/screen/CMakeLists.txt:2: LINK_INTERFACE_MULTIPLICITY")

    def test_a_library_missing_from_the_table_fails(self):
        os.makedirs(self.path("src/extra"))
        write(self.path("src/extra/CMakeLists.txt"), "tilvane_library(DEPS tilvane_base_core)\n")
        self.assertFails("src/extra/CMakeLists.txt:1: library tilvane_extra is not in the table of layers")

    def test_a_commented_out_link_does_not_count(self):
        cmake = self.path("src/base/core/CMakeLists.txt")
        write(cmake, "tilvane_library()  # tilvane_screen once linked here\n")
        self.assertEqual(self.check(), (0, []))


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1].endswith(".py"):
        CHECK = os.path.abspath(sys.argv.pop(1))
    unittest.main()
