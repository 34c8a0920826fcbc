#!/usr/bin/env python3
"""Collects every translation key the program can show and keeps the .ts
files of translations/ in step with them.

Keys come from three places:
  * lupdate over the sources (a scratch copy in which `using X = Class;`
    aliases are spelled out, since lupdate loses the class behind them);
  * literals handed to small wrappers of QCoreApplication::translate and
    literals of tables whose entries reach tr() through a variable;
  * the data files of resources/ read at run time (operator definitions).

  translation_keys.py --update   merge into the .ts files, list what is unfinished
  translation_keys.py --check    exit 1 when a key lacks a finished translation
                                 or a .ts holds entries no longer used
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_DIRS = ["app", "gui", "document", "engine", "imageio", "platform", "video", "workflow"]
LOCALES = ["de_DE", "en_GB", "fr_FR"]
LUPDATE_CANDIDATES = ["/usr/lib/qt6/bin/lupdate", "/usr/lib/x86_64-linux-gnu/qt6/bin/lupdate"]

STRING = r'"((?:[^"\\\n]|\\.)*)"'


def unescape_c(s):
    return (s.replace('\\"', '"').replace("\\n", "\n").replace("\\t", "\t").replace("\\r", "\r")
            .replace("\\\\", "\\"))


def joined_literals(text):
    # "a" "b" written over several lines is one literal for the compiler.
    return re.sub(r'"\s*\n\s*"', "", text)


def source_files():
    for d in SOURCE_DIRS:
        for base, _, files in os.walk(os.path.join(ROOT, d)):
            for f in files:
                if f.endswith((".cpp", ".h")):
                    yield os.path.join(base, f)


def find_lupdate():
    for c in [os.environ.get("LUPDATE", "")] + LUPDATE_CANDIDATES:
        if c and os.path.exists(c):
            return c
    found = shutil.which("lupdate")
    if not found:
        sys.exit("lupdate not found")
    return found


# Keys with a count (%n): their translations hold one form per plural form,
# kept here joined by "|".
NUMERUS = set()


def lupdate_keys(scratch):
    """(context, source) pairs of lupdate plus the contexts each file uses."""
    alias = re.compile(r"^using\s+(\w+)\s*=\s*(\w+)\s*;", re.M)
    dirs = set()
    for path in source_files():
        rel = os.path.relpath(path, ROOT)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for a, target in alias.findall(text):
            text = re.sub(r"\b%s::" % re.escape(a), target + "::", text)
        out = os.path.join(scratch, rel)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w", encoding="utf-8") as f:
            f.write(text)
        dirs.add(os.path.dirname(out))
    ts = os.path.join(scratch, "scratch.ts")
    args = [find_lupdate(), "-silent", "-no-obsolete", "-locations", "absolute", "-I", scratch]
    for d in sorted(dirs):
        args += ["-I", d]
    args += [os.path.join(scratch, d) for d in SOURCE_DIRS if os.path.isdir(os.path.join(scratch, d))]
    args += ["-ts", ts]
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    keys = set()
    file_contexts = {}
    for ctx in ET.parse(ts).getroot().iter("context"):
        name = ctx.findtext("name")
        for m in ctx.iter("message"):
            keys.add((name, m.findtext("source")))
            if m.get("numerus") == "yes":
                NUMERUS.add((name, m.findtext("source")))
            for loc in m.iter("location"):
                f = os.path.normpath(os.path.join(os.path.dirname(ts), loc.get("filename")))
                file_contexts.setdefault(os.path.relpath(f, scratch), set()).add(name)
    return keys, file_contexts


# A wrapper may frame the text it translates: return "<H4><p>" + tr(key) + ...
WRAPPER = re.compile(
    r"(?:QString\s+|auto\s+)(\w+)\s*(?:=\s*\[\]\s*)?\(\s*const\s+(?:char\s*\*|QString\s*&)\s*(\w+)\s*\)\s*\{\s*return\s+"
    r"[^;{}]*?QCoreApplication::translate\(\s*(?:\"([^\"]+)\"|(\w+))\s*,\s*(?:\2|\2\.toUtf8\(\)\.constData\(\))\s*\)")
WRAPPER2 = re.compile(r"QString\s+(\w+)\s*\(\s*const\s+char\s*\*\s*(\w+)\s*,\s*const\s+char\s*\*\s*(\w+)\s*\)\s*"
                      r"\{\s*return\s+[^;{}]*?QCoreApplication::translate\(\s*\2\s*,\s*\3\s*\)")
PASS_ON = re.compile(r"auto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\(\s*const\s+char\s*\*\s*(\w+)[^)]*\)\s*\{(.*?)\};", re.S)
WRAPPER_TR = re.compile(r"QString\s+(\w+)\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*(?:const\s*)?\{\s*return\s+"
                        r"[^;{}]*?\b(\w+)::tr\(\s*\2\s*\)")
CONST_CTX = re.compile(r"const\s+char\s*\*\s*const\s+(\w+)\s*=\s*\"([^\"]+)\"")
TR_INDIRECT = re.compile(r"\btr\(\s*(?!\")[A-Za-z_]")
TABLE_LITERAL = re.compile(r"(?<![\w>(])(?:[{,]\s*)" + STRING + r"(?=\s*[,}])")
# Colours, style sheets, file and member names, flags: table entries no one reads.
SKIP_LITERAL = re.compile(r"^(?:[0-9a-fA-F]{6}$|0x[0-9a-fA-F]+$|[#:./]|\s*$|[\w.-]+\.(?:png|svg|ini|xml|css|qm|ts)$"
                          r"|m_\w+$|[a-z]{2}_[A-Z]{2}$|\d{4}_\w+$)|[{;]|stop:|%[-\d.]*[dfsu]|\n$")


# Wrappers declared in a header and called from other files:
# (name, index of the key argument) -> context.
SHARED_WRAPPERS = {("SendExposureText", 2): "IExposure"}


def code_keys(file_contexts):
    keys = set()
    # Object names in tables are no texts.
    contexts_seen = {c.split("::")[-1] for cs in file_contexts.values() for c in cs}
    for path in source_files():
        rel = os.path.relpath(path, ROOT)
        with open(path, encoding="utf-8") as f:
            text = joined_literals(f.read())
        consts = dict(CONST_CTX.findall(text))
        aliases = dict(re.findall(r"^using\s+(\w+)\s*=\s*(\w+)\s*;", text, re.M))
        nearby = text + neighbours(path, text)
        wrappers = {}
        for name, _, cls in WRAPPER_TR.findall(text):
            wrappers[name] = aliases.get(cls, cls)
        for name, _, ctx, ctx_var in WRAPPER.findall(text):
            ctx = ctx or consts.get(ctx_var)
            if ctx:
                wrappers[name] = ctx
        found = set()
        resolved = {}
        # (name, argument index) -> context, or None for the class around the call
        funcs = {(name, 0): ctx for name, ctx in wrappers.items()}
        funcs.update(SHARED_WRAPPERS)
        # tr() is the class's own unless the file defines a tr of its own.
        funcs.setdefault(("tr", 0), None)
        # Helpers found through their parameter may be members of a builder.
        followed = set()
        for _ in range(3):
            for (name, index), ctx in list(funcs.items()):
                for pos, args in calls(text, name, (name, index) in followed):
                    if index >= len(args):
                        continue
                    c = ctx or enclosing_class(text, pos, file_contexts.get(rel, set()), aliases)
                    if not c:
                        continue
                    arg = args[index].strip()
                    lit = re.fullmatch(r'(?:QT_TR_NOOP\()?%s\)?' % STRING, arg)
                    if lit:
                        found.add((c, unescape_c(lit.group(1))))
                        continue
                    var = re.match(r"(?:\w+::)*([A-Za-z_]\w*)", arg)
                    if not var:
                        continue
                    if (var.group(1), pos) not in resolved:
                        column = column_literals(text, arg, pos, nearby)
                        resolved[(var.group(1), pos)] = ([(lit, None) for lit in column] if column is not None
                                                         else resolve(text, var.group(1), pos, nearby))
                    for lit, via in resolved[(var.group(1), pos)]:
                        if via:
                            funcs.setdefault(via, c)
                            followed.add(via)
                        elif re.search(r"[A-Za-zÄÖÜäöü]", lit) and not SKIP_LITERAL.search(lit):
                            found.add((c, lit))
        # Helpers that take the context as their first argument, and
        # QCoreApplication::translate itself with a text held in a variable
        # (a parameter of a helper is followed to the helper's calls).
        passed = []
        for name in [n for n, _, _ in WRAPPER2.findall(text)] + ["QCoreApplication::translate"]:
            for pos, args in calls(text, name):
                ctx = re.fullmatch(STRING, args[0].strip()) if len(args) >= 2 else None
                if not ctx:
                    continue
                ctx = unescape_c(ctx.group(1))
                arg = args[1].strip()
                lit = re.fullmatch(STRING, arg)
                if lit:
                    found.add((ctx, unescape_c(lit.group(1))))
                    continue
                via = parameter_of(text, arg, pos)
                if via:
                    passed.append((via, ctx))
                    continue
                # A table entry or a loop over a list of keys.
                var = re.match(r"(?:\w+::)*([A-Za-z_]\w*)", arg)
                for value, helper in resolve(text, var.group(1), pos, nearby) if var else []:
                    if not helper and re.search(r"[A-Za-zÄÖÜäöü]", value) and not SKIP_LITERAL.search(value):
                        found.add((ctx, value))
        for (name, index), ctx in passed:
            for _, args in calls(text, name, True):
                lit = re.fullmatch(STRING, args[index].strip()) if index < len(args) else None
                if lit:
                    found.add((ctx, unescape_c(lit.group(1))))
        keys |= {(c, lit) for c, lit in found if lit not in contexts_seen}
    keys |= shortcut_keys()
    return keys


def braced(text, i):
    """The text of the brace block opening at text[i]."""
    depth = 0
    for j in range(i, len(text)):
        if text[j] == "{":
            depth += 1
        elif text[j] == "}":
            depth -= 1
            if depth == 0:
                return text[i:j + 1]
    return ""


def table_literals(text, name):
    m = re.search(r"\b%s\s*(?:\[[^\]]*\]\s*)+=\s*\{" % re.escape(name), text)
    if not m:
        return []
    return [unescape_c(x) for x in re.findall(STRING, braced(text, m.end() - 1))]


def top_level(chars, stop_at_close=False):
    """Splits at the commas outside strings and brackets: (parts, rest, closed).
    With stop_at_close the scan ends at the first unmatched closing bracket,
    whose part then joins parts and closed is True."""
    parts, depth, cur, quoted, escaped = [], 0, "", False, False
    for ch in chars:
        if quoted:
            cur += ch
            if escaped:
                escaped = False
            elif ch == "\\":
                escaped = True
            elif ch == '"':
                quoted = False
            continue
        if ch == '"':
            quoted = True
        elif ch in "([{":
            depth += 1
        elif ch in ")]}":
            if stop_at_close and depth == 0:
                parts.append(cur)
                return parts, "", True
            depth -= 1
        elif ch == "," and depth == 0:
            parts.append(cur)
            cur = ""
            continue
        cur += ch
    return parts, cur, False


def split_top(body):
    """The comma-separated parts of a brace or parenthesis body, nested ones kept whole."""
    parts, rest, _ = top_level(body)
    return [p.strip() for p in parts] + ([rest.strip()] if rest.strip() else [])


def table_column(text, name, column):
    """The literals in one column of the rows of table name, None when the
    table is not found."""
    m = re.search(r"\b%s\s*(?:\[[^\]]*\]\s*)+=\s*\{" % re.escape(name), text)
    if not m:
        return None
    out = []
    for row in split_top(braced(text, m.end() - 1)[1:-1]):
        cells = split_top(row[1:-1]) if row.startswith("{") else []
        lit = re.fullmatch(STRING, cells[column]) if column < len(cells) else None
        if lit:
            out.append(unescape_c(lit.group(1)))
    return out


def column_literals(text, arg, pos, nearby):
    """For an argument that names one column of a table, t[i][1] or e.field
    of a loop over the table, the literals of that column; else None."""
    m = re.fullmatch(r"(\w+)\s*\[[^\]]*\]\s*\[\s*(\d+)\s*\]", arg)
    if m:
        return table_column(nearby, m.group(1), int(m.group(2)))
    m = re.fullmatch(r"(\w+)\s*(?:\.|->)\s*(\w+)", arg)
    if not m:
        return None
    local = text[function_start(text, pos):pos]
    # A loop over the table, or a reference to one of its rows.
    rows = re.findall(r"for\s*\([^:;()]*\b%s\s*:\s*(?:\w+::)*(\w+)\s*\)" % re.escape(m.group(1)), local)
    rows += re.findall(r"[&*\s]%s\s*=\s*&?(?:\w+::)*(\w+)\s*\[" % re.escape(m.group(1)), local)
    if not rows:
        return None
    table = rows[-1]
    # The row type: declared with the table, or a struct named before it.
    decl = re.search(r"struct\s*(?:\w+\s*)?\{([^{}]*)\}\s*(?:const\s+)?%s\s*\[" % re.escape(table), nearby)
    if not decl:
        kind = re.search(r"(\w+)\s+(?:const\s+)?%s\s*\[" % re.escape(table), nearby)
        decl = kind and re.search(r"struct\s+%s\s*\{([^{}]*)\}" % re.escape(kind.group(1)), nearby)
    if not decl:
        return None
    fields = [re.findall(r"(\w+)\s*(?:=[^;]*)?$", f.strip()) for f in decl.group(1).split(";") if f.strip()]
    names = [f[-1] if f else "" for f in fields]
    if m.group(2) not in names:
        return None
    return table_column(nearby, table, names.index(m.group(2)))


def calls(text, name, members=False):
    """(position, [argument texts]) of every call of name; with members also
    calls through an object (b.Name(...), p->Name(...))."""
    out = []
    # A class's constructor is also called by declaring an object: CQuestion q(...).
    declared = r"(?:\s+\w+\s*)?" if name[:1].isupper() else ""
    for m in re.finditer(r"(?<![\w:%s])%s%s\(" % ("" if members else ".>", re.escape(name), declared), text):
        args, _, _ = top_level(text[m.end():m.end() + 2000], stop_at_close=True)
        out.append((m.start(), args))
    return out


# A definition at column 0, or a lambda or function taking arguments.
FUNCTION_HEAD = re.compile(r"^\S[^;=\n]*\([^;]*\)\s*(?:const\s*)?\{|\[[^\]]*\]\s*\([^)]*\)\s*(?:->\s*\w+\s*)?\{", re.M)
DEFINITION = re.compile(r"^(?:[\w:<>*&]+[ *&]+)*((?:\w+::)*\w+)::~?\w+\s*\([^;=]*$", re.M)


def enclosing_class(text, pos, contexts, aliases=None):
    """The context of tr() at pos: the class of the member function around it,
    else the file's one class context."""
    best = None
    for m in DEFINITION.finditer(text, 0, pos):
        best = m.group(1)
    if best and aliases:
        best = aliases.get(best, best)
    classes = {c for c in contexts
               if not c.endswith(".xml") and c not in ("Program", "ProgressWindowTitle", "CExposureSeries")}
    if best:
        for c in classes:
            if c == best or c.endswith("::" + best):
                return c
        if best[:1] in ("C", "H", "_") and best not in ("QCoreApplication", "QObject"):
            return best
    return next(iter(classes)) if len(classes) == 1 else None


