"""A real X desktop for end-to-end tests: Xvfb with a window manager, the
game started from a folder of its own, and a player's keys through xdotool."""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path

SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024
GAME_TITLE = " Tolly's Hang Pindle"

# How long a test waits for something the game is to do (a window, a box,
# its end): long enough that only a real fault runs out of it, on a slow
# machine busy building, under the sanitizers too.  A test that measures how
# long something took checks its own bound instead.
EVENT_TIMEOUT = 60.0

_PR_SET_PDEATHSIG = 1


# What names the language a program speaks, as the game reads them.
LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")


def catalogue(language):
    """{(context, English): translation} of the game's catalogue of `language` ("de")."""
    texts = {}
    path = Path(__file__).resolve().parent.parent.parent / "translations" / f"hang-pindle_{language}.ts"
    for context in ElementTree.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            texts[(context.findtext("name"), message.findtext("source"))] = message.findtext("translation")
    return texts


def speaking(env, locale="C.UTF-8"):
    """env with the locale `locale` alone: by default the game's English,
    whatever language the machine running the tests speaks."""
    for name in LOCALE_VARIABLES:
        env.pop(name, None)
    env["LANG"] = locale
    return env


def _die_with_the_test():
    """Run in a child before it starts: the kernel kills it when the test's
    process dies, however it dies (a time-out's SIGKILL included), and it
    leads a process group of its own, which cleaning up kills whole."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)
    os.setpgid(0, 0)


def start(command, **popen_arguments):
    """Starts a process that ends with the test: see _die_with_the_test."""
    return subprocess.Popen(command, preexec_fn=_die_with_the_test, **popen_arguments)


def stop(process, grace=5.0):
    """Ends process and everything it started in its group: politely, then
    by force after grace seconds."""
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(timeout=grace)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            pass
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


def _start_and_read(command, **popen_arguments):
    """Starts command(fd), a program that writes a line to the file
    descriptor fd once it is ready (a display's number, a bus's address),
    and waits for that line.  Returns the process and the line."""
    read_end, write_end = os.pipe()
    process = start(command(write_end), pass_fds=(write_end,),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **popen_arguments)
    os.close(write_end)
    with os.fdopen(read_end) as ready:
        return process, ready.readline().strip()


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


@dataclass(frozen=True)
class Window:
    id: str
    x: int
    y: int
    width: int
    height: int


class Desktop:
    """Xvfb on a free display, with openbox managing the windows."""

    def __init__(self, width=SCREEN_WIDTH, height=SCREEN_HEIGHT, scale_factor=None):
        self.screen = f"{width}x{height}x24"
        self.scale_factor = scale_factor
        # The games started on this desktop: a wait that runs out says what
        # each of them was doing.
        self.games = []

    def __enter__(self):
        # -noreset: with no client left the server would reset, and a
        # client connecting just then (the window manager) would fail.
        self._xvfb, display_number = _start_and_read(lambda fd: [
            "Xvfb", "-displayfd", str(fd), "-noreset", "-screen", "0", self.screen, "-nolisten", "tcp"])
        self.display = ":" + display_number
        self.env = dict(os.environ, DISPLAY=self.display)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR"):
            self.env.pop(name, None)
        speaking(self.env)
        # Data and settings folders of the desktop's own: a word list, a record
        # or a chosen level of the player's own on the machine running the
        # tests cannot change what they see, and the tests leave none there.
        self.data_home = Path(tempfile.mkdtemp(prefix="hang-pindle-data-"))
        self.config_home = Path(tempfile.mkdtemp(prefix="hang-pindle-config-"))
        self.env["XDG_DATA_HOME"] = str(self.data_home)
        self.env["XDG_CONFIG_HOME"] = str(self.config_home)
        # A home of its own for what the window manager and the desktop's
        # services keep there (caches, a bus's address), so that nothing is
        # left in the home of whoever runs the tests.
        self.home = Path(tempfile.mkdtemp(prefix="hang-pindle-home-"))
        self.env["HOME"] = str(self.home)
        # A session bus of its own, ended with the desktop.  Without one the
        # game would start a bus itself, for its accessibility, outside any
        # process the tests end.  A script run on buses of its own has one
        # already, shared with the screen reader that reads the game.
        self._bus = None
        if not os.environ.get("HANG_PINDLE_OWN_BUSES"):
            self._bus, self.env["DBUS_SESSION_BUS_ADDRESS"] = _start_and_read(
                lambda fd: ["dbus-daemon", "--session", "--nofork", f"--print-address={fd}"], env=self.env)
        if self.scale_factor is not None:
            self.env["QT_SCALE_FACTOR"] = str(self.scale_factor)
        self._wm = start(["openbox", "--sm-disable"], env=self.env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait_for_window_manager()
        return self

    def __exit__(self, *exc):
        for process in (self._wm, self._bus, self._xvfb):
            if process is not None:
                stop(process)
        for folder in (self.data_home, self.config_home, self.home):
            shutil.rmtree(folder, ignore_errors=True)
        return False

    @property
    def record_file(self):
        """Where the game records each finished game, in the desktop's data folder."""
        return self.data_home / "hang-pindle" / "games.tsv"

    @property
    def settings_file(self):
        """Where the game keeps the player's choices, in the desktop's settings folder."""
        return self.config_home / "hang-pindle" / "hang-pindle.conf"

    def write_own_word_list(self, text):
        """The player's own list, where the game looks for one in the desktop's data folder."""
        own = self.data_home / "hang-pindle" / "HangWordList.txt"
        own.parent.mkdir(parents=True, exist_ok=True)
        own.write_text(text)

    def _wait_for_window_manager(self):
        deadline = time.monotonic() + EVENT_TIMEOUT
        while time.monotonic() < deadline:
            if self._wm.poll() is not None:
                raise Failure(f"the window manager exited with status {self._wm.returncode}")
            probe = subprocess.run(["wmctrl", "-m"], env=self.env, capture_output=True, text=True)
            if probe.returncode == 0:
                return
            time.sleep(0.05)
        raise Failure("the window manager did not start")

    def run(self, *command, check_status=True):
        result = subprocess.run(list(command), env=self.env, capture_output=True, text=True)
        if check_status and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    def windows_named(self, pattern, visible_only=True):
        args = ["xdotool", "search"]
        if visible_only:
            args.append("--onlyvisible")
        out = self.run(*args, "--name", pattern, check_status=False)
        windows = (self.geometry(window_id) for window_id in out.split())
        return [window for window in windows if window is not None]

    def geometry(self, window_id):
        """The window's place and size, or None when it has gone meanwhile."""
        result = subprocess.run(["xwininfo", "-id", window_id], env=self.env, capture_output=True, text=True)
        if result.returncode != 0:
            return None
        info = result.stdout
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return Window(window_id, int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                      int(values["Width"]), int(values["Height"]))

    def wait_for(self, describe, find, timeout=EVENT_TIMEOUT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = find()
            if found:
                return found
            time.sleep(0.05)
        raise Failure(f"timed out waiting for {describe}" + "".join(
            "\n" + game.state() for game in self.games))

    def wait_for_window(self, pattern, size=None, timeout=EVENT_TIMEOUT):
        def find():
            for window in self.windows_named(pattern):
                if size is None or (window.width, window.height) == size:
                    return window
            return None
        return self.wait_for(f"a window named {pattern!r}" + (f" of size {size}" if size else ""), find, timeout)

    def activate(self, window):
        self.run("xdotool", "windowactivate", "--sync", window.id, check_status=False)

    def keys(self, *keys):
        for key in keys:
            self.run("xdotool", "key", "--delay", "40", key)
            time.sleep(0.05)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "40", text)

    def close(self, window):
        """Asks the window manager to close the window, as its close box would."""
        self.run("wmctrl", "-i", "-c", window.id)

    def screenshot(self, path):
        self.run("import", "-window", "root", str(path))


