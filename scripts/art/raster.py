"""A small deterministic rasteriser: shapes as signed distances, antialiased by coverage, composited
"over" into an RGBA buffer, written as PNG with zlib. Pure Python, so the pictures are the same on
every machine."""
import math
import struct
import zlib


def rgba(hex_or_tuple, alpha=None):
    """'#rrggbb' / '#rrggbbaa' / (r, g, b[, a]) as a tuple of four floats 0..1."""
    if isinstance(hex_or_tuple, str):
        h = hex_or_tuple.lstrip("#")
        r, g, b = int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255
        a = int(h[6:8], 16) / 255 if len(h) == 8 else 1.0
    else:
        r, g, b = hex_or_tuple[:3]
        a = hex_or_tuple[3] if len(hex_or_tuple) > 3 else 1.0
    return (r, g, b, a if alpha is None else alpha)


def mix(c0, c1, t):
    t = 0.0 if t < 0 else 1.0 if t > 1 else t
    return tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(4))


def shade(c, f):
    """Lighter (f > 0) or darker (f < 0) by mixing with white or black."""
    target = (1.0, 1.0, 1.0, c[3]) if f > 0 else (0.0, 0.0, 0.0, c[3])
    return mix(c, target, abs(f))


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.w = width
        self.h = height
        self.px = [list(rgba(fill)) for _ in range(width * height)]

    # Compositing -----------------------------------------------------------------------------

    def blend(self, x, y, color, coverage=1.0):
        a = color[3] * coverage
        if a <= 0:
            return
        p = self.px[y * self.w + x]
        da = p[3]
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        for i in range(3):
            p[i] = (color[i] * a + p[i] * da * (1 - a)) / oa
        p[3] = oa

    def shape(self, sdf, box, paint, soft=1.0):
        """Fills where sdf(x, y) < 0; paint is a colour or a function (x, y, d) -> colour. box is the
        (x0, y0, x1, y1) that bounds the shape; soft widens the antialiased edge (in pixels)."""
        x0, y0, x1, y1 = box
        x0 = max(0, int(math.floor(x0)) - 2)
        y0 = max(0, int(math.floor(y0)) - 2)
        x1 = min(self.w, int(math.ceil(x1)) + 2)
        y1 = min(self.h, int(math.ceil(y1)) + 2)
        fixed = None if callable(paint) else rgba(paint)
        for y in range(y0, y1):
            cy = y + 0.5
            for x in range(x0, x1):
                cx = x + 0.5
                d = sdf(cx, cy)
                cov = 0.5 - d / soft
                if cov <= 0:
                    continue
                if cov > 1:
                    cov = 1.0
                self.blend(x, y, fixed if fixed else paint(cx, cy, d), cov)

    def vgradient(self, stops, box=None):
        """Rows coloured along stops [(t, colour), ...] from the top (t 0) to the bottom (t 1) of box."""
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        stops = [(t, rgba(c)) for t, c in stops]
        for y in range(int(y0), int(y1)):
            t = (y + 0.5 - y0) / max(1e-6, (y1 - y0))
            c = stops[0][1]
            for (ta, ca), (tb, cb) in zip(stops, stops[1:]):
                if ta <= t <= tb:
                    c = mix(ca, cb, (t - ta) / max(1e-6, tb - ta))
                    break
                if t > tb:
                    c = cb
            for x in range(int(x0), int(x1)):
                self.blend(x, y, c)

    def noise(self, amount, seed=1, box=None):
        """Deterministic grain: each pixel lightened or darkened a little (paper, stone)."""
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        state = seed & 0xFFFFFFFF
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                state = (state * 1664525 + 1013904223) & 0xFFFFFFFF
                f = ((state >> 8) / float(1 << 24) - 0.5) * 2 * amount
                p = self.px[y * self.w + x]
                if p[3] <= 0:
                    continue
                for i in range(3):
                    v = p[i] + f
                    p[i] = 0.0 if v < 0 else 1.0 if v > 1 else v

    def paste(self, other, ox, oy):
        for y in range(other.h):
            ty = oy + y
            if not 0 <= ty < self.h:
                continue
            for x in range(other.w):
                tx = ox + x
                if 0 <= tx < self.w:
                    c = other.px[y * other.w + x]
                    if c[3] > 0:
                        self.blend(tx, ty, c)

    # Output ----------------------------------------------------------------------------------

    def png_bytes(self):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                p = self.px[y * self.w + x]
                raw.extend(int(max(0.0, min(1.0, v)) * 255 + 0.5) for v in p)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))

    def save(self, path):
        with open(path, "wb") as f:
            f.write(self.png_bytes())


# Signed distances (negative inside) ----------------------------------------------------------

def rounded_rect(x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0), max(qy, 0))
        return outside + min(max(qx, qy), 0) - r
    return d


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    # Not exact, but monotone and good enough for antialiased edges.
    k = min(rx, ry)
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * k


def polygon(points):
    n = len(points)

    def d(x, y):
        best = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey or 1e-9)))
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey or 1e-9):
                inside = not inside
        return -best if inside else best
    return d


def segment(ax, ay, bx, by, width):
    def d(x, y):
        ex, ey = bx - ax, by - ay
        wx, wy = x - ax, y - ay
        t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey or 1e-9)))
        return math.hypot(wx - ex * t, wy - ey * t) - width / 2
    return d


def ring(sdf, width):
    """The band of the given width along the outline of a shape."""
    return lambda x, y: abs(sdf(x, y) + width / 2) - width / 2


def inset(sdf, amount):
    return lambda x, y: sdf(x, y) + amount


def union(*sdfs):
    return lambda x, y: min(s(x, y) for s in sdfs)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def bounds(points, pad=0):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)


def star_points(cx, cy, r_out, r_in, n=5, rotation=-math.pi / 2):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rotation + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def vertical_paint(y0, y1, top, bottom):
    top, bottom = rgba(top), rgba(bottom)
    return lambda x, y, d: mix(top, bottom, (y - y0) / max(1e-6, y1 - y0))


def radial_paint(cx, cy, r, inner, outer):
    inner, outer = rgba(inner), rgba(outer)
    return lambda x, y, d: mix(inner, outer, math.hypot(x - cx, y - cy) / max(1e-6, r))