def function_start(text, pos):
    start = 0
    for m in FUNCTION_HEAD.finditer(text, 0, pos):
        start = m.start()
    return start


def neighbours(path, text):
    """Included project headers and the other sources of the folder: where
    tables and key lists used in a file are often defined."""
    out = []
    names = [os.path.join(ROOT, inc) for inc in re.findall(r'#include\s+"([^"]+)"', text)]
    folder = os.path.dirname(path)
    names += [os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".cpp") and os.path.join(folder, f) != path]
    for name in names:
        if os.path.isfile(name):
            out.append(read_source(name))
    return "\n".join(out)


_SOURCES = {}


def read_source(name):
    if name not in _SOURCES:
        with open(name, encoding="utf-8") as f:
            _SOURCES[name] = joined_literals(f.read())
    return _SOURCES[name]


def resolve(text, var, pos, nearby=None):
    """Literals that reach the variable var used at pos: [(literal, None)], or,
    when var is a parameter of a helper, [(None, (helper, argument index))].
    Loop variables and locals are looked up in the function around pos."""
    nearby = nearby or text
    out = [(lit, None) for lit in table_literals(nearby, var)]
    local = text[function_start(text, pos):pos]
    # A function handing out entries of a table or a list of keys.
    for m in re.finditer(r"\b%s\s*\([^;{()]*\)\s*(?:const\s*)?\{" % re.escape(var), nearby):
        body = braced(nearby, m.end() - 1)
        for table in re.findall(r"(?:return|[?:])\s+&?(\w+)\s*\[", body):
            out += [(lit, None) for lit in table_literals(nearby, table)]
        if re.search(r"QStringList\s+\w+\s*=\s*\{", body):
            out += [(unescape_c(x), None) for x in re.findall(STRING, body)]
    for table in re.findall(r"for\s*\([^:;()]*\b%s\s*:\s*(\w+)\s*\)" % re.escape(var), local):
        out += [(lit, None) for lit in table_literals(nearby, table)]
    for table in re.findall(r"\b%s\s*=\s*&?(\w+)\[" % re.escape(var), local):
        out += [(lit, None) for lit in table_literals(nearby, table)]
    for m in re.finditer(r"for\s*\([^:;()]*\b%s\s*:\s*\{" % re.escape(var), local):
        out += [(unescape_c(x), None) for x in re.findall(STRING, braced(local, m.end() - 1))]
    for m in re.finditer(r"const\s+(?:char\s*\*|QString\s*&)\s*(?:const\s+)?%s\s*[,)]" % re.escape(var), text):
        # Back to the parenthesis that opens the parameter list.
        depth, i = 0, m.start() - 1
        while i >= 0:
            if text[i] == ")":
                depth += 1
            elif text[i] == "(":
                if depth == 0:
                    break
                depth -= 1
            i -= 1
        head = re.search(r"(\w+)\s*(?:=\s*\[[^\]]*\]\s*)?$", text[max(0, i - 200):max(i, 0)])
        if head and head.group(1) not in ("if", "for", "while", "return"):
            out.append((None, (head.group(1), text[i + 1:m.start()].count(","))))
    return out


