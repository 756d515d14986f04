#!/usr/bin/env python3
"""The game as a player's machine gets it: from `cmake --install` or from the
Debian package, checked file by file and then started through its launcher
on a real X desktop.

    package.py build-deb CPACK BUILD_DIR DEB_FOLDER
    package.py deb-contents DEB_FOLDER APP_ID
    package.py deb-game-starts DEB_FOLDER
    package.py lintian-clean LINTIAN DEB_FOLDER hardened|not-hardened
    package.py install-game-starts CMAKE BUILD_DIR APP_ID

The package is only unpacked into a scratch root (dpkg-deb -x): the machine's
own installed packages are never touched."""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))

from desktop import EVENT_TIMEOUT, Desktop, Failure, check, run_check, start, stop  # noqa: E402
from e2e import MAIN_CLIENT_WIDTH, SPLASH_SIZE, TITLE_PATTERN, wait_for_splash  # noqa: E402

PROGRAM_DIR = "lib/hang-pindle"
LAUNCHER = "games/hang-pindle"
LAUNCHER_TARGET = "../lib/hang-pindle/hang-pindle"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# The icon picture is 41 x 46: on a square it fills the height, centred.
ICON_ASPECT = 41 / 46


def expected_files(app_id):
    """Every file the game installs, relative to the prefix, with its mode."""
    files = {
        f"{PROGRAM_DIR}/hang-pindle": 0o755,
        f"{PROGRAM_DIR}/HangWordList.txt": 0o644,
        f"share/applications/{app_id}.desktop": 0o644,
        f"share/metainfo/{app_id}.metainfo.xml": 0o644,
        "share/icons/hicolor/scalable/apps/hang-pindle.svg": 0o644,
        "share/doc/hang-pindle/copyright": 0o644,
        "share/doc/hang-pindle/HangWordList.COPYRIGHT": 0o644,
        "share/doc/hang-pindle/changelog.gz": 0o644,
        "share/man/man6/hang-pindle.6.gz": 0o644,
    }
    for size in ICON_SIZES:
        files[f"share/icons/hicolor/{size}x{size}/apps/hang-pindle.png"] = 0o644
    return files


# Packages the program file's libraries come from, and the face its text is
# laid out for; each must be a Debian 12 package (so installed on this machine).
REQUIRED_DEPENDENCIES = ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                         "libqt6svg6", "fonts-liberation")

# The dictionary the boxes explain the word from, the Wayland window system
# that makes the game a native client on a Wayland desktop, the colour
# pictures of the hints, and Qt's own buttons in the player's language.
RECOMMENDED = ("wordnet-base", "qt6-wayland", "fonts-noto-color-emoji", "qt6-translations-l10n")


def run(*command, cwd=None):
    result = subprocess.run([str(part) for part in command], cwd=cwd, capture_output=True, text=True)
    if result.returncode != 0:
        raise Failure(f"{' '.join(map(str, command))} failed ({result.returncode}):\n"
                      f"{result.stdout}{result.stderr}")
    return result.stdout


def the_deb(deb_folder):
    debs = sorted(Path(deb_folder).glob("hang-pindle_*.deb"))
    check(len(debs) == 1, f"expected one hang-pindle package in {deb_folder}, found {[d.name for d in debs]}")
    return debs[0]


def build_deb(cpack, build_dir, deb_folder):
    """Makes the package from the built tree, as `make package` does."""
    deb_folder = Path(deb_folder)
    shutil.rmtree(deb_folder, ignore_errors=True)
    deb_folder.mkdir(parents=True)
    run(cpack, "-G", "DEB", "--config", Path(build_dir) / "CPackConfig.cmake", "-B", deb_folder)
    the_deb(deb_folder)


def control_fields(deb):
    fields, name = {}, None
    for line in run("dpkg-deb", "-f", deb).splitlines():
        if line.startswith((" ", "\t")) and name:
            fields[name] += "\n" + line.strip()
        else:
            name, _, value = line.partition(":")
            fields[name] = value.strip()
    return fields


