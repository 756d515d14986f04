"""Pictures of windows as the desktop shows them: the window manager's frame
included, read back as plain RGB pixels with nothing but the standard library."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Frame:
    """A window's outer rectangle on the screen, title bar and borders included."""
    x: int
    y: int
    width: int
    height: int

    def crop(self):
        return f"{self.width}x{self.height}+{self.x}+{self.y}"


def frame_extents(desktop, window):
    """The window manager's border widths around the window: left, right, top, bottom."""
    out = desktop.run("xprop", "-id", window.id, "_NET_FRAME_EXTENTS", check_status=False)
    _, _, values = out.partition("=")
    numbers = [int(value) for value in values.replace(",", " ").split()]
    return tuple(numbers) if len(numbers) == 4 else (0, 0, 0, 0)


def frame_of(desktop, window):
    left, right, top, bottom = frame_extents(desktop, window)
    return Frame(window.x - left, window.y - top, window.width + left + right, window.height + top + bottom)


def shoot_framed(desktop, window, path):
    """A PNG (or any format ImageMagick names by the file's ending) of the window in its frame."""
    desktop.run("import", "-window", "root", "-crop", frame_of(desktop, window).crop(), str(path))


@dataclass(frozen=True)
class Picture:
    """Packed 8-bit RGB pixels, row by row."""
    width: int
    height: int
    data: bytes

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.data[at:at + 3])


def read_ppm(path):
    """A binary PPM (P6) with 8-bit channels, as ImageMagick writes it."""
    raw = path.read_bytes()
    fields = []
    at = 0
    while len(fields) < 4:
        while raw[at:at + 1].isspace():
            at += 1
        if raw[at:at + 1] == b"#":
            at = raw.index(b"\n", at) + 1
            continue
        end = at
        while not raw[end:end + 1].isspace():
            end += 1
        fields.append(raw[at:end])
        at = end
    magic, width, height, depth = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
    if magic != b"P6" or depth != 255:
        raise ValueError(f"{path}: not an 8-bit binary PPM")
    at += 1  # the single blank after the depth
    return Picture(width, height, raw[at:at + 3 * width * height])


def grab(desktop, window, path, framed=False):
    """The window (its client area, or with its frame) as a Picture, kept at `path` (a .ppm file)."""
    if framed:
        crop = frame_of(desktop, window).crop()
    else:
        crop = Frame(window.x, window.y, window.width, window.height).crop()
    desktop.run("import", "-window", "root", "-crop", crop, "-depth", "8", f"ppm:{path}")
    return read_ppm(path)
