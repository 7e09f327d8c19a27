"""Writes the page's service worker (service-worker.js) from its template:
the list of the page's files and a cache named by a hash of their names and
contents, so that a new build gets a new cache and the old one is dropped.

Usage: page_worker.py TEMPLATE PAGE_DIR"""

import hashlib
import json
import os
import sys

WORKER = "service-worker.js"
# Not part of the served page: the one-file page is a download of its own.
NOT_KEPT = {WORKER, "orbworks.html"}


def page_files(folder):
    return sorted(n for n in os.listdir(folder)
                  if n not in NOT_KEPT and not n.startswith(".") and not n.endswith(".part")
                  and os.path.isfile(os.path.join(folder, n)))


def main():
    template, folder = sys.argv[1], sys.argv[2]
    names = page_files(folder)
    digest = hashlib.sha256()
    for name in names:
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        digest.update(b"%s\0%d\0" % (name.encode(), len(data)) + data)
    with open(template, encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@BUILD_HASH@", digest.hexdigest()[:20]).replace("@PAGE_FILES@", json.dumps(["./"] + names))
    out = os.path.join(folder, WORKER)
    with open(out + ".part", "w", encoding="utf-8") as f:
        f.write(worker)
    os.replace(out + ".part", out)


if __name__ == "__main__":
    main()