def is_centred(window):
    return (abs(window.x + window.width / 2 - SCREEN_WIDTH / 2) <= 1
            and abs(window.y + window.height / 2 - SCREEN_HEIGHT / 2) <= 1)


class Game:
    """The program file copied into a folder of its own, with a word list of
    the test's choice beside it (or none), started on the desktop with the
    given command-line arguments and the desktop's environment, with env's
    variables added."""

    def __init__(self, desktop, program, word_list, arguments=(), env=None):
        self.desktop = desktop
        self.folder = Path(tempfile.mkdtemp(prefix="hang-pindle-e2e-"))
        self.program = self.folder / Path(program).name
        shutil.copy2(program, self.program)
        if word_list is not None:
            (self.folder / "HangWordList.txt").write_text(word_list)
        self.before = self._folder_state()
        # What the game prints goes to a file, not a pipe: a pipe nobody
        # reads until the end would stop a game that prints much (a
        # sanitizer's report), and a file can be read while it runs.
        self._output = tempfile.TemporaryFile(prefix="hang-pindle-output-")
        self.process = start([str(self.program), *arguments], cwd=tempfile.gettempdir(),
                             env=dict(desktop.env, **(env or {})),
                             stdout=self._output, stderr=subprocess.STDOUT)
        self.started = time.monotonic()
        desktop.games.append(self)

    def _folder_state(self):
        return sorted((p.name, p.stat().st_size, p.stat().st_mtime_ns) for p in self.folder.iterdir())

    def wait_for_exit(self, timeout=EVENT_TIMEOUT, expected_status=0):
        """Waits for the program to end with expected_status; returns what it printed."""
        try:
            status = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end\n" + self.state())
        output = self.output()
        check(status == expected_status, f"the program ended with status {status}, not {expected_status}: {output}")
        check(self._folder_state() == self.before, "the program created or changed a file in its folder")
        return output

    def still_running(self):
        return self.process.poll() is None

    def output(self):
        """All the game has printed so far."""
        self._output.seek(0)
        return self._output.read().decode(errors="replace")

    def state(self):
        """Whether the game runs, and what it has printed: for a failure's message."""
        status = self.process.poll()
        running = "the game is running" if status is None else f"the game ended with status {status}"
        printed = self.output().strip()
        return running + (f"; it printed:\n{printed}" if printed else "; it printed nothing")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.cleanup()
        return False

    def cleanup(self):
        stop(self.process, grace=0)
        self._output.close()
        if self in self.desktop.games:
            self.desktop.games.remove(self)
        shutil.rmtree(self.folder, ignore_errors=True)