def check_control(deb):
    fields = control_fields(deb)
    architecture = run("dpkg", "--print-architecture").strip()
    for name, value in (("Package", "hang-pindle"), ("Version", "1.00"), ("Architecture", architecture),
                        ("Section", "games"), ("Priority", "optional")):
        check(fields.get(name) == value, f"{name} is {fields.get(name)!r}, not {value!r}")
    check("@" in fields.get("Maintainer", ""), f"no maintainer address: {fields.get('Maintainer')!r}")
    check(fields.get("Description", "").startswith("word-guessing game"),
          f"the description does not open with the summary: {fields.get('Description')!r}")
    check(len(fields.get("Description", "").splitlines()) > 1, "the description has no long part")

    depends = {}
    for item in fields.get("Depends", "").split(","):
        package = item.strip().split(" ")[0]
        if package:
            depends[package] = item.strip()
    missing = [p for p in REQUIRED_DEPENDENCIES if p not in depends]
    check(not missing, f"Depends lacks {missing}: {fields.get('Depends')!r}")
    for library in ("libqt6core6", "libqt6widgets6", "libc6"):
        check(re.search(r"\(>= [0-9]", depends[library]),
              f"{library} has no lowest version, so the library check did not run: {depends[library]!r}")
    check(not [p for p in depends if p.endswith("-dev")], f"a development package is required: {depends}")
    for package in depends:
        status = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status}", package],
                                capture_output=True, text=True).stdout
        check(status == "installed", f"{package} is not a package installed on this Debian machine")
    recommends = {item.strip().split(" ")[0] for item in fields.get("Recommends", "").split(",")}
    for package in RECOMMENDED:
        check(package in recommends, f"Recommends lacks {package}: {fields.get('Recommends')!r}")


def check_file_list(deb, app_id):
    """dpkg-deb -c lists every entry as: mode owner/group size date time ./path [-> target]."""
    files, links = {}, {}
    for line in run("dpkg-deb", "-c", deb).splitlines():
        mode, owner, _size, _date, _time, rest = line.split(None, 5)
        check(owner == "root/root", f"{rest} belongs to {owner}")
        path, _, target = rest.partition(" -> ")
        path = path.removeprefix("./")
        check(path.startswith("usr/"), f"{path} lies outside /usr")
        if mode.startswith("-"):
            files[path.removeprefix("usr/")] = mode
        elif mode.startswith("l"):
            links[path.removeprefix("usr/")] = target
    expected = expected_files(app_id)
    check(set(files) == set(expected),
          f"the package's files differ: missing {sorted(set(expected) - set(files))}, "
          f"unexpected {sorted(set(files) - set(expected))}")
    for path, mode in expected.items():
        wanted = "-rwxr-xr-x" if mode == 0o755 else "-rw-r--r--"
        check(files[path] == wanted, f"{path} has mode {files[path]}, not {wanted}")
    check(links == {LAUNCHER: LAUNCHER_TARGET}, f"the package's links are {links}")


def png_pixels(path):
    """Width, height and RGBA rows of an 8-bit RGBA, non-interlaced PNG."""
    data = Path(path).read_bytes()
    check(data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG file")
    position, header, compressed = 8, None, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
    width, height, depth, colour, _, _, interlace = header
    check((depth, colour, interlace) == (8, 6, 0), f"{path} is not 8-bit RGBA without interlace: {header}")
    raw, stride, rows, previous = zlib.decompress(compressed), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, up_left = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - up_left
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                              (abs(guess - up_left), 2, up_left))[2]
                line[i] = (line[i] + nearest) & 0xFF
        rows.append(line)
        previous = line
    return width, height, rows


