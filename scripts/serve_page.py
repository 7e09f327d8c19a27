#!/usr/bin/env python3
"""Serves the built page's folder on this machine only (127.0.0.1): its own
files, at the top of the folder, and nothing else. No folder listings, no
hidden files, nothing outside the folder (through .., encoded slashes or
links), nothing in a folder below it. A request that cannot be read
answers 400, a name that is not one of the page's files 404.

Usage: serve_page.py PAGE_DIR [PORT]   (8017; 0 for a free port)"""

import http.server
import os
import sys
import urllib.parse

TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
         ".js": "text/javascript", ".html": "text/html; charset=utf-8", ".css": "text/css",
         ".txt": "text/plain; charset=utf-8", ".ttf": "font/ttf", ".png": "image/png"}


class PageRequestHandler(http.server.SimpleHTTPRequestHandler):
    """GET and HEAD of the files in `directory`; set it with functools.partial
    or a subclass."""

    timeout = 30  # a client that says nothing for this long is let go
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES)

    def page_file(self):
        """The file asked for, as a path below the folder; None after an
        error answer."""
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        try:
            name = urllib.parse.unquote(path, errors="strict")
        except UnicodeDecodeError:
            name = None
        if name is None or not name.startswith("/") or any(c < " " or c == "\x7f" or c == "\\" for c in name):
            self.send_error(400, "Bad request")
            return None
        parts = [p for p in name.split("/") if p]
        if not parts and name == "/":
            parts = ["index.html"]
        root = os.path.realpath(self.directory)
        target = os.path.realpath(os.path.join(root, *parts)) if parts else root
        # The page's files are all at the top of its folder.
        if len(parts) != 1 or parts[0].startswith(".") or (name.endswith("/") and name != "/") \
                or os.path.dirname(target) != root or not os.path.isfile(target):
            self.send_error(404, "Not found")
            return None
        return "/" + "/".join(urllib.parse.quote(p) for p in parts)

    def send_head(self):
        safe = self.page_file()
        if safe is None:
            return None
        self.path = safe
        return super().send_head()

    def end_headers(self):
        # A new build is seen at the next visit: the browser asks every time.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()


class PageServer(http.server.ThreadingHTTPServer):
    daemon_threads = True
    request_queue_size = 128  # a burst of connections waits to be taken, not refused

    def handle_error(self, request, client_address):
        # One line, not a traceback, for a client that went away or broke off.
        sys.stderr.write("serve_page: a request from %s ended early: %s\n" % (client_address[0], sys.exc_info()[1]))


def serve(folder, port, handler=PageRequestHandler):
    """A server of `folder` on 127.0.0.1:`port` (0: a free one), not yet started."""
    folder = os.path.abspath(folder)

    class Handler(handler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=folder, **kwargs)

    return PageServer(("127.0.0.1", port), Handler)


def main():
    if len(sys.argv) not in (2, 3) or not os.path.isdir(sys.argv[1]):
        sys.exit("usage: serve_page.py PAGE_DIR [PORT]")
    server = serve(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 8017)
    print("orbworks in a browser: open http://127.0.0.1:%d/ (Ctrl+C stops the server)" % server.server_address[1],
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
