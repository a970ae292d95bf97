#!/usr/bin/env python3
"""Fails when two source files of one target define the same name at namespace scope.

The build compiles a target's files in batches, each batch one compiler run that shares one
anonymous namespace: two files that both define a helper, a constant or a fixture of one name
build alone but stop the build once a new file moves them into the same batch. This check finds
such twins whatever the batches are today.

usage: unity_names.py <target name> [-I <folder>]... <source file>...

The project's headers that the files include (found beside the including file or in a -I
folder) are read too: a file's own name must not repeat a header's either, since the batch may
hold another file that includes the header.

It reads the files' declarations with a small tokenizer, not a compiler: it knows namespaces,
classes, enums, aliases, variables, function definitions and macros, and ignores member
definitions (Type::name), declarations that define nothing, and test macros (TEST, TEST_F).
A function's overloads in two files are twins too: in one batch they would compete for every call.
"""

import os
import re
import sys
from collections import defaultdict

TOKEN = re.compile(
    r"""
    (?P<skip>\s+|//[^\n]*|/\*.*?\*/)
  | (?P<raw>R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)")
  | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+')
  | (?P<number>\.?\d(?:[eEpP][+-]|['\w.])*)
  | (?P<ident>[A-Za-z_]\w*)
  | (?P<punct>::|->|>>|<<|\.\.\.|[^\s\w])
    """,
    re.VERBOSE | re.DOTALL,
)
DIRECTIVE = re.compile(r"^[ \t]*#(?:[^\n\\]|\\.)*", re.MULTILINE | re.DOTALL)
DEFINE = re.compile(r"#\s*(define|undef)\s+(\w+)")
INCLUDE = re.compile(r'^[ \t]*#\s*include\s*"([^"]+)"', re.MULTILINE)
TYPE_KEYS = {"class", "struct", "union", "enum"}
SKIPPED_STARTS = {"extern", "friend", "typedef", "export", "module", "import"}
CLOSERS = {"(": ")", "[": "]", "{": "}"}


def tokens_of(text):
    """The file's tokens, without comments and preprocessor lines; and its macros left defined."""
    macros = {}
    for directive in DIRECTIVE.finditer(text):
        found = DEFINE.match(directive.group().strip())
        if found:
            macros[found.group(2)] = found.group(1) == "define"
    code = DIRECTIVE.sub(lambda m: "\n" * m.group().count("\n"), text)
    tokens = []
    for match in TOKEN.finditer(code):
        kind = match.lastgroup
        if kind == "skip":
            continue
        tokens.append((kind if kind in ("ident", "punct") else "literal", match.group()))
    return tokens, [name for name, defined in macros.items() if defined]


def matching(tokens, start):
    """Index just past the bracket group that opens at start."""
    opener, depth = tokens[start][1], 0
    closer = CLOSERS[opener]
    for index in range(start, len(tokens)):
        text = tokens[index][1]
        if text == opener:
            depth += 1
        elif text == closer:
            depth -= 1
            if depth == 0:
                return index + 1
    return len(tokens)


def skip_angles(tokens, start):
    """Index just past the <...> group that opens at start (a template header)."""
    depth = 0
    index = start
    while index < len(tokens):
        text = tokens[index][1]
        if text in CLOSERS:
            index = matching(tokens, index)
            continue
        depth += {"<": 1, ">": -1, ">>": -2}.get(text, 0)
        index += 1
        if depth <= 0:
            break
    return index