def parameter_of(text, var, pos):
    """(helper, argument index) when var is a parameter of the function or
    lambda whose head comes last before pos."""
    head = None
    for m in re.finditer(r"(\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(([^()]*)\)\s*(?:const\s*)?(?:->\s*\w+\s*)?\{",
                         text[:pos]):
        head = m
    if not head or head.group(1) in ("if", "for", "while", "switch", "return"):
        return None
    params = head.group(2).split(",")
    for i, p in enumerate(params):
        if re.fullmatch(r"\s*const\s+(?:char\s*\*|QString\s*&)\s*(?:const\s+)?%s\s*" % re.escape(var), p):
            return head.group(1), i
    return None


def shortcut_keys():
    # The shortcut overview names an action by "[group]action" unless its
    # entry brings its own key.
    path = os.path.join(ROOT, "gui", "shortcuts", "hdrshortcutwindow.cpp")
    keys = set()
    if not os.path.exists(path):
        return keys
    with open(path, encoding="utf-8") as f:
        text = f.read()
    groups = dict((table, group) for group, table in
                  re.findall(r"\{\s*\"[^\"]*\"\s*,\s*\"(\w+)\"\s*,\s*(\w+)\s*,", text))
    for table, body in re.findall(r"SEntry\s+(\w+)\[\]\s*=\s*\{(.*?)\};", text, re.S):
        for action, own in re.findall(r"\{\s*\"(\w+)\"\s*,\s*(nullptr|\"[^\"]*\")\s*\}", body):
            if own != "nullptr":
                keys.add(("HDRShortcutWindow", own.strip('"')))
            elif table in groups:
                keys.add(("HDRShortcutWindow", "[%s]%s" % (groups[table], action)))
    return keys


