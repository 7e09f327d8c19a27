"""The page's server (scripts/serve_page.py, what make web-run starts) as an
attacker meets it: it serves the page's own files and nothing else, answers
400 to requests it cannot read, keeps answering under a flood of idle
connections, and listens on loopback only."""

import http.client
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest

import sessions

PAGE_DIR, _ = sessions.args()
SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve_page.py")


class PageServer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The page's folder as make web leaves it, CMake's files beside it,
        # and what a careless build could leave inside: an old CMake folder,
        # a hidden file, a link out, a sub-folder.
        cls.top = tempfile.mkdtemp(prefix="orbworks-serve-")
        cls.folder = os.path.join(cls.top, "page")
        os.makedirs(os.path.join(cls.folder, ".cmake"))
        os.makedirs(os.path.join(cls.folder, "sub"))
        os.makedirs(os.path.join(cls.top, "page-cmake"))
        for name in ("page-cmake/CMakeCache.txt", "page/.cmake/CMakeCache.txt", "page/.hidden", "page/sub/a.txt"):
            with open(os.path.join(cls.top, name), "w") as f:
                f.write("CMAKE_HOME_DIRECTORY:INTERNAL=/secret/path\n")
        for name in ("index.html", "orbworks.wasm", "orbworks.webmanifest"):
            shutil.copy(os.path.join(PAGE_DIR, name), cls.folder)
        os.symlink(os.path.join(cls.top, "page-cmake", "CMakeCache.txt"), os.path.join(cls.folder, "link-out"))
        cls.server = subprocess.Popen([sys.executable, SERVER, cls.folder, "0"], stdout=subprocess.PIPE,
                                      stderr=subprocess.PIPE, text=True)
        line = cls.server.stdout.readline()
        cls.port = int(line.split("http://127.0.0.1:")[1].split("/")[0])

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait(timeout=10)
        cls.errors = cls.server.stderr.read()
        cls.server.stderr.close()
        cls.server.stdout.close()
        shutil.rmtree(cls.top, ignore_errors=True)
        # Refusals are logged as lines, never as a traceback.
        assert "Traceback" not in cls.errors, cls.errors

    def ask(self, path, method="GET"):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        try:
            connection.putrequest(method, path, skip_accept_encoding=True)
            connection.endheaders()
            answer = connection.getresponse()
            return answer.status, answer.getheader("Content-Type"), answer.read()
        finally:
            connection.close()

    def test_the_page_s_own_files_are_served_with_their_types(self):
        for path, kind in [("/", "text/html; charset=utf-8"), ("/index.html", "text/html; charset=utf-8"),
                           ("/orbworks.wasm", "application/wasm"),
                           ("/orbworks.webmanifest", "application/manifest+json"), ("/index.html?x=1", None)]:
            with self.subTest(path=path):
                status, got, body = self.ask(path)
                self.assertEqual(status, 200)
                if kind:
                    self.assertEqual(got, kind)
                self.assertTrue(body)

    def test_requests_it_cannot_read_answer_400(self):
        for path in ["/%00", "/index.html%00.png", "/%ff", "/a%0d%0aSet-Cookie:x", "/..\\page-cmake",
                     "http://127.0.0.1/index.html"]:
            with self.subTest(path=path):
                self.assertEqual(self.ask(path)[0], 400)
        self.assertEqual(self.ask("/")[0], 200)  # and it still serves

    def test_nothing_but_the_page_s_own_files_is_served(self):
        for path in ["/.cmake/CMakeCache.txt", "/.cmake/", "/.hidden", "/link-out", "/sub/", "/sub/a.txt",
                     "/../page-cmake/CMakeCache.txt", "/%2e%2e/page-cmake/CMakeCache.txt",
                     "/..%2fpage-cmake%2fCMakeCache.txt", "//etc/passwd", "/etc/passwd", "/nothing.js",
                     "/index.html/"]:
            with self.subTest(path=path):
                status, _, body = self.ask(path)
                self.assertIn(status, (400, 404))
                self.assertNotIn(b"secret", body)
                self.assertNotIn(b"root:", body)

    def test_other_methods_are_refused(self):
        for method in ("POST", "PUT", "DELETE"):
            with self.subTest(method=method):
                self.assertEqual(self.ask("/index.html", method)[0], 501)

    def test_a_flood_of_silent_connections_does_not_stop_it_serving(self):
        silent = []
        try:
            for _ in range(200):
                silent.append(socket.create_connection(("127.0.0.1", self.port), timeout=10))
            self.assertEqual(self.ask("/index.html")[0], 200)
        finally:
            for s in silent:
                s.close()

    def test_it_listens_on_loopback_only(self):
        probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        try:
            probe.connect(("192.0.2.1", 9))  # no packet is sent: this only picks the outward address
            outward = probe.getsockname()[0]
        except OSError:
            self.skipTest("this machine has no outward address")
        finally:
            probe.close()
        if outward.startswith("127."):
            self.skipTest("this machine has no outward address")
        with self.assertRaises(OSError):
            socket.create_connection((outward, self.port), timeout=5).close()


class BuiltPage(unittest.TestCase):
    def test_the_built_folder_holds_the_page_s_files_alone(self):
        found = []
        for folder, dirs, files in os.walk(PAGE_DIR):
            found += [os.path.relpath(os.path.join(folder, n), PAGE_DIR) for n in dirs + files]
        self.assertEqual([n for n in found if "/" in n or n.startswith(".") or "CMake" in n or n.endswith(".ninja")],
                         [])
        self.assertIn("orbworks.html", found)
        self.assertIn("service-worker.js", found)


if __name__ == "__main__":
    unittest.main()