def on_buses_of_its_own(script):
    """Runs script again, with this process's arguments, on a session bus of
    its own with a runtime folder of its own: the accessibility bus puts its
    socket there (else in ~/.cache/at-spi, which a screen-reader test running
    beside it would share).  The script knows it is there by
    HANG_PINDLE_OWN_BUSES in its environment.  Returns its exit status."""
    runtime = Path(tempfile.mkdtemp(prefix="hang-pindle-runtime-"))
    try:
        env = dict(os.environ, XDG_RUNTIME_DIR=str(runtime), HANG_PINDLE_OWN_BUSES="1")
        buses = start(["dbus-run-session", "--", sys.executable, script, *sys.argv[1:]], env=env)
        try:
            return buses.wait()
        finally:
            stop(buses)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


if os.environ.get("HANG_PINDLE_OWN_BUSES"):
    # Run again by on_buses_of_its_own: end with the bus session that runs
    # this script, and so with the test, and so do the games it starts.
    ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def run_check(checks, usage):
    """Runs the check named by the first argument, with the other arguments
    as its own, and prints its verdict.  Returns the exit status."""
    if len(sys.argv) < 2 or sys.argv[1] not in checks:
        print(usage, file=sys.stderr)
        return 2
    name = sys.argv[1]
    try:
        checks[name](*sys.argv[2:])
    except Failure as failure:
        print(f"{name}: FAILED: {failure}")
        return 1
    print(f"{name}: passed")
    return 0
