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
SOURCE_DIRS = ["app", "gui", "document", "engine", "platform", "video"]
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
            for loc in m.iter("location"):
                f = os.path.normpath(os.path.join(os.path.dirname(ts), loc.get("filename")))
                file_contexts.setdefault(os.path.relpath(f, scratch), set()).add(name)
    return keys, file_contexts


WRAPPER = re.compile(
    r"(?:QString\s+|auto\s+)(\w+)\s*(?:=\s*\[\]\s*)?\(\s*const\s+(?:char\s*\*|QString\s*&)\s*(\w+)\s*\)\s*\{\s*return\s+"
    r"QCoreApplication::translate\(\s*(?:\"([^\"]+)\"|(\w+))\s*,\s*(?:\2|\2\.toUtf8\(\)\.constData\(\))\s*\)")
WRAPPER2 = re.compile(r"QString\s+(\w+)\s*\(\s*const\s+char\s*\*\s*(\w+)\s*,\s*const\s+char\s*\*\s*(\w+)\s*\)\s*"
                      r"\{\s*return\s+QCoreApplication::translate\(\s*\2\s*,\s*\3\s*\)")
PASS_ON = re.compile(r"auto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\(\s*const\s+char\s*\*\s*(\w+)[^)]*\)\s*\{(.*?)\};", re.S)
CONST_CTX = re.compile(r"const\s+char\s*\*\s*const\s+(\w+)\s*=\s*\"([^\"]+)\"")
TR_INDIRECT = re.compile(r"\btr\(\s*(?!\")[A-Za-z_]")
TABLE_LITERAL = re.compile(r"(?<![\w>(])(?:[{,]\s*)" + STRING + r"(?=\s*[,}])")
# Colours, style sheets, file and member names, flags: table entries no one reads.
SKIP_LITERAL = re.compile(r"^(?:[0-9a-fA-F]{6}|0x[0-9a-fA-F]+|[#:./%]|\s*$|[\w.-]+\.(?:png|svg|ini|xml|css|qm|ts)$"
                          r"|HDR[A-Z]\w*$|m_\w+$|[a-z]{2}_[A-Z]{2}$|\s+\w+\s+$)|[{;]|stop:")


def code_keys(file_contexts):
    keys = set()
    for path in source_files():
        rel = os.path.relpath(path, ROOT)
        with open(path, encoding="utf-8") as f:
            text = joined_literals(f.read())
        consts = dict(CONST_CTX.findall(text))
        wrappers = {}
        for name, _, ctx, ctx_var in WRAPPER.findall(text):
            ctx = ctx or consts.get(ctx_var)
            if ctx:
                wrappers[name] = ctx
        # Local helpers that hand their first text on to a wrapper.
        for _ in range(3):
            for name, param, body in PASS_ON.findall(text):
                for w, ctx in list(wrappers.items()):
                    if re.search(r"\b%s\(\s*%s\b" % (re.escape(w), re.escape(param)), body):
                        wrappers.setdefault(name, ctx)
        for name, ctx in wrappers.items():
            for lit in re.findall(r"(?<![\w:.])%s\(\s*%s" % (re.escape(name), STRING), text):
                keys.add((ctx, unescape_c(lit)))
        for name, _, _ in WRAPPER2.findall(text):
            for ctx, lit in re.findall(r"(?<![\w:.])%s\(\s*%s\s*,\s*%s" % (re.escape(name), STRING, STRING), text):
                keys.add((unescape_c(ctx), unescape_c(lit)))
        # Tables whose entries go through tr(variable): tr() takes the class
        # of the file, the one context lupdate found there.
        if TR_INDIRECT.search(text):
            ctxs = {c for c in file_contexts.get(rel, set()) if not c.endswith(".xml")}
            classes = {c for c in ctxs if c not in ("Program", "ProgressWindowTitle", "CExposureSeries")}
            if len(classes) == 1:
                ctx = next(iter(classes))
                for lit in TABLE_LITERAL.findall(text):
                    lit = unescape_c(lit)
                    if re.search(r"[A-Za-zÄÖÜäöü]", lit) and not SKIP_LITERAL.match(lit):
                        keys.add((ctx, lit))
    keys |= shortcut_keys()
    return keys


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
            if own == "nullptr" and table in groups:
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
            text = (t.text or "") if t is not None else ""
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
        if args.update:
            merged = {k: entries.get(k, ("", False)) for k in keys}
            write_ts(path, locale, merged)
        for ctx, src in missing:
            print("%s: unfinished: [%s] %s" % (locale, ctx, src.replace("\n", "\\n")))
        if args.check:
            for ctx, src in vanished:
                print("%s: no longer used: [%s] %s" % (locale, ctx, src.replace("\n", "\\n")))
        print("%s: %d keys, %d unfinished%s" % (locale, len(keys), len(missing),
                                                "" if args.update else ", %d no longer used" % len(vanished)))
        failed = failed or bool(missing) or (args.check and bool(vanished))
    return 1 if failed and args.check else 0


if __name__ == "__main__":
    sys.exit(main())