class Reader:
    def __init__(self, tokens):
        self.tokens = tokens
        self.names = []  # (namespace path, name, what an alias names or None)

    def scope(self, index, path):
        """Reads the declarations of one namespace body until its closing brace."""
        tokens = self.tokens
        while index < len(tokens):
            text = tokens[index][1]
            if text == "}":
                return index + 1
            if text == ";":
                index += 1
            elif text == "inline" and index + 1 < len(tokens) and tokens[index + 1][1] == "namespace":
                index += 1
            elif text == "namespace":
                index = self.namespace(index + 1, path)
            elif text == "extern" and index + 2 < len(tokens) and tokens[index + 1][0] == "literal":
                if tokens[index + 2][1] == "{":
                    index = self.scope(index + 3, path)
                else:
                    index = self.statement(index + 2, path)
            else:
                index = self.statement(index, path)
        return index

    def namespace(self, index, path):
        tokens = self.tokens
        names = []
        while tokens[index][0] == "ident" or tokens[index][1] == "::":
            if tokens[index][0] == "ident":
                names.append(tokens[index][1])
            index += 1
        if tokens[index][1] == "=":
            return self.alias(path, names[0], index + 1)
        if not names:
            return self.scope(index + 1, path)
        return self.scope(index + 1, path + tuple(names))

    def alias(self, path, name, index):
        """Notes an alias with what it names: two files may say the same thing twice."""
        end = self.end_of_statement(index)
        self.names.append((path, name, " ".join(text for _, text in self.tokens[index : end - 1])))
        return end

    def next_of(self, index, stops):
        """Index of the first of `stops` from index on, outside brackets."""
        tokens = self.tokens
        while index < len(tokens) and tokens[index][1] not in stops:
            index = matching(tokens, index) if tokens[index][1] in CLOSERS else index + 1
        return index

    def end_of_statement(self, index):
        return self.next_of(index, (";",)) + 1

    def statement(self, index, path):
        """Reads one declaration at namespace scope and notes the names it defines."""
        tokens = self.tokens
        while tokens[index][1] == "template":
            index = skip_angles(tokens, index + 1)
        while tokens[index][1] == "[" and tokens[index + 1][1] == "[":
            index = matching(tokens, index)
        head = tokens[index]
        if head[1] in ("static_assert", "using"):
            if head[1] == "using" and tokens[index + 2][1] == "=":
                return self.alias(path, tokens[index + 1][1], index + 3)
            return self.end_of_statement(index)
        if head[1] in SKIPPED_STARTS:
            return self.end_of_statement(index)
        if head[1] in TYPE_KEYS:
            return self.type_definition(index, path)
        if head[0] == "ident" and tokens[index + 1][1] == "(":
            # A macro such as TEST(Suite, Name) { ... } or INSTANTIATE_TEST_SUITE_P(...);
            after = matching(tokens, index + 1)
            if after < len(tokens) and tokens[after][1] == "{":
                return matching(tokens, after)
            return self.end_of_statement(after)
        return self.declaration(index, path)

    def type_definition(self, index, path):
        tokens = self.tokens
        index += 1
        if tokens[index][1] in ("class", "struct"):
            index += 1
        while tokens[index][1] in ("[", "alignas"):
            index = matching(tokens, index + (tokens[index][1] == "alignas"))
        name = tokens[index][1] if tokens[index][0] == "ident" else None
        qualified = tokens[index + 1][1] in ("::", "<")  # a member, or a specialisation
        rest = index
        while rest < len(tokens) and tokens[rest][1] not in ("{", ";", "("):
            rest += 1
        if rest < len(tokens) and tokens[rest][1] == "{":
            if name and not qualified:
                self.names.append((path, name, None))
            rest = matching(tokens, rest)
        return self.end_of_statement(rest)

    def declaration(self, index, path):
        """Variables (one or more declarators) and function definitions."""
        tokens = self.tokens
        name = None
        while index < len(tokens):
            kind, text = tokens[index]
            if text == "<" and tokens[index - 1][0] == "ident":
                index = skip_angles(tokens, index)
                continue
            if kind == "ident":
                name = None if tokens[index - 1][1] in ("::", "~", "operator") else text
                if text == "operator":
                    return self.skip_function(index)
                index += 1
                continue
            if text == "(":
                after = matching(tokens, index)
                if self.function_body(after):
                    if name:
                        self.names.append((path, name, None))
                    return self.skip_function(after)
                if name and tokens[index + 1][0] == "literal":
                    self.names.append((path, name, None))
                return self.end_of_statement(after)
            if text in ("=", "{", "[", ",", ";"):
                if name and tokens[index - 1][1] == name:
                    self.names.append((path, name, None))
                return self.more_declarators(index, path)
            index += 1
        return index

    def function_body(self, index):
        """Whether the declaration whose parameters end before index goes on with a body."""
        tokens = self.tokens
        index = self.next_of(index, (";", "{", "="))
        if index >= len(tokens):
            return False
        if tokens[index][1] == "=":  # = default, = delete
            return tokens[index + 1][1] in ("default", "delete")
        return tokens[index][1] == "{"

    def skip_function(self, index):
        tokens = self.tokens
        index = self.next_of(index, (";", "{"))
        if index < len(tokens) and tokens[index][1] == "{":
            return matching(tokens, index)
        return index + 1

    def more_declarators(self, index, path):
        """Past the first declarator: its initialiser, then any further ones after commas."""
        tokens = self.tokens
        while index < len(tokens):
            text = tokens[index][1]
            if text == ";":
                return index + 1
            if text in CLOSERS:
                index = matching(tokens, index)
                continue
            if text == ",":
                index += 1
                while tokens[index][1] in ("*", "&", "&&"):
                    index += 1
                if tokens[index][0] == "ident" and tokens[index + 1][1] in ("=", "{", "[", ",", ";", "("):
                    self.names.append((path, tokens[index][1], None))
                continue
            index += 1
        return index