def check_icons(prefix):
    """Each PNG is square; the picture keeps its proportions, centred: opaque
    down the middle, transparent at the sides, filling the height."""
    for size in ICON_SIZES:
        path = prefix / f"share/icons/hicolor/{size}x{size}/apps/hang-pindle.png"
        width, height, rows = png_pixels(path)
        check((width, height) == (size, size), f"{path.name} at {size} is {width}x{height}")
        middle = rows[size // 2]
        opaque = [x for x in range(size) if middle[x * 4 + 3] == 255]
        check(opaque, f"the {size}px icon shows nothing across its middle")
        drawn = opaque[-1] - opaque[0] + 1
        check(abs(drawn - size * ICON_ASPECT) <= 1.5,
              f"the {size}px icon is {drawn}px wide, not about {size * ICON_ASPECT:.1f}: stretched or cropped")
        check(abs(opaque[0] - (size - 1 - opaque[-1])) <= 1, f"the {size}px icon is not centred: {opaque[0]}..{opaque[-1]}")
        check(middle[3] == 0 and middle[-1] == 0, f"the {size}px icon's sides are not transparent")
        centre_column = [rows[y][(size // 2) * 4 + 3] for y in range(size)]
        check(centre_column[0] == 255 and centre_column[-1] == 255, f"the {size}px icon does not fill its height")


def check_program_file(program):
    """The packaged program is stripped and asks for no library search path
    of its own: it takes Qt from the system, wherever it is installed."""
    check(", stripped" in run("file", "-b", program), f"{program.name} in the package is not stripped")
    dynamic = run("readelf", "-d", program)
    check("RPATH" not in dynamic and "RUNPATH" not in dynamic,
          f"{program.name} carries a library search path: "
          f"{[line.strip() for line in dynamic.splitlines() if 'PATH' in line]}")


def check_desktop_files(root, app_id):
    """The menu entry and the description pass their validators where they are
    installed, and the description finds its entry and icon in the tree."""
    run("desktop-file-validate", root / f"usr/share/applications/{app_id}.desktop")
    run("appstreamcli", "validate-tree", "--no-net", root)


def check_tree(prefix, app_id):
    """The installed files and the launcher, under a prefix."""
    for path in expected_files(app_id):
        check((prefix / path).is_file(), f"{path} was not installed")
    launcher = prefix / LAUNCHER
    check(launcher.is_symlink(), f"{LAUNCHER} is not a symbolic link")
    check(os.readlink(launcher) == LAUNCHER_TARGET, f"{LAUNCHER} points to {os.readlink(launcher)!r}")
    check(launcher.resolve() == (prefix / PROGRAM_DIR / "hang-pindle").resolve(), "the launcher leads nowhere")
    check_icons(prefix)


def main_window_or_no_words(desktop):
    """(main window, None) or (None, NO WORDS! box) once either shows, else None."""
    no_words = desktop.windows_named("^NO WORDS!$")
    if no_words:
        return None, no_words[0]
    mains = [w for w in desktop.windows_named(TITLE_PATTERN) if w.width == MAIN_CLIENT_WIDTH]
    return (mains[0], None) if mains else None


def play_through_launcher(prefix):
    """Starts the game as a player does from the PATH, from a folder of the
    player's own that holds an empty word list: the game must read its list
    from the program's folder, show the splash, then the main window (the one
    its menu entry names, so a panel shows the entry's icon for it), and end
    with status 0 on Ctrl+X."""
    entry = (prefix / "share/applications").glob("*.desktop")
    startup_wm_class = re.search(r"^StartupWMClass=(.*)$", next(entry).read_text(), re.M).group(1)
    elsewhere = Path(tempfile.mkdtemp(prefix="hang-pindle-elsewhere-"))
    (elsewhere / "HangWordList.txt").write_text("")
    program_dir = prefix / PROGRAM_DIR
    before = sorted((p.name, p.stat().st_mtime_ns) for p in program_dir.iterdir())
    try:
        with Desktop() as desktop:
            env = dict(desktop.env, PATH=f"{prefix / 'games'}:{desktop.env.get('PATH', '/usr/bin:/bin')}")
            process = start(["hang-pindle"], cwd=elsewhere, env=env,
                                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            try:
                wait_for_splash(desktop)
                main, no_words = desktop.wait_for("the main window or the NO WORDS! box",
                                                  lambda: main_window_or_no_words(desktop))
                check(no_words is None, "the game read no word list from its own folder (it said NO WORDS!)")
                desktop.wait_for("the splash to hide", lambda: not any(
                    (w.width, w.height) == SPLASH_SIZE for w in desktop.windows_named(TITLE_PATTERN)))
                window_class = desktop.run("xprop", "-id", main.id, "WM_CLASS")
                check(f'"{startup_wm_class}"' in window_class,
                      f"the menu entry's StartupWMClass {startup_wm_class!r} does not name the window: {window_class}")
                desktop.activate(main)
                desktop.keys("ctrl+x")
                try:
                    status = process.wait(timeout=EVENT_TIMEOUT)
                except subprocess.TimeoutExpired:
                    raise Failure("the game did not end on Ctrl+X")
                check(status == 0, f"the game ended with status {status}: {process.stdout.read().decode()}")
                check(not desktop.windows_named(TITLE_PATTERN), "a game window outlived the program")
            finally:
                stop(process, grace=0)
    finally:
        shutil.rmtree(elsewhere, ignore_errors=True)
    after = sorted((p.name, p.stat().st_mtime_ns) for p in program_dir.iterdir())
    check(after == before, "the game created or changed a file in its installed folder")


def unpacked(deb):
    root = Path(tempfile.mkdtemp(prefix="hang-pindle-root-"))
    run("dpkg-deb", "-x", deb, root)
    return root


def deb_contents(deb_folder, app_id):
    deb = the_deb(deb_folder)
    check_control(deb)
    check_file_list(deb, app_id)
    root = unpacked(deb)
    try:
        check_tree(root / "usr", app_id)
        check_program_file(root / "usr" / PROGRAM_DIR / "hang-pindle")
        check_desktop_files(root, app_id)
    finally:
        shutil.rmtree(root, ignore_errors=True)


# A program left unstripped, or built without Debian's hardening flags.
# Some of these tags are only information, which --fail-on does not count.
UNSTRIPPED = re.compile(r": unstripped-binary-or-object\b")
UNHARDENED = re.compile(r": hardening-no-\S+")


def lintian_clean(lintian, deb_folder, hardening):
    """hardening: "hardened" when the build took Debian's hardening flags,
    so that lintian must find no sign of their lack."""
    result = subprocess.run([lintian, "--display-info", "--fail-on", "error,warning", the_deb(deb_folder)],
                            capture_output=True, text=True)
    flagged = (UNSTRIPPED, UNHARDENED) if hardening == "hardened" else (UNSTRIPPED,)
    findings = [line for line in result.stdout.splitlines()
                if line[:2] in ("E:", "W:") or any(tag.search(line) for tag in flagged)]
    check(result.returncode == 0 and not findings, "lintian finds:\n" + "\n".join(findings or [result.stderr]))


def deb_game_starts(deb_folder):
    root = unpacked(the_deb(deb_folder))
    try:
        play_through_launcher(root / "usr")
    finally:
        shutil.rmtree(root, ignore_errors=True)


def install_game_starts(cmake, build_dir, app_id):
    """`cmake --install` into a fresh prefix lays out the same tree, and the
    game runs from it."""
    prefix = Path(tempfile.mkdtemp(prefix="hang-pindle-prefix-"))
    try:
        run(cmake, "--install", build_dir, "--prefix", prefix)
        check_tree(prefix, app_id)
        play_through_launcher(prefix)
    finally:
        shutil.rmtree(prefix, ignore_errors=True)


COMMANDS = {
    "build-deb": build_deb,
    "deb-contents": deb_contents,
    "deb-game-starts": deb_game_starts,
    "lintian-clean": lintian_clean,
    "install-game-starts": install_game_starts,
}


if __name__ == "__main__":
    sys.exit(run_check(COMMANDS, __doc__))
