"""Writes the whole page as one file (orbworks.html) from the built page's
folder: its style, scripts, font and WebAssembly inside it, so that it runs
opened from a disk with no server and fetches nothing.

Usage: page_single_file.py PAGE_DIR OUT_FILE"""

import base64
import mimetypes
import os
import re
import sys

TYPES = {".ttf": "font/ttf", ".txt": "text/plain;charset=utf-8", ".png": "image/png"}


def data_url(folder, name):
    kind = TYPES.get(os.path.splitext(name)[1]) or mimetypes.guess_type(name)[0] or "application/octet-stream"
    with open(os.path.join(folder, name), "rb") as f:
        return "data:%s;base64,%s" % (kind, base64.b64encode(f.read()).decode("ascii"))


def read(folder, name):
    with open(os.path.join(folder, name), encoding="utf-8") as f:
        return f.read()


def inline_script(code, name):
    # The HTML parser would end or bend the script at these.
    if re.search(r"</script|<!--", code, re.I):
        sys.exit("%s holds text that cannot stand inside a script element" % name)
    return "<script>\n" + code + "\n</script>"


def style(folder, name):
    css = read(folder, name)
    css = re.sub(r"""url\(\s*(["']?)([^"')]+)\1\s*\)""",
                 lambda m: m.group(0) if ":" in m.group(2) else 'url("%s")' % data_url(folder, m.group(2)), css)
    if re.search(r"</style", css, re.I):
        sys.exit("%s holds text that cannot stand inside a style element" % name)
    return "<style>\n" + css + "\n</style>"


def program(folder, name):
    # The WebAssembly goes to the program as bytes, so it is not fetched.
    with open(os.path.join(folder, os.path.splitext(name)[0] + ".wasm"), "rb") as f:
        wasm = base64.b64encode(f.read()).decode("ascii")
    give = ('Module.wasmBinary = Uint8Array.from(atob("%s"), (c) => c.charCodeAt(0));' % wasm)
    return inline_script(give, "the WebAssembly") + "\n" + inline_script(read(folder, name), name)


def bundle(folder):
    html = read(folder, "index.html")
    tag = lambda pattern, replace: re.sub(pattern, replace, html, flags=re.I | re.S)  # noqa: E731
    # What only a served page uses: a preloaded font, the manifest.
    html = tag(r'<link rel="(preload|manifest)"[^>]*>\n?', "")
    html = tag(r'<link rel="stylesheet" href="([^"]+)">', lambda m: style(folder, m.group(1)))
    html = tag(r'<script src="orbworks\.js"[^>]*></script>', lambda m: program(folder, "orbworks.js"))
    html = tag(r'<script src="([^":]+)"[^>]*></script>', lambda m: inline_script(read(folder, m.group(1)), m.group(1)))
    # Links to the page's own files (the font's licence) become downloads.
    html = tag(r'<a href="([^":#]+)"',
               lambda m: '<a download="%s" href="%s"' % (m.group(1), data_url(folder, m.group(1))))
    markup = re.sub(r"<(script|style)>.*?</\1>", "", html, flags=re.S)
    left = re.findall(r'(?:src|href)="(?!data:|#)([^"]*)"', markup)
    if left:
        sys.exit("orbworks.html would still fetch: " + ", ".join(left))
    return html


def main():
    folder, out = sys.argv[1], sys.argv[2]
    html = bundle(folder)
    with open(out + ".part", "w", encoding="utf-8") as f:
        f.write(html)
    os.replace(out + ".part", out)


if __name__ == "__main__":
    main()