def names_of(path):
    """The file's names at namespace scope: {(namespace, name): what an alias names, or None}."""
    with open(path, encoding="utf-8") as source:
        tokens, macros = tokens_of(source.read())
    reader = Reader(tokens + [("punct", ";")] * 3)
    index = 0
    while index < len(tokens):  # a stray closing brace does not end the file
        index = reader.scope(index, ())
    found = {("::".join(space), name): aliased for space, name, aliased in reader.names}
    found.update({("#define", name): None for name in macros})
    return found


def headers_of(paths, folders):
    """The project's headers that the files include, directly or through other headers."""
    found, waiting = set(), list(paths)
    while waiting:
        path = waiting.pop()
        with open(path, encoding="utf-8") as source:
            included = INCLUDE.findall(source.read())
        for name in included:
            for folder in [os.path.dirname(path)] + folders:
                header = os.path.normpath(os.path.join(folder, name))
                if os.path.isfile(header):
                    if header not in found:
                        found.add(header)
                        waiting.append(header)
                    break
    return sorted(found - {os.path.normpath(path) for path in paths})


def twins_of(paths, folders=()):
    """Names that more than one of the files and their headers define, other than one alias said alike."""
    definitions = defaultdict(dict)
    for path in list(paths) + headers_of(paths, list(folders)):
        for key, aliased in names_of(path).items():
            definitions[key][path] = aliased
    return {
        key: sorted(files)
        for key, files in definitions.items()
        if len(files) > 1 and (None in files.values() or len(set(files.values())) > 1)
    }


def shown(key):
    space, name = key
    return f"macro {name}" if space == "#define" else f"{space}::{name}" if space else name


def main(target, arguments):
    folders = [arguments[index + 1] for index, argument in enumerate(arguments) if argument == "-I"]
    paths = [path for index, path in enumerate(arguments) if path != "-I" and arguments[index - 1 : index] != ["-I"]]
    twins = twins_of(paths, folders)
    for key, files in sorted(twins.items()):
        print(f"{target}: {shown(key)} is defined in {len(files)} files, which one batch of the build cannot hold:")
        for path in files:
            print(f"    {path}")
    if twins:
        print(f"{target}: give each file's own names a name of their own, or move a shared one to a header.")
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