def data_keys():
    # The key that tells a translation file is the program's own.
    keys = {("Program", "VERSION_NAME BRIVEX")}
    for name, tags in (("HDROperators.xml", ("operator", "parameter")),
                       ("PPOperators.xml", None)):
        path = os.path.join(ROOT, "resources", "operators", name)
        if not os.path.exists(path):
            continue
        for el in ET.parse(path).getroot().iter():
            if tags and el.tag not in tags:
                continue
            for attr in ("name", "tooltip", "low", "high"):
                v = el.get(attr)
                if v and re.search(r"[A-Za-zÄÖÜäöü]", v):
                    keys.add((name, v))
            # The operator lists' tooltips: "tooltip " and the kernel (HDR
            # merge) or the untranslated name of each operator the dock offers.
            if el.tag == "operator":
                if name == "HDROperators.xml" and el.get("kernel"):
                    keys.add((name, "tooltip " + el.get("kernel")))
                elif name == "PPOperators.xml" and el.get("name") and el.get("visible") == "1" \
                        and int(el.get("version", "0")) <= 3:
                    keys.add((name, "tooltip " + el.get("name")))
    return keys | settings_keys() | panel_table_keys() | counted_keys()


def counted_keys():
    # Keys numbered by a counting loop: tr(QStringLiteral("Text %1").arg(i)),
    # also with an offset (.arg(i + 1)) or through a variable handed to tr().
    keys = set()
    loop = re.compile(r"for\s*\(int\s+(\w+)\s*=\s*(\d+);\s*\1\s*<\s*(\d+);[^)]*\)\s*")
    for path in source_files():
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for m in loop.finditer(text):
            var = re.escape(m.group(1))
            body = braced(text, m.end()) if text[m.end():m.end() + 1] == "{" else text[m.end():text.find(";", m.end())]
            numbered = r"QStringLiteral\(" + STRING + r"\)\.arg\(\s*%s\s*(?:\+\s*(\d+)\s*)?\)" % var
            found = [(lit, offset) for lit, offset in re.findall(r"\btr\(" + numbered, body)]
            for name, lit, offset in re.findall(r"(\w+)\s*=\s*" + numbered, body):
                if re.search(r"\btr\(\s*%s\b" % re.escape(name), body):
                    found.append((lit, offset))
            if not found:
                continue
            owners = re.findall(r"^(?=\w)[\w\s\*&:<>]*?\b(\w+)::~?\w+\(", text[:m.start()], re.M)
            if not owners:
                continue
            aliases = dict(re.findall(r"^using\s+(\w+)\s*=\s*(\w+)\s*;", text, re.M))
            owner = aliases.get(owners[-1], owners[-1])
            for lit, offset in found:
                for i in range(int(m.group(2)), int(m.group(3))):
                    keys.add((owner, unescape_c(lit).replace("%1", str(i + int(offset or 0)))))
    return keys


