#!/usr/bin/python3
"""Cuts one face out of a font collection down to the characters of some language files.

CutFontFace.py COLLECTION FACE LATIN OUT LANGUAGE_FILE... writes OUT (a TrueType/OpenType font)
with only the glyphs of the face named FACE (its family name, "Noto Sans CJK JP") that the language
files use, plus printable ASCII and the symbols of amounts and cards, so the game ships a few
hundred of a CJK face's sixty thousand glyphs; its line takes the height of the game's Latin face.
The signs of amounts that the collection lacks (the lira's, the ruble's, the rupee's, the narrow
no-break space) are drawn from LATIN, the game's Latin face of the same weight.
"""
import sys

from fontTools import subset
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTCollection, TTFont

# Printable ASCII, Latin-1 and Latin Extended-A, Cyrillic, dashes and quotes, the thin spaces of
# amounts, currency signs (the full-width yen and yuan of ja_JP and zh_CN too), arrows, the shapes
# of the chooser buttons, the card suits, and the ten thousands, hundred millions and trillions of
# Japanese and Chinese short amounts: what amounts in any locale (the "mld zł" of pl_PL, the
# "млрд ₽" of ru_RU) and the game's own marks may show.
ALWAYS = ("U+0020-007E,U+00A0-017F,U+0400-04FF,U+2010-2027,U+202F,U+2030-203A,U+20A0-20BF,U+2190-2193,"
          "U+25A0-25FF,U+2660-2667,U+4E07,U+4EBF,U+5104,U+5146,U+FFE0-FFE6")


# DejaVu Sans's line, which every box of the game is measured for: 0.928 em above the baseline and
# 0.236 below. The CJK faces' own line is a quarter taller, while their characters keep within it.
LINE_ASCENT = 0.928
LINE_DESCENT = 0.236


def keep_to_the_games_line(font):
    em = font["head"].unitsPerEm
    ascent, descent = round(LINE_ASCENT * em), round(LINE_DESCENT * em)
    font["hhea"].ascent, font["hhea"].descent, font["hhea"].lineGap = ascent, -descent, 0
    os2 = font["OS/2"]
    os2.usWinAscent, os2.usWinDescent = ascent, descent
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, -descent, 0


def free_cids(font):
    """CIDs the cut face leaves unused, lowest first."""
    used = {int(name[3:]) for name in font.getGlyphOrder() if name.startswith("cid")}
    cid = 1
    while True:
        if cid not in used:
            yield cid
        cid += 1


def borrow_missing_glyphs(font, latin_path, wanted):
    """Draws into the cut face, from the Latin face, the wanted characters the collection lacks,
    scaled to the face's em and hinted with the dictionary of the face's own dollar sign."""
    cmap = font.getBestCmap()
    latin = TTFont(latin_path)
    latin_cmap, latin_glyphs = latin.getBestCmap(), latin.getGlyphSet()
    scale = font["head"].unitsPerEm / latin["head"].unitsPerEm
    cff = font["CFF "].cff
    top = cff.topDictIndex[0]
    charstrings = top.CharStrings
    fd = top.FDSelect[font.getGlyphID(cmap[ord("$")])]
    private = top.FDArray[fd].Private
    nominal_width = private.rawDict.get("nominalWidthX", 0)
    vertical_origin = font["VORG"].defaultVertOriginY if "VORG" in font else font["head"].unitsPerEm
    order = font.getGlyphOrder()
    cids = free_cids(font)
    for code in wanted:
        if code in cmap or code not in latin_cmap:
            continue
        source = latin_glyphs[latin_cmap[code]]
        width = round(source.width * scale)
        pen = T2CharStringPen(width - nominal_width, latin_glyphs)
        source.draw(TransformPen(pen, (scale, 0, 0, scale, 0, 0)))
        charstring = pen.getCharString(private=private, globalSubrs=cff.GlobalSubrs)
        bounds = BoundsPen(None)
        charstring.draw(bounds)
        name = f"cid{next(cids):05d}"
        charstrings.charStringsIndex.append(charstring)
        charstrings.charStrings[name] = len(charstrings.charStringsIndex) - 1
        top.charset.append(name)
        top.FDSelect.append(fd)
        order.append(name)
        font["hmtx"][name] = (width, round(bounds.bounds[0]) if bounds.bounds else 0)
        if "vmtx" in font:
            font["vmtx"][name] = (font["head"].unitsPerEm, vertical_origin - round(bounds.bounds[3]) if bounds.bounds else 0)
        for table in font["cmap"].tables:
            if table.format == 4 and table.isUnicode():
                table.cmap[code] = name
    font.setGlyphOrder(order)


def main(collection, face, latin, out, *language_files):
    fonts = TTCollection(collection).fonts
    named = [font for font in fonts if font["name"].getDebugName(1) == face]
    if not named:
        sys.exit(f"{collection} has no face named {face}")
    text = "".join(open(path, encoding="utf-8").read() for path in language_files)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text, unicodes=subset.parse_unicodes(ALWAYS))
    font = named[0]
    subsetter.subset(font)
    borrow_missing_glyphs(font, latin, subset.parse_unicodes(ALWAYS))
    keep_to_the_games_line(font)
    font.save(out)


if __name__ == "__main__":
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
