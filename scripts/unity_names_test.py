#!/usr/bin/env python3
"""The twin-name check on pairs of small files: what one batch could not compile, and what it could."""

import os
import tempfile
import unittest

from unity_names import shown, twins_of

# (what the case shows, first file, second file, the twins reported); the files may include
# support/Shared.h, a header of the project.
SHARED_HEADER = "#pragma once\nnamespace maid::test {\nconstexpr int32_t HOY = 21;\n}\n"
CASES = [
    (
        "constants, helpers and fixtures in anonymous namespaces",
        "namespace maid::test { namespace {\nconstexpr int32_t HARRIS = 24;\n"
        "int helper(int a) { return a; }\nclass Fixture : public ::testing::Test {};\n} }",
        "namespace maid::test { namespace {\nconstexpr int32_t HARRIS = 24;\n"
        "double helper(double a) { return a; }\nstruct Fixture final {};\n} }",
        {"maid::test::HARRIS", "maid::test::helper", "maid::test::Fixture"},
    ),
    (
        "declarators after the first, braced and templated",
        "namespace { constexpr int A = 1, B = std::is_same_v<int, long>, C { 3 }; }",
        "namespace { std::map<int, std::string> C = { { 1, \"}\" } }; template <class T> T B(T t) { return t; } }",
        {"B", "C"},
    ),
    (
        "statics, enums, aliases of different things and macros left defined",
        "static const char* const NAMES[] = { \"a\" };\nenum class Look { Plain };\nusing Row = int;\n"
        "#define SHOW(x) x\n#define GONE 1\n#undef GONE\n",
        "static std::function<void(int)> NAMES;\nenum Look : int { Flat };\nusing Row = long;\n"
        "#define SHOW(x) (x)\n#define GONE 2\n#undef GONE\n",
        {"NAMES", "Look", "Row", "macro SHOW"},
    ),
    (
        "what one batch holds: members, one alias said alike, declarations, tests and other namespaces",
        "namespace fs = std::filesystem;\nnamespace a { namespace { int local = 1; } }\n"
        "void Screen::setup() {}\nint Screen::count = 0;\nvoid declared(int);\nclass Later;\n"
        "TEST_F(Fixture, Works) { int inner = 1; }\nstd::ostream& operator<<(std::ostream& o, const A&) { return o; }\n",
        "namespace fs = std::filesystem;\nnamespace b { namespace { int local = 2; } }\n"
        "void Screen::setup() {}\nint Screen::count = 0;\nvoid declared(int);\nclass Later;\n"
        "TEST_F(Fixture, Works) { int inner = 2; }\nstd::ostream& operator<<(std::ostream& o, const B&) { return o; }\n"
        "// namespace { int commented = 1; }\nconst char* text = \"namespace { int quoted; }\";\n",
        set(),
    ),
    (
        "a name of a header that another file includes",
        '#include "support/Shared.h"\n#include <vector>\nnamespace maid::test { int first = HOY; }',
        "namespace maid::test { namespace { constexpr int32_t HOY = 21; } }",
        {"maid::test::HOY"},
    ),
]


class TwinNamesTest(unittest.TestCase):
    def test_pairs_of_files(self):
        for what, first, second, expected in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                os.mkdir(os.path.join(folder, "support"))
                files = {"first.cpp": first, "second.cpp": second, "support/Shared.h": SHARED_HEADER}
                for name, text in files.items():
                    with open(os.path.join(folder, name), "w", encoding="utf-8") as source:
                        source.write(text)
                paths = [os.path.join(folder, name) for name in ("first.cpp", "second.cpp")]
                self.assertEqual({shown(key) for key in twins_of(paths, [folder])}, expected)


if __name__ == "__main__":
    unittest.main()
