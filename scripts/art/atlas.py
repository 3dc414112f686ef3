"""Packs drawn sprites into one atlas page (shelf packing, tallest first, in name order on ties) and
writes the page PNG with its .spriteatlasv2 JSON as the engine reads them."""
import json
import os

from raster import Canvas

PADDING = 2


class Atlas:
    def __init__(self, name, page_width=1024):
        self.name = name
        self.page_width = page_width
        self.sprites = {}  # name -> (canvas, border)

    def add(self, name, canvas, border=None):
        if name in self.sprites:
            raise ValueError("atlas %s: sprite %s drawn twice" % (self.name, name))
        self.sprites[name] = (canvas, border)

    def _layout(self):
        order = sorted(self.sprites.items(), key=lambda kv: (-kv[1][0].h, kv[0]))
        x = y = shelf = 0
        places = {}
        for name, (canvas, _) in order:
            if canvas.w + PADDING > self.page_width:
                raise ValueError("atlas %s: %s is wider than the page" % (self.name, name))
            if x + canvas.w + PADDING > self.page_width:
                x, y, shelf = 0, y + shelf, 0
            places[name] = (x + PADDING // 2, y + PADDING // 2)
            x += canvas.w + PADDING
            shelf = max(shelf, canvas.h + PADDING)
        height = y + shelf
        page_height = 1
        while page_height < height:
            page_height *= 2
        return places, page_height

    def write(self, folder):
        places, page_height = self._layout()
        page = Canvas(self.page_width, page_height)
        entries = []
        for name in sorted(self.sprites):
            canvas, border = self.sprites[name]
            px, py = places[name]
            page.paste(canvas, px, py)
            entry = {"name": name, "x": px, "y": py, "w": canvas.w, "h": canvas.h}
            if border:
                entry["border"] = list(border)
            entries.append(entry)
        os.makedirs(folder, exist_ok=True)
        page.save(os.path.join(folder, self.name + ".png"))
        doc = {"page": "Atlas/%s.png" % self.name, "sprites": entries}
        with open(os.path.join(folder, self.name + ".spriteatlasv2"), "w", encoding="utf-8") as f:
            f.write(json.dumps(doc, ensure_ascii=False, indent=1) + "\n")