def panel_table_keys():
    # The enlargement panel's item tables reach the dock's tr() through a
    # template helper and loops the variable resolver does not follow.
    keys = set()
    path = os.path.join(ROOT, "gui", "superres", "srpaneltables.h")
    if not os.path.exists(path):
        return keys
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for body in re.findall(r"constexpr\s+(?:SItem|const\s+char\*)\s+k\w+\[\d*\]\s*=\s*\{(.*?)\};", text, re.S):
        for lit in re.findall(STRING, body):
            keys.add(("HDRPostProcessingDockWidget", unescape_c(lit)))
    return keys


def settings_keys():
    # Names of the program folder's film types and system presets are stored
    # untranslated; the windows translate them when they show them.
    keys = set()
    settings = os.path.join(ROOT, "resources", "settings")
    films = os.path.join(settings, "filmtypes_brivex.xml")
    if os.path.exists(films):
        for el in ET.parse(films).getroot().iter("operator"):
            v = el.get("name")
            if v and "Separator" not in v:
                keys.add(("HDRPostProcessingDockWidget", v))
    for name in sorted(os.listdir(settings)) if os.path.isdir(settings) else []:
        if not re.match(r"brivexpp_.*\.ini$", name):
            continue
        with open(os.path.join(settings, name), encoding="utf-8") as f:
            for key, value in re.findall(r"^(DisplayName|Category)=(.*)$", f.read(), re.M):
                if value.strip():
                    keys.add(("PPPreset" if key == "DisplayName" else "PPPresetCategory", value.strip()))
    # Every category of the presets dock can head a tile title.
    filt = os.path.join(ROOT, "gui", "postprocessing", "presetsdock_filter.cpp")
    if os.path.exists(filt):
        with open(filt, encoding="utf-8") as f:
            m = re.search(r"kCategories\[\d*\]\s*=\s*\{(.*?)\};", f.read(), re.S)
        for cat in re.findall(r'\{\s*"(\w+)"\s*,', m.group(1) if m else ""):
            keys.add(("PPPresetCategory", cat))
    return keys


