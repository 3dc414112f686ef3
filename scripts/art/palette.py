"""The one palette every picture is drawn in: night ink, lacquer red, gold trim, parchment and jade."""
from raster import rgba

INK = rgba("#140f1a")
INK_LIGHT = rgba("#2a2233")
NIGHT_TOP = rgba("#1d1830")
NIGHT_BOTTOM = rgba("#4a2430")
MIST = rgba("#6b4a5a")

RED_DARK = rgba("#5e1010")
RED = rgba("#9b1c1c")
RED_LIGHT = rgba("#c8372d")

GOLD_DARK = rgba("#7a5418")
GOLD = rgba("#c9973f")
GOLD_LIGHT = rgba("#f2d58a")

PAPER = rgba("#f1e3c2")
PAPER_DARK = rgba("#d8bf8f")
BROWN = rgba("#4a2c17")

JADE_DARK = rgba("#1c4d3a")
JADE = rgba("#2f8060")
JADE_LIGHT = rgba("#5fb58c")

STEEL_DARK = rgba("#3c4150")
STEEL = rgba("#6c7386")
STEEL_LIGHT = rgba("#aab2c4")

AZURE_DARK = rgba("#173a6b")
AZURE = rgba("#2f6fb8")
AZURE_LIGHT = rgba("#8cc6ff")

PURPLE_DARK = rgba("#3a1d5c")
PURPLE = rgba("#6e3aa8")
PURPLE_LIGHT = rgba("#b58ae8")

WHITE = rgba("#ffffff")
SHADOW = rgba("#000000", 0.45)
CLEAR = rgba("#000000", 0.0)