def all_keys():
    with tempfile.TemporaryDirectory() as scratch:
        keys, file_contexts = lupdate_keys(scratch)
    keys |= code_keys(file_contexts)
    keys |= data_keys()
    return keys


def read_ts(path):
    """{(context, source): (translation, finished)}"""
    entries = {}
    if not os.path.exists(path):
        return entries
    for ctx in ET.parse(path).getroot().iter("context"):
        name = ctx.findtext("name")
        for m in ctx.iter("message"):
            t = m.find("translation")
            forms = [f.text or "" for f in t.iter("numerusform")] if t is not None else []
            text = "|".join(forms) if forms else ((t.text or "") if t is not None else "")
            finished = t is not None and t.get("type") not in ("unfinished", "obsolete", "vanished") and text != ""
            entries[(name, m.findtext("source"))] = (text, finished)
    return entries


def write_ts(path, locale, entries):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>", '<TS version="2.1" language="%s">' % locale]
    by_ctx = {}
    for (ctx, src), value in entries.items():
        by_ctx.setdefault(ctx, []).append((src, value))
    for ctx in sorted(by_ctx):
        out += ["<context>", "    <name>%s</name>" % escape(ctx)]
        for src, (text, finished) in sorted(by_ctx[ctx]):
            kind = "" if finished else ' type="unfinished"'
            if (ctx, src) in NUMERUS:
                forms = "".join("<numerusform>%s</numerusform>" % escape(f) for f in text.split("|"))
                out += ['    <message numerus="yes">', "        <source>%s</source>" % escape(src),
                        "        <translation%s>%s</translation>" % (kind, forms), "    </message>"]
                continue
            out += ["    <message>", "        <source>%s</source>" % escape(src),
                    "        <translation%s>%s</translation>" % (kind, escape(text)), "    </message>"]
        out.append("</context>")
    out.append("</TS>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    p = argparse.ArgumentParser()
    g = p.add_mutually_exclusive_group(required=True)
    g.add_argument("--update", action="store_true")
    g.add_argument("--check", action="store_true")
    g.add_argument("--list", action="store_true", help="print every key as context<TAB>source")
    args = p.parse_args()
    keys = all_keys()
    if args.list:
        for ctx, src in sorted(keys):
            print("%s\t%s" % (ctx, src.replace("\n", "\\n")))
        return 0
    failed = False
    for locale in LOCALES:
        path = os.path.join(ROOT, "translations", "translation_%s.ts" % locale)
        entries = read_ts(path)
        missing = sorted(k for k in keys if not entries.get(k, ("", False))[1])
        vanished = sorted(k for k in entries if k not in keys)
        # Placeholders of the product name never reach the screen, and the
        # English and French texts hold no German left over.
        leftovers = sorted(k for k, (text, _) in entries.items() if k in keys and (
            re.search(r"FAMILY_|VERSION_", text) or (locale != "de_DE" and re.search(r"[äöüÄÖÜß]", text))))
        if args.update:
            merged = {k: entries.get(k, ("", False)) for k in keys}
            write_ts(path, locale, merged)
        for ctx, src in missing:
            print("%s: unfinished: [%s] %s" % (locale, ctx, src.replace("\n", "\\n")))
        if args.check:
            for ctx, src in vanished:
                print("%s: no longer used: [%s] %s" % (locale, ctx, src.replace("\n", "\\n")))
            for ctx, src in leftovers:
                print("%s: placeholder or German text left: [%s] %s" % (locale, ctx, src.replace("\n", "\\n")))
        print("%s: %d keys, %d unfinished%s" % (locale, len(keys), len(missing),
                                                "" if args.update else ", %d no longer used" % len(vanished)))
        failed = failed or bool(missing) or (args.check and bool(vanished or leftovers))
    return 1 if failed and args.check else 0


if __name__ == "__main__":
    sys.exit(main())
