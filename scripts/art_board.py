"""The board's drawings: obstacles on the cells, the cell layers and floors, the editor's board
marks and the short flashes of effect/*. Called by scripts/make-art with its own namespace
(`draw(art)`), so every drawing goes through the same helpers, palette and `put()`.

Level variants of one obstacle are one drawing more and more damaged (or fuller) as the level
changes; the highest level is the whole object.
"""

import math

A = None  # make-art's namespace, set by draw()


def st(dark, w=4):
    return f'stroke="{dark}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


def crack(points, dark, w=2.5):
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<path d="{d}" fill="none" {st(dark, w)}/>'


CRACKS = [  # added one by one as an obstacle loses levels
    [(40, 14), (36, 26), (44, 34), (38, 44)],
    [(16, 40), (26, 42), (30, 52), (24, 62)],
    [(64, 30), (56, 38), (60, 48)],
    [(46, 56), (52, 66), (48, 72)],
]

STONE = ("#ECEFF1", "#90A4AE", "#455A64")
ICE = ("#E1F5FE", "#81D4FA", "#0277BD")
GOLD = ("#FFE082", "#FFB300", "#8A5A00")
BROWN = ("#BCAAA4", "#8D6E63", "#4E342E")
TEAL = ("#80CBC4", "#26A69A", "#00695C")
HONEY = ("#FFE082", "#FFB300", "#8A5A00")
PURPLE = ("#CE93D8", "#8E24AA", "#4A148C")
NAVY = ("#7986CB", "#3949AB", "#1A237E")


# ---- boxes: the plain crate and the coloured ones, five levels each -------------------------

BOX_COLOURS = {"": ("#E6C79C", "#B98A55", "#5D3A1A"), "red": None, "yellow": None, "bule": None,
               "green": None, "pink": None}


def crate(colours, index):
    """A crate of `index + 1` layers: one plank box at 0, cross boards, iron corners, bolts and
    a strap added level by level."""
    light, body, dark = colours
    p = [f'<rect x="7" y="7" width="66" height="66" rx="10" fill="url(#c)" {st(dark)}/>',
         f'<rect x="15" y="15" width="50" height="50" rx="5" fill="{body}" fill-opacity="0.55" '
         f'{st(dark, 2.5)}/>',
         f'<path d="M16,32 L64,32 M16,48 L64,48" {st(dark, 2)} stroke-opacity="0.6"/>']
    if index >= 1:
        p.append(f'<path d="M18,18 L62,62 M62,18 L18,62" {st(dark, 7)}/>'
                 f'<path d="M18,18 L62,62 M62,18 L18,62" stroke="{light}" stroke-width="3" '
                 f'stroke-linecap="round"/>')
    if index >= 2:
        for x, y in ((7, 7), (57, 7), (7, 57), (57, 57)):
            p.append(f'<rect x="{x}" y="{y}" width="16" height="16" rx="5" fill="#B0BEC5" '
                     f'{st("#37474F", 2.5)}/>')
    if index >= 3:
        for x, y in ((15, 15), (65, 15), (15, 65), (65, 65)):
            p.append(f'<circle cx="{x}" cy="{y}" r="2.6" fill="#37474F"/>')
    if index >= 4:
        p.append(f'<rect x="4" y="34" width="72" height="12" rx="4" fill="#78909C" '
                 f'{st("#263238", 3)}/><circle cx="40" cy="40" r="4" fill="#ECEFF1"/>')
    p.append(A.gloss(22, 15, 10, 3.5, 0.45, -10))
    return A.svg(80, 80, "".join(p), A.linear("c", light, body))


def boxes():
    for word, colours in BOX_COLOURS.items():
        if colours is None:
            i = ["red", "yellow", "bule", "green", "pink"].index(word) + 1
            body, light, dark = A.PIECES[i]
            colours = (light, body, dark)
        for index in range(5):
            A.put(f"element/BoxItem_box_{word}{index}", crate(colours, index))


# ---- small obstacles of one cell ------------------------------------------------------------

def stone_dog(level):
    """A stone dog's head, whole at 5, one more crack and a chip fewer at each level down."""
    light, body, dark = STONE
    ears = (f'<path d="M14,30 L10,8 L32,20 Z" fill="url(#s)" {st(dark)}/>'
            f'<path d="M66,30 L70,8 L48,20 Z" fill="url(#s)" {st(dark)}/>')
    if level <= 2:  # an ear broken off
        ears = f'<path d="M14,30 L10,8 L32,20 Z" fill="url(#s)" {st(dark)}/>'
    head = f'<path d="{A.rounded_polygon([(12, 22), (68, 22), (72, 56), (40, 74), (8, 56)], 14)}" ' \
           f'fill="url(#s)" {st(dark)}/>'
    face = (f'<circle cx="28" cy="40" r="4.5" fill="{dark}"/><circle cx="52" cy="40" r="4.5" fill="{dark}"/>'
            f'<ellipse cx="40" cy="56" rx="14" ry="10" fill="{light}" {st(dark, 2.5)}/>'
            f'<ellipse cx="40" cy="52" rx="5" ry="3.5" fill="{dark}"/>'
            f'<path d="M40,56 L40,61 M34,62 Q40,66 46,62" fill="none" {st(dark, 2.5)}/>')
    cracks = "".join(crack(c, dark) for c in CRACKS[:5 - level])
    return A.svg(80, 80, ears + head + face + cracks + A.gloss(26, 28, 10, 4, 0.45, -15),
                 A.linear("s", light, body))


def ice_torpedo(level):
    """A torpedo frozen in a block of ice, the ice thinner and more cracked at each level down."""
    light, body, dark = ICE
    k = (level - 1) / 4  # 1 at full ice
    ice = (f'<rect x="{12 - 6 * k:.1f}" y="{12 - 6 * k:.1f}" width="{56 + 12 * k:.1f}" '
           f'height="{56 + 12 * k:.1f}" rx="12" fill="url(#i)" {st(dark)}/>')
    torpedo = (f'<g transform="rotate(-35 40 40)"><rect x="16" y="32" width="46" height="16" rx="8" '
               f'fill="#78909C" {st("#263238", 3)}/><path d="M16,40 L8,31 L8,49 Z" fill="#546E7A" '
               f'{st("#263238", 3)}/><rect x="48" y="32" width="6" height="16" fill="#E53935"/></g>')
    frost = f'<rect x="{14 - 6 * k:.1f}" y="{14 - 6 * k:.1f}" width="{52 + 12 * k:.1f}" ' \
            f'height="{52 + 12 * k:.1f}" rx="10" fill="#E1F5FE" fill-opacity="{0.15 + 0.4 * k:.2f}"/>'
    cracks = "".join(crack(c, dark, 2) for c in CRACKS[:5 - level])
    return A.svg(80, 80, ice + torpedo + frost + cracks + A.gloss(24, 18, 12, 4, 0.55, -15),
                 A.linear("i", light, body))


def vase(level):
    """A clay amphora, whole at 3."""
    light, body, dark = TEAL
    shape = (f'<path d="M30,10 L50,10 L48,20 C66,26 70,44 60,62 C56,70 50,74 40,74 C30,74 24,70 20,62 '
             f'C10,44 14,26 32,20 Z" fill="url(#v)" {st(dark)}/>'
             f'<rect x="26" y="6" width="28" height="8" rx="4" fill="url(#v)" {st(dark, 3)}/>'
             f'<path d="M22,40 Q40,48 58,40" fill="none" stroke="#FFF3E0" stroke-width="4"/>'
             f'<path d="M30,26 C18,24 16,36 22,40 M50,26 C62,24 64,36 58,40" fill="none" {st(dark, 3)}/>')
    cracks = "".join(crack(c, dark) for c in [[(36, 22), (42, 32), (36, 40), (40, 50)],
                                                 [(56, 50), (48, 56), (50, 66)]][:3 - level])
    return A.svg(80, 80, shape + cracks + A.gloss(30, 32, 5, 10, 0.45, 15), A.linear("v", light, body))


def shell(level):
    """A scallop shell, shut at 2, cracked open with its pearl showing at 1."""
    light, body, dark = ("#F8BBD0", "#F06292", "#880E4F")
    ribs = "".join(f'<path d="M38,62 L{38 + 32 * math.cos(a):.1f},{66 + 32 * math.sin(a):.1f}" '
                   f'{st(dark, 2)} fill="none"/>' for a in [math.pi * (1.2 + 0.12 * k) for k in range(6)])
    fan = (f'<path d="M10,48 C8,20 68,20 66,48 C64,58 52,66 38,68 C24,66 12,58 10,48 Z" '
           f'fill="url(#h)" {st(dark)}/>')
    hinge = f'<rect x="30" y="62" width="16" height="10" rx="4" fill="{body}" {st(dark, 3)}/>'
    pearl = ""
    if level == 1:
        fan = f'<g transform="rotate(-14 38 66)">{fan}{ribs}</g>'
        ribs = ""
        pearl = (f'<ellipse cx="40" cy="64" rx="26" ry="8" fill="{light}" {st(dark, 3)}/>'
                 f'<circle cx="40" cy="60" r="7" fill="#FFFFFF" {st("#B0BEC5", 2)}/>')
    return A.svg(76, 76, fan + ribs + pearl + hinge + A.gloss(28, 32, 9, 4, 0.5, -20),
                 A.linear("h", light, body))


def bear(level):
    """A teddy bear's head; a woolly hat at 2, a scarf as well at 3."""
    light, body, dark = BROWN
    p = [f'<circle cx="18" cy="22" r="10" fill="url(#b)" {st(dark)}/>',
         f'<circle cx="62" cy="22" r="10" fill="url(#b)" {st(dark)}/>',
         f'<circle cx="18" cy="22" r="4" fill="#F8BBD0"/><circle cx="62" cy="22" r="4" fill="#F8BBD0"/>',
         f'<ellipse cx="40" cy="44" rx="30" ry="28" fill="url(#b)" {st(dark)}/>',
         f'<ellipse cx="40" cy="54" rx="13" ry="10" fill="#EFEBE9" {st(dark, 2.5)}/>',
         f'<ellipse cx="40" cy="50" rx="5" ry="3.5" fill="#3E2723"/>',
         f'<circle cx="29" cy="40" r="4" fill="#3E2723"/><circle cx="51" cy="40" r="4" fill="#3E2723"/>',
         f'<circle cx="30" cy="39" r="1.4" fill="#FFFFFF"/><circle cx="52" cy="39" r="1.4" fill="#FFFFFF"/>',
         A.gloss(28, 26, 9, 4, 0.4, -20)]
    if level >= 2:
        p.append(f'<path d="M14,28 C14,6 66,6 66,28 Z" fill="#1E88E5" {st("#0D3C78")}/>'
                 f'<rect x="11" y="24" width="58" height="9" rx="4" fill="#90CAF9" {st("#0D3C78", 3)}/>'
                 f'<circle cx="40" cy="8" r="6" fill="#FFFFFF" {st("#0D3C78", 3)}/>')
    if level >= 3:
        p.append(f'<path d="M14,66 Q40,80 66,66 L66,74 Q40,86 14,74 Z" fill="#E53935" {st("#8E1B1B", 3)}/>')
    return A.svg(80, 80, "".join(p), A.radial("b", light, body))


def rock(cracked):
    light, body, dark = STONE
    pts = [(14, 26), (34, 10), (60, 14), (72, 40), (62, 68), (30, 72), (8, 52)]
    r = (f'<path d="{A.rounded_polygon(pts, 8)}" fill="url(#r)" {st(dark)}/>'
         f'<path d="M22,46 L38,40 L54,48" fill="none" {st(body, 3)}/>')
    if cracked:
        r += crack([(34, 12), (38, 30), (30, 42), (36, 58), (32, 70)], dark, 3)
        r += crack([(38, 30), (54, 36), (70, 40)], dark, 2.5)
    return A.svg(80, 80, r + A.gloss(28, 24, 11, 5, 0.45, -25), A.radial("r", light, body))


def honey_bottle(level):
    light, body, dark = HONEY
    fill = 30 if level == 2 else 52  # top of the honey
    outline = ('M28,14 L52,14 L52,24 C66,28 68,38 68,46 L68,66 C68,72 64,76 58,76 L22,76 '
               'C16,76 12,72 12,66 L12,46 C12,38 14,28 28,24 Z')
    back = f'<path d="{outline}" fill="#E3F2FD" fill-opacity="0.6"/>'
    rim = f'<path d="{outline}" fill="none" {st("#5D4037")}/>'
    glass = (f'<path d="M28,14 L52,14 L52,24 C66,28 68,38 68,46 L68,66 C68,72 64,76 58,76 L22,76 '
             f'C16,76 12,72 12,66 L12,46 C12,38 14,28 28,24 Z" fill="#E3F2FD" fill-opacity="0.7" {st("#5D4037")}/>')
    honey = (f'<path d="M16,{fill} L64,{fill} L64,66 C64,70 62,72 58,72 L22,72 C18,72 16,70 16,66 Z" '
             f'fill="url(#h)"/>')
    cap = (f'<rect x="24" y="6" width="32" height="12" rx="4" fill="#8D6E63" {st("#4E342E", 3)}/>'
           f'<path d="M24,12 L56,12" stroke="#D7CCC8" stroke-width="2"/>')
    drip = "" if level == 2 else f'<path d="M50,18 Q50,26 54,28" fill="none" {st(body, 4)}/>'
    return A.svg(80, 80, back + honey + rim + cap + drip + A.gloss(22, 40, 4, 12, 0.5, 0),
                 A.linear("h", light, body))


def chick():
    body, light, dark = "#FFEE58", "#FFF9C4", "#9A7400"
    art = (f'<ellipse cx="40" cy="46" rx="28" ry="26" fill="url(#c)" {st(dark)}/>'
           f'<path d="M34,20 Q36,8 42,14 Q44,6 48,16" fill="none" {st(dark, 3)}/>'
           f'<path d="M16,48 Q8,40 12,56 Z" fill="{body}" {st(dark, 3)}/>'
           f'<circle cx="32" cy="40" r="4" fill="#3E2723"/><circle cx="50" cy="40" r="4" fill="#3E2723"/>'
           f'<path d="M36,48 L46,48 L41,56 Z" fill="#FB8C00" {st("#8C4A00", 2.5)}/>'
           f'<circle cx="26" cy="50" r="4" fill="#FF8A80" fill-opacity="0.7"/>'
           f'<circle cx="56" cy="50" r="4" fill="#FF8A80" fill-opacity="0.7"/>'
           + A.gloss(30, 28, 10, 5, 0.5, -20))
    return A.svg(80, 80, art, A.radial("c", light, body))


def paw_egg():
    """A speckled egg with a paw print: hatches a pup when cleared."""
    light, body, dark = ("#FFF8E1", "#FFE0B2", "#8D6E63")
    pads = "".join(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="6" fill="#A1887F"/>'
                   for x, y in ((29, 38), (37, 31), (46, 31), (54, 38)))
    art = (f'<path d="M40,6 C60,6 72,34 72,50 C72,66 58,76 40,76 C22,76 8,66 8,50 C8,34 20,6 40,6 Z" '
           f'fill="url(#e)" {st(dark)}/>' + pads
           + f'<path d="M30,56 C30,44 50,44 50,56 C50,64 30,64 30,56 Z" fill="#A1887F"/>'
           + A.gloss(28, 22, 9, 5, 0.55, -30))
    return A.svg(84, 84, f'<g transform="translate(2 2)">{art}</g>', A.radial("e", light, body))


def coin(size=89):
    light, body, dark = GOLD
    k = size / 80
    star = A.poly([(40 + (16 if i % 2 == 0 else 7) * math.cos(math.pi / 5 * i - math.pi / 2),
                    40 + (16 if i % 2 == 0 else 7) * math.sin(math.pi / 5 * i - math.pi / 2))
                   for i in range(10)])
    art = (f'<circle cx="40" cy="40" r="33" fill="url(#g)" {st(dark)}/>'
           f'<circle cx="40" cy="40" r="24" fill="none" stroke="{dark}" stroke-width="2.5" stroke-opacity="0.6"/>'
           f'<polygon points="{star}" fill="#FFF8E1" {st(dark, 2.5)}/>' + A.gloss(28, 24, 10, 5, 0.55, -30))
    return A.svg(size, size, f'<g transform="scale({k:.4f})">{art}</g>', A.radial("g", light, body))


def monster():
    light, body, dark = ("#A5D6A7", "#66BB6A", "#1B5E20")
    pts = [(40 + 34 * math.cos(math.pi / 3 * k - math.pi / 2), 41 + 34 * math.sin(math.pi / 3 * k - math.pi / 2))
           for k in range(6)]
    art = (f'<path d="{A.rounded_polygon(pts, 10)}" fill="url(#m)" {st(dark)}/>'
           f'<path d="M22,14 L18,4 L30,10 M58,14 L62,4 L50,10" fill="{body}" {st(dark, 3)}/>'
           f'<circle cx="40" cy="36" r="11" fill="#FFFFFF" {st(dark, 3)}/><circle cx="42" cy="37" r="5" fill="#1B2A1B"/>'
           f'<path d="M24,54 Q40,66 56,54 Z" fill="#3E2723" {st(dark, 3)}/>'
           f'<path d="M32,56 L34,61 L36,57 M44,57 L46,61 L48,56" fill="#FFFFFF"/>'
           + A.gloss(28, 22, 9, 4, 0.45, -25))
    return A.svg(80, 80, art, A.radial("m", light, body))


def cage(level, hit=False):
    """Bars over the cell: thin at 1, doubled and riveted at 2; the hit frame flashes white."""
    bar, dark = ("#B0BEC5", "#37474F") if not hit else ("#FFFFFF", "#90A4AE")
    w = 5 if level == 1 else 7
    p = [f'<rect x="5" y="5" width="70" height="70" rx="8" fill="none" stroke="{dark}" stroke-width="{w + 4}"/>',
         f'<rect x="5" y="5" width="70" height="70" rx="8" fill="none" stroke="{bar}" stroke-width="{w}"/>']
    for x in (22, 40, 58):
        p.append(f'<path d="M{x},6 L{x},74" stroke="{dark}" stroke-width="{w + 3}" stroke-linecap="round"/>'
                 f'<path d="M{x},6 L{x},74" stroke="{bar}" stroke-width="{w - 1}" stroke-linecap="round"/>')
    if level >= 2:
        p.append(f'<path d="M6,40 L74,40" stroke="{dark}" stroke-width="{w + 3}"/>'
                 f'<path d="M6,40 L74,40" stroke="{bar}" stroke-width="{w - 1}"/>')
        p += [f'<circle cx="{x}" cy="40" r="4" fill="{dark}"/>' for x in (22, 40, 58)]
    return A.svg(80, 80, "".join(p))


def pan():
    art = (f'<path d="M48,46 L74,70" {st("#3E2723", 12)}/><path d="M48,46 L74,70" {st("#8D6E63", 6)}/>'
           f'<circle cx="32" cy="32" r="26" fill="url(#p)" {st("#263238")}/>'
           f'<circle cx="32" cy="32" r="18" fill="#37474F" fill-opacity="0.5"/>'
           + A.gloss(22, 20, 8, 4, 0.45, -30))
    return A.svg(80, 80, art, A.radial("p", "#B0BEC5", "#546E7A"))


def toaster(closed):
    light, body, dark = ("#FFCCBC", "#FF8A65", "#8C3A1E")
    h = 72 if closed else 80
    w = 88 if closed else 80
    x0 = (w - 70) / 2
    y0 = h - 52
    p = [f'<rect x="{x0}" y="{y0}" width="70" height="48" rx="16" fill="url(#t)" {st(dark)}/>',
         f'<rect x="{x0 + 14}" y="{y0 - 2}" width="16" height="6" rx="3" fill="#3E2723"/>',
         f'<rect x="{x0 + 40}" y="{y0 - 2}" width="16" height="6" rx="3" fill="#3E2723"/>',
         f'<rect x="{x0 + 62}" y="{y0 + 16}" width="8" height="12" rx="3" fill="#5D4037"/>',
         f'<rect x="{x0 + 10}" y="{y0 + 30}" width="50" height="6" rx="3" fill="#FFFFFF" fill-opacity="0.35"/>']
    if not closed:  # two slices of toast up
        toast = "".join(f'<rect x="{x}" y="6" width="20" height="22" rx="6" fill="#FFCC80" {st("#8D5A36", 3)}/>'
                        for x in (x0 + 12, x0 + 38))
        p.insert(0, toast)
    p.append(A.gloss(x0 + 18, y0 + 10, 10, 4, 0.45, -10))
    return A.svg(w, h, "".join(p), A.linear("t", light, body))


def macaroon(size, pink=True):
    light, body, dark = ("#F8BBD0", "#EC407A", "#880E4F") if pink else ("#FCE4EC", "#F8BBD0", "#AD1457")
    k = size / 76
    art = (f'<ellipse cx="38" cy="50" rx="32" ry="14" fill="url(#m)" {st(dark)}/>'
           f'<rect x="8" y="36" width="60" height="8" rx="4" fill="#FFF8E1" {st(dark, 3)}/>'
           f'<ellipse cx="38" cy="30" rx="32" ry="16" fill="url(#m)" {st(dark)}/>'
           + A.gloss(26, 22, 10, 4, 0.5, -10))
    return A.svg(size, size, f'<g transform="scale({k:.4f})">{art}</g>', A.linear("m", light, body))


def jelly_duck(n):
    """A jelly duck of 156 units: clear at 0, filled with more jelly at each level up to 5."""
    body, light, dark = ("#FFEE58", "#FFF9C4", "#9A7400")
    jelly = ""
    art = (f'<path d="M30,100 C30,70 60,66 78,78 C70,40 84,18 106,20 C130,22 138,48 126,66 '
           f'C146,70 150,96 138,118 C126,140 96,144 76,142 C46,140 28,124 30,100 Z" fill="url(#d)" {jelly} '
           f'{st(dark)}/>'
           f'<path d="M126,44 L148,50 L126,58 Z" fill="#FB8C00" {st("#8C4A00", 3)}/>'
           f'<circle cx="112" cy="40" r="6" fill="#3E2723"/><circle cx="114" cy="38" r="2" fill="#FFFFFF"/>'
           f'<path d="M56,100 C70,118 98,116 110,100" fill="none" {st(dark, 4)}/>')
    top = 146 - 26 * n  # the jelly fills the block a fifth at a time
    cube = (f'<rect x="8" y="8" width="140" height="140" rx="22" fill="#E3F2FD" fill-opacity="0.35" '
            f'{st("#0D3C78")}/>')
    if n:
        cube += (f'<rect x="12" y="{top}" width="132" height="{146 - top - 2}" rx="18" fill="#42A5F5" '
                 f'fill-opacity="0.45"/>'
                 + "".join(f'<circle cx="{30 + 24 * i}" cy="{top + 14 + (i % 2) * 12}" r="4" fill="#FFFFFF" '
                           f'fill-opacity="0.6"/>' for i in range(n)))
    return A.svg(156, 156, art + cube + A.gloss(92, 32, 12, 6, 0.55, -30) + A.gloss(50, 84, 10, 5, 0.4, -30),
                 A.radial("d", light, body))


# ---- obstacles with states: flower pot, lantern, oven, pizza box, props bag, ring box ------

def flower_pot(stage):
    """A clay pot: a sprout at 0, a bud at 1, the flower out at 2."""
    light, body, dark = ("#FFAB91", "#D84315", "#7F2A0C")
    pot = (f'<path d="{A.rounded_polygon([(16, 44), (64, 44), (58, 76), (22, 76)], 6)}" fill="url(#p)" {st(dark)}/>'
           f'<rect x="11" y="38" width="58" height="12" rx="5" fill="url(#p)" {st(dark)}/>')
    stem = f'<path d="M40,40 L40,{26 if stage else 30}" {st("#1B5E20", 4)}/>' \
           f'<path d="M40,36 C30,34 26,28 26,24 C34,24 40,30 40,36 Z" fill="#66BB6A" {st("#1B5E20", 2.5)}/>'
    head = ""
    if stage == 1:
        head = f'<ellipse cx="40" cy="20" rx="8" ry="10" fill="#EC407A" {st("#880E4F", 3)}/>'
    elif stage == 2:
        head = "".join(f'<circle cx="{40 + 11 * math.cos(a):.1f}" cy="{18 + 11 * math.sin(a):.1f}" r="8" '
                       f'fill="#F48FB1" {st("#880E4F", 2.5)}/>' for a in [2 * math.pi * i / 5 for i in range(5)])
        head += f'<circle cx="40" cy="18" r="6" fill="#FFEE58" {st("#9A7400", 2.5)}/>'
    return A.svg(80, 80, stem + head + pot + A.gloss(26, 56, 4, 9, 0.4, 10), A.linear("p", light, body))


def lantern(lit):
    light, body, dark = ("#FFF59D", "#FFB300", "#8A5A00") if lit else NAVY
    glow = f'<circle cx="40" cy="42" r="38" fill="#FFF59D" fill-opacity="0.35"/>' if lit else ""
    art = (glow + f'<path d="M36,4 L44,4 L44,12" {st("#3E2723", 3)} fill="none"/>'
           f'<rect x="26" y="10" width="28" height="8" rx="3" fill="#5D4037" {st("#3E2723", 3)}/>'
           f'<rect x="26" y="66" width="28" height="8" rx="3" fill="#5D4037" {st("#3E2723", 3)}/>'
           f'<ellipse cx="40" cy="42" rx="26" ry="26" fill="url(#l)" {st(dark)}/>'
           f'<path d="M40,16 C26,28 26,56 40,68 M40,16 C54,28 54,56 40,68" fill="none" {st(dark, 2.5)}/>'
           f'<path d="M40,74 L40,78" {st("#E53935", 4)}/>' + A.gloss(30, 28, 7, 4, 0.5, -30))
    return A.svg(80, 80, art, A.radial("l", light, body))


def oven(open_):
    light, body, dark = ("#A1887F", "#6D4C41", "#3E2723")
    window = ("#FFCA28", "#FF7043") if open_ else ("#5D4037", "#3E2723")
    art = (f'<rect x="7" y="7" width="66" height="66" rx="10" fill="url(#o)" {st(dark)}/>'
           f'<rect x="12" y="12" width="56" height="12" rx="4" fill="#3E2723" fill-opacity="0.4"/>'
           + "".join(f'<circle cx="{x}" cy="18" r="3.5" fill="#FFCC80" {st(dark, 1.5)}/>' for x in (20, 32, 44))
           + f'<rect x="15" y="30" width="50" height="36" rx="6" fill="url(#w)" {st(dark, 3)}/>'
           f'<rect x="24" y="32" width="32" height="4" rx="2" fill="#BCAAA4"/>')
    if open_:
        art += "".join(f'<path d="M{x},60 Q{x - 5},50 {x},44 Q{x + 5},50 {x},60 Z" fill="#FFF59D"/>'
                       for x in (30, 40, 50))
    return A.svg(80, 80, art + A.gloss(22, 12, 9, 3, 0.4, -10),
                 A.linear("o", light, body) + A.linear("w", *window))


def pizza_box(slices):
    """A pizza box: shut at 0; open with 2, 3 or 4 slices left."""
    light, body, dark = ("#FFE0B2", "#FFB74D", "#8C4A00")
    if not slices:
        art = (f'<rect x="6" y="14" width="68" height="56" rx="8" fill="url(#b)" {st(dark)}/>'
               f'<rect x="6" y="58" width="68" height="12" rx="4" fill="{body}" {st(dark, 3)}/>'
               f'<circle cx="40" cy="36" r="12" fill="#E53935" {st("#8E1B1B", 3)}/>'
               f'<path d="M34,36 L46,36 M40,30 L40,42" {st("#FFFFFF", 3)}/>' + A.gloss(22, 20, 10, 3, 0.5, -10))
        return A.svg(80, 80, art, A.linear("b", light, body))
    art = (f'<path d="M8,30 L72,30 L66,4 L14,4 Z" fill="url(#b)" {st(dark)}/>'
           f'<rect x="4" y="30" width="72" height="44" rx="8" fill="url(#b)" {st(dark)}/>'
           f'<ellipse cx="40" cy="52" rx="30" ry="18" fill="#FFE0B2" {st("#A1703F", 3)}/>')
    for i in range(slices):
        a0, a1 = math.pi * 2 * i / 4 - math.pi / 2, math.pi * 2 * (i + 1) / 4 - math.pi / 2
        x0, y0 = 40 + 26 * math.cos(a0), 52 + 15 * math.sin(a0)
        x1, y1 = 40 + 26 * math.cos(a1), 52 + 15 * math.sin(a1)
        art += (f'<path d="M40,52 L{x0:.1f},{y0:.1f} A26,15 0 0 1 {x1:.1f},{y1:.1f} Z" fill="#FFCA28" '
                f'{st("#B26A00", 2)}/>')
        mx, my = 40 + 14 * math.cos((a0 + a1) / 2), 52 + 8 * math.sin((a0 + a1) / 2)
        art += f'<circle cx="{mx:.1f}" cy="{my:.1f}" r="3.5" fill="#E53935"/>'
    return A.svg(80, 80, art + A.gloss(24, 12, 10, 3, 0.5, -5), A.linear("b", light, body))


def props_bag(opened):
    """A tied sack of tools: tied at 0, opening at 1, open with the tools peeking out at 2."""
    light, body, dark = NAVY
    neck = 26 + opened * 4
    mouth, top = (neck / 3, 14) if opened == 0 else (neck / 2 + 4 * opened, 18)
    art = ""
    tools = ""
    if opened >= 1:
        tools += f'<circle cx="{46 if opened == 2 else 40}" cy="{10 if opened == 2 else 16}" r="8" fill="#E53935" {st("#8E1B1B", 2.5)}/>'
    if opened == 2:
        tools += (f'<rect x="26" y="2" width="8" height="22" rx="3" fill="#FFB300" {st("#8A5A00", 2.5)} '
                  f'transform="rotate(-20 30 14)"/>' + A.sparkle(60, 10, 6, 1))
    art = tools
    art += (f'<path d="M{40 - neck / 2},26 C6,36 6,74 24,76 L56,76 C74,74 74,36 {40 + neck / 2},26 Z" '
            f'fill="url(#s)" {st(dark)}/>'
            f'<path d="M{36 - neck / 2},24 L{44 + neck / 2},24 L{40 + mouth},{top} L{40 - mouth},{top} Z" '
            f'fill="url(#s)" {st(dark)}/>')
    if opened == 0:
        art += f'<rect x="26" y="24" width="28" height="7" rx="3" fill="#FFD54F" {st("#8A5A00", 2.5)}/>'
    art += (f'<circle cx="40" cy="54" r="9" fill="#FFD54F" {st("#8A5A00", 2.5)}/>'
            + A.gloss(26, 44, 6, 10, 0.4, 20))
    return A.svg(80, 80, art, A.radial("s", light, body))


def ring_box(stage):
    """A ring box: shut at 0, the lid lifting at 1, open with the ring at 2."""
    light, body, dark = PURPLE
    art = ""
    if stage == 2:  # the lid stands open behind the box, its lining showing
        art += (f'<rect x="10" y="8" width="60" height="34" rx="10" fill="url(#r)" {st(dark)}/>'
                f'<rect x="17" y="14" width="46" height="24" rx="6" fill="#F3E5F5"/>')
    art += (f'<rect x="10" y="40" width="60" height="34" rx="10" fill="url(#r)" {st(dark)}/>'
           f'<rect x="14" y="40" width="52" height="8" rx="3" fill="#F3E5F5"/>')
    if stage == 2:
        art += (f'<path d="M30,44 C30,30 50,30 50,44" fill="none" {st("#8A5A00", 8)}/>'
                f'<path d="M30,44 C30,30 50,30 50,44" fill="none" {st("#FFE082", 4)}/>'
                + A.sparkle(40, 28, 6, 1))
    if stage < 2:
        art += (f'<rect x="8" y="28" width="64" height="16" rx="8" fill="url(#r)" {st(dark)} '
                f'transform="rotate({-16 * stage} 8 44)"/>')
    art += A.gloss(22, 58, 7, 3, 0.45, -10)
    return A.svg(80, 80, art, A.linear("r", light, body))


# ---- floors and cell layers -----------------------------------------------------------------

def floor_tile(top, bottom, dark, marks="", opacity=1.0):
    # The rasteriser drops a gradient's opacity, so a see-through layer is one plain colour.
    fill = "url(#f)" if opacity >= 1 else f'{bottom}" fill-opacity="{opacity}'
    art = (f'<rect x="2" y="2" width="76" height="76" rx="8" fill="{fill}" {st(dark, 3)}/>' + marks)
    return A.svg(80, 80, art, A.linear("f", top, bottom))


def blades(colour, n, y=70):
    return "".join(f'<path d="M{x},{y} Q{x - 3},{y - 10} {x + 2},{y - 16}" fill="none" {st(colour, 3)}/>'
                   for x in [12 + 56 * i / max(n - 1, 1) for i in range(n)])


def grass(level):
    tops = {1: ("#C5E1A5", "#9CCC65", "#558B2F"), 2: ("#9CCC65", "#689F38", "#33691E"),
            3: ("#7CB342", "#33691E", "#1B5E20")}[level]
    marks = blades(tops[2], 3 + level) + blades(tops[2], 2 + level, 30)
    return floor_tile(tops[0], tops[1], tops[2], marks)


def wood_floor(level):
    top, bottom, dark = ("#EFEBE9", "#D7CCC8", "#8D6E63") if level == 1 else ("#A1887F", "#6D4C41", "#3E2723")
    marks = "".join(f'<path d="M4,{y} L76,{y}" {st(dark, 2)}/>' for y in (28, 54))
    marks += "".join(f'<path d="M{x},{y0} L{x},{y0 + 22}" {st(dark, 2)}/>'
                     for x, y0 in ((30, 4), (56, 30), (22, 56)))
    return floor_tile(top, bottom, dark, marks)


def pot_grass():
    marks = (blades("#33691E", 5) + f'<circle cx="24" cy="30" r="5" fill="#F48FB1" {st("#880E4F", 2)}/>'
             f'<circle cx="56" cy="36" r="5" fill="#FFF176" {st("#9A7400", 2)}/>')
    return floor_tile("#C5E1A5", "#8BC34A", "#558B2F", marks)


def cells():
    A.put("element/cup_cell", floor_tile("#D7CCC8", "#A1887F", "#5D4037",
                                         f'<path d="M6,40 L74,40" {st("#5D4037", 2)}/>'))
    A.put("element/ice_cell", floor_tile("#E1F5FE", "#B3E5FC", "#0277BD",
                                         A.gloss(26, 20, 14, 4, 0.55, -25) + A.gloss(54, 58, 8, 3, 0.4, -25),
                                         0.8))
    A.put("element/jam_cell", floor_tile("#F8BBD0", "#F48FB1", "#AD1457",
                                         f'<path d="M10,10 Q20,22 14,30" fill="none" {st("#FFFFFF", 3)} '
                                         f'stroke-opacity="0.6"/>', 0.75))
    A.put("element/board_gap", A.svg(80, 80, '<rect x="2" y="2" width="76" height="76" rx="10" '
                                             f'fill="#263238" {st("#11181C", 3)}/>'))
    A.put("element/board_closed", floor_tile("#90A4AE", "#546E7A", "#263238",
                                             f'<path d="M16,16 L64,64 M64,16 L16,64" {st("#263238", 5)}/>'))
    A.put("element/board_spawn", A.svg(60, 60, f'<path d="{A.rounded_polygon([(8, 14), (52, 14), (30, 50)], 6)}" '
                                               f'fill="url(#a)" {st("#00695C")}/>' + A.gloss(22, 22, 7, 3, 0.5, 0),
                                       A.linear("a", "#80CBC4", "#26A69A")))
    for i, (light, body, dark) in enumerate([("#B39DDB", "#7E57C2", "#311B92"),
                                              ("#F8BBD0", "#EC407A", "#880E4F")]):
        A.put(f"element/tp_{i}", A.svg(36, 36, f'<circle cx="18" cy="18" r="15" fill="url(#t)" {st(dark, 3)}/>'
                                               f'<circle cx="18" cy="18" r="7" fill="none" {st("#FFFFFF", 2.5)}/>',
                                       A.radial("t", light, body)))
    A.put("element/tp_2", A.svg(40, 40, f'<path d="{A.rounded_polygon([(20, 3), (37, 20), (20, 37), (3, 20)], 5)}" '
                                        f'fill="url(#t)" {st("#BF360C", 3)}/>' + A.gloss(14, 14, 5, 2.5, 0.5, -45),
                                A.linear("t", "#FFAB91", "#FF7043")))
    A.put("element/setup_rule", star_burst(44, ("#FFF59D", "#FFCA28", "#8A5A00")))


# ---- effects: short flashes in the colour of what they come from ------------------------------

def star_burst(w, colours, h=None, points=5):
    h = h or w
    light, body, dark = colours
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 3
    pts = [(cx + (r if i % 2 == 0 else r * 0.45) * math.cos(math.pi / points * i - math.pi / 2),
            cy + (r if i % 2 == 0 else r * 0.45) * math.sin(math.pi / points * i - math.pi / 2))
           for i in range(points * 2)]
    sw = max(2, min(4, r / 8))
    art = (f'<path d="{A.rounded_polygon(pts, r * 0.1)}" fill="url(#e)" {st(dark, sw)}/>'
           + A.gloss(cx - r * 0.25, cy - r * 0.3, r * 0.22, r * 0.12, 0.55, -30))
    return A.svg(w, h, art, A.radial("e", light, body))


def shards(w, colours):
    """Bits of a broken obstacle flying apart."""
    light, body, dark = colours
    s = w / 48
    art = ""
    for (x, y, a) in ((14, 14, 10), (34, 12, -20), (12, 34, 40), (34, 34, 0)):
        pts = [(x - 9, y - 5), (x + 7, y - 8), (x + 9, y + 6), (x - 4, y + 8)]
        art += f'<path d="{A.rounded_polygon(pts, 2)}" fill="url(#e)" {st(dark, 2.5)} ' \
               f'transform="rotate({a} {x} {y})"/>'
    return A.svg(w, w, f'<g transform="scale({s:.4f})">{art}</g>', A.linear("e", light, body))


def ring(w, colours):
    light, body, dark = colours
    r = w / 2 - 6
    art = (f'<circle cx="{w / 2}" cy="{w / 2}" r="{r}" fill="{light}" fill-opacity="0.25" '
           f'stroke="{body}" stroke-width="{w / 16:.1f}" stroke-opacity="0.85"/>'
           + "".join(A.sparkle(w / 2 + r * math.cos(a), w / 2 + r * math.sin(a), w / 14)
                     for a in [math.pi / 3 * i for i in range(6)]))
    return A.svg(w, w, art)


def beam(w, h, colours):
    light, body, dark = colours
    art = (f'<rect x="{w * 0.2}" y="0" width="{w * 0.6}" height="{h}" rx="{w * 0.3}" fill="url(#e)" '
           f'fill-opacity="0.8"/><rect x="{w * 0.4}" y="0" width="{w * 0.2}" height="{h}" rx="{w * 0.1}" '
           f'fill="#FFFFFF" fill-opacity="0.8"/>')
    return A.svg(w, h, art, A.linear("e", light, body, "1", "0").replace(
        f'<stop offset="1" stop-color="{body}"/>',
        f'<stop offset="0.5" stop-color="{body}"/><stop offset="1" stop-color="{light}"/>'))


def drop(w, colours):
    light, body, dark = colours
    k = w / 60
    art = (f'<path d="M30,6 C42,24 50,32 50,40 C50,52 40,56 30,56 C20,56 10,52 10,40 C10,32 18,24 30,6 Z" '
           f'fill="url(#e)" {st(dark, 3)}/>' + A.gloss(22, 34, 4, 8, 0.55, 20))
    return A.svg(w, w, f'<g transform="scale({k:.4f})">{art}</g>', A.radial("e", light, body))


def piece_colours(i):
    body, light, dark = A.PIECES[i]
    return (light, body, dark)


def effects():
    P = piece_colours
    BOX = ("#E6C79C", "#B98A55", "#5D3A1A")
    # The boxes' splinters, then the finishing burst.
    A.put("effect/BoxItem_1", shards(48, BOX))
    A.put("effect/BoxItem_done", star_burst(64, BOX, points=8))
    for word, i in (("Red", 1), ("Yellow", 2), ("Blue", 3), ("Green", 4), ("Purple", 5)):
        A.put(f"effect/BoxItem_{word}", shards(48, P(i)))
        A.put(f"effect/BoxItem_done_{word}", star_burst(64, P(i), points=8))
    for i in range(1, 6):
        A.put(f"effect/LightPiece_{i}", star_burst(72, P(i), points=4))
        A.put(f"effect/Medcine{i}", drop(60, P(i)))
    A.put("effect/Stone", shards(48, STONE))
    A.put("effect/tile", shards(56, BROWN))
    A.put("effect/Chain", shards(48, ("#E0E0E0", "#9E9E9E", "#424242")))
    A.put("effect/UnderBombPiece", shards(48, ICE))
    A.put("effect/YellowFloor", drop(56, ("#F8BBD0", "#F48FB1", "#AD1457")))
    A.put("effect/GrassEff_redFlower", drop(36, P(1)))
    A.put("effect/ToolEff1", ring(240, ("#ECEFF1", "#B0BEC5", "#455A64")))
    A.put("effect/ToolEff3", beam(120, 640, ("#FFCCBC", "#FF7043", "#BF360C")))
    for name, w, colours, points in (
            ("CandyVan", 64, ("#FFE0B2", "#D7A86E", "#5D3A1A"), 6),
            ("ruler", 48, ("#FFF59D", "#FFD54F", "#8A5A00"), 4),
            ("ruler_done", 72, ("#FFE082", "#FFA000", "#8A5A00"), 8),
            ("MentalRuler_3", 48, ("#ECEFF1", "#B0BEC5", "#455A64"), 4),
            ("MentalRuler", 72, ("#B0BEC5", "#546E7A", "#263238"), 8),
            ("KeyFrame", 64, BROWN, 6),
            ("underBombSpark", 64, ("#FFFFFF", "#E1F5FE", "#0277BD"), 8),
            ("HammerEff", 160, ("#FFF59D", "#FFD54F", "#8A5A00"), 8),
            ("ToolEff2", 180, ("#FFFDE7", "#FFF59D", "#9A7400"), 8),
            ("GrassEff_6", 48, ("#C5E1A5", "#7CB342", "#33691E"), 5),
            ("GrassEff_Purple", 48, P(5), 5),
            ("GrassEff0", 64, ("#C8E6C9", "#81C784", "#1B5E20"), 6),
            ("wallLizi", 64, ("#FFF8E1", "#FFE082", "#8A5A00"), 4),
            ("MedcineBox", 120, ("#ECEFF1", "#B0BEC5", "#455A64"), 8),
            ("Cactus1", 120, ("#F8BBD0", "#F06292", "#880E4F"), 8),
            ("LightBoxPiece", 160, ("#FFFDE7", "#FFF176", "#9A7400"), 8)):
        A.put(f"effect/{name}", star_burst(w, colours, points=points))
    A.put("effect/AlienEffect", star_burst(160, ("#F3E5F5", "#CE93D8", "#4A148C"), h=120, points=6))


# ---- rulers: a head and an end cap, a body tiled between them and the mark still to clear ----

RULER = ("#FFF59D", "#FFD54F", "#8A5A00")
STEEL = ("#ECEFF1", "#90A4AE", "#37474F")


def ruler_cap(w, h, colours, end=False, bolt=False):
    """The rounded end of a ruler; the end cap is the head turned round."""
    light, body, dark = colours
    u = h / 110.5
    art = (f'<rect x="{w * 0.06:.1f}" y="{h * 0.1:.1f}" width="{w * 0.88:.1f}" height="{h * 0.8:.1f}" '
           f'rx="{h * 0.3:.1f}" fill="url(#r)" {st(dark, 6 * u)}/>'
           f'<rect x="{w * 0.5:.1f}" y="{h * 0.1:.1f}" width="{w * 0.44:.1f}" height="{h * 0.8:.1f}" '
           f'fill="{body}" {st(dark, 6 * u)}/>'
           f'<circle cx="{w * 0.3:.1f}" cy="{h * 0.5:.1f}" r="{h * 0.13:.1f}" fill="{dark}" fill-opacity="0.6"/>')
    if bolt:
        art += A.sparkle(w * 0.3, h * 0.5, h * 0.16, 0.9)
    art += A.gloss(w * 0.3, h * 0.24, w * 0.14, h * 0.05, 0.5, -5)
    if end:
        art = f'<g transform="translate({w} 0) scale(-1 1)">{art}</g>'
    return A.svg(w, h, art, A.linear("r", light, body))


def ruler_body(w, h, colours):
    light, body, dark = colours
    u = h / 71.5
    ticks = "".join(f'<path d="M{x:.1f},{h * 0.14:.1f} L{x:.1f},{h * (0.42 if k % 2 == 0 else 0.3):.1f}" '
                    f'{st(dark, 3 * u)}/>' for k, x in enumerate([w * (i + 0.5) / 6 for i in range(6)]))
    art = (f'<rect x="0" y="{h * 0.1:.1f}" width="{w}" height="{h * 0.8:.1f}" fill="url(#r)"/>'
           f'<path d="M0,{h * 0.1:.1f} L{w},{h * 0.1:.1f} M0,{h * 0.9:.1f} L{w},{h * 0.9:.1f}" '
           f'stroke="{dark}" stroke-width="{6 * u:.1f}"/>' + ticks)
    return A.svg(w, h, art, A.linear("r", light, body))


def ruler_mark(w, h, colour, dark):
    return A.svg(w, h, f'<rect x="{w * 0.2:.1f}" y="{h * 0.05:.1f}" width="{w * 0.6:.1f}" height="{h * 0.9:.1f}" '
                       f'rx="{w * 0.3:.1f}" fill="{colour}" {st(dark, 2.5)}/>')


def rulers():
    A.put("element/ruler_head", ruler_cap(123.5, 110.5, RULER))
    A.put("element/ruler_end", ruler_cap(123.5, 110.5, RULER, end=True))
    A.put("element/ruler_body", ruler_body(130, 71.5, RULER))
    A.put("element/ruler_mark", ruler_mark(20.8, 58.5, "#E53935", "#8E1B1B"))
    A.put("element/steel_ruler_head", ruler_cap(95, 85, STEEL))
    A.put("element/steel_ruler_head2", ruler_cap(95, 85, STEEL, bolt=True))
    A.put("element/steel_ruler_end", ruler_cap(95, 85, STEEL, end=True))
    A.put("element/steel_ruler_body", ruler_body(100, 55, STEEL))
    A.put("element/steel_ruler_mark", ruler_mark(16, 45, "#1E88E5", "#0D3C78"))


# ---- the macaroon's track and the roof over a cell ------------------------------------------

def track(part):
    """A cell of the macaroon's track: a pink path with a cream groove; the head ends it in a
    ring, the corner rounds it."""
    light, body, dark = ("#FCE4EC", "#F8BBD0", "#AD1457")
    art = f'<rect x="2" y="2" width="76" height="76" rx="{22 if part == "corner" else 8}" fill="url(#t)" {st(dark, 3)}/>'
    if part == "head":
        art += f'<circle cx="40" cy="40" r="18" fill="#FFF8E1" {st(dark, 3)}/>'
    else:
        art += "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#FFFFFF" fill-opacity="0.7"/>'
                       for x, y in ((20, 20), (60, 20), (20, 60), (60, 60), (40, 40)))
    return A.svg(80, 80, art + A.gloss(22, 12, 10, 3, 0.45, -10), A.linear("t", light, body))


def track_arrow():
    return A.svg(24, 24, f'<path d="{A.rounded_polygon([(12, 3), (21, 19), (3, 19)], 3)}" fill="#EC407A" '
                         f'{st("#880E4F", 2)}/>')


def roof_tile():
    light, body, dark = ("#BCAAA4", "#8D6E63", "#4E342E")
    rows = "".join(f'<path d="M4,{y} Q14,{y + 8} 24,{y} Q34,{y + 8} 44,{y} Q54,{y + 8} 64,{y} Q70,{y + 6} 76,{y}" '
                   f'fill="none" {st(dark, 2.5)}/>' for y in (20, 40, 60))
    return A.svg(80, 80, f'<rect x="2" y="2" width="76" height="76" rx="6" fill="url(#r)" {st(dark, 3)}/>'
                 + rows + A.gloss(20, 10, 10, 3, 0.4, -5), A.linear("r", light, body))


def roof_beam(w, h, level):
    light, body, dark = ("#D7A86E", "#A1703F", "#5D3A1A") if level else ("#BCAAA4", "#8D6E63", "#4E342E")
    vertical = h > w
    return A.svg(w, h, f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{min(w, h) / 2 - 1:.1f}" '
                       f'fill="url(#b)" {st(dark, 2)}/>', A.linear("b", light, body, "1" if vertical else "0",
                                                                     "0" if vertical else "1"))


def roofs():
    A.put("element/roof", roof_tile())
    for lv in (0, 1):
        A.put(f"element/roof_left{lv}", roof_beam(12, 80, lv))
        A.put(f"element/roof_right{lv}", roof_beam(12, 80, lv))
    A.put("element/roof_mid0", roof_beam(40, 12, 0))
    A.put("element/roof_shadow1", A.svg(80, 8, '<rect x="0" y="0" width="80" height="8" rx="4" fill="#263238" '
                                               'fill-opacity="0.3"/>'))
    for k in (2, 3):
        A.put(f"element/roof_shadow{k}", A.svg(40, 8, '<rect x="0" y="0" width="40" height="8" rx="4" '
                                                      'fill="#263238" fill-opacity="0.3"/>'))
    for part in ("head", "body", "corner"):
        A.put(f"element/macaroon_track_{part}", track(part))
    A.put("element/macaroon_arrow", track_arrow())


# ---- everything ------------------------------------------------------------------------------

def draw(art):
    global A
    A = art
    put = art.put
    boxes()
    for lv in range(1, 6):
        put(f"element/stone_carving_dog{lv}", stone_dog(lv))
        put(f"element/icetorpedo_{lv}", ice_torpedo(lv))
    for lv in (1, 2, 3):
        put(f"element/Amphora{lv}", vase(lv))
        put(f"element/bear{lv}", bear(lv))
        put(f"element/grass_{lv}", grass(lv))
    put("element/Amphora", vase(3))
    put("element/bear", bear(1))
    put("element/Shell1", shell(1))
    put("element/Shell2", shell(2))
    put("element/Shell", shell(2))
    put("element/Carrot", art.carrot_art(1))
    put("element/Carrot3", carrot3())
    put("element/rock_1", rock(False))
    put("element/rock_2", rock(True))
    put("element/BottleHoneyLevel2", honey_bottle(2))
    put("element/BottleHoneyLevel1", honey_bottle(1))
    put("element/item_chick", chick())
    put("chick/Idle", chick())
    put("element/Dogclaw", paw_egg())
    put("element/Item_coin", coin())
    put("element/monster", monster())
    put("monster/idle", monster())
    put("element/cage_1", cage(1))
    put("element/cage_2", cage(2))
    put("element/cage_hit", cage(2, hit=True))
    put("element/curtain_lock", art.padlock_coloured(*GOLD[1::-1], GOLD[2]))
    put("element/pan", pan())
    put("element/Toaster", toaster(False))
    put("element/Toaster_close", toaster(True))
    put("element/macaroon_0", macaroon(52, pink=False))
    put("element/macaroon_1", macaroon(76))
    for n in range(6):
        put(f"element/JellyDuck{n}", jelly_duck(n))
    put("element/FlowerPot", flower_pot(0))
    put("flowerpot/idle", flower_pot(1))
    put("flowerpot/Grow", flower_pot(2))
    put("element/flowerpot_grass", pot_grass())
    put("element/Lantern", lantern(False))
    put("lantern/idle_blue", lantern(False))
    put("lantern/idle_yellow", lantern(True))
    put("element/OvenElement", oven(False))
    put("oven/close", oven(False))
    put("oven/open", oven(True))
    put("element/PizzaBox", pizza_box(0))
    put("pizzabox/idle", pizza_box(0))
    for s in (2, 3, 4):
        put(f"pizzabox/pizza{s}", pizza_box(s))
    put("element/PropsBag", props_bag(0))
    put("propsbag/idle", props_bag(0))
    put("propsbag/open1", props_bag(1))
    put("propsbag/open2", props_bag(2))
    put("element/RingBox", ring_box(0))
    put("ringbox/idle", ring_box(0))
    put("ringbox/lev1_2", ring_box(1))
    put("ringbox/lev2_2", ring_box(2))
    for lv in (1, 2):
        put(f"element/Lfloor{lv}", wood_floor(lv))
    rulers()
    roofs()
    cells()
    effects()


def carrot3():
    """The carrot's first level: only its leaves show above a full mound of soil."""
    leaves = "".join(f'<path d="M40,52 C{40 + dx},{38} {40 + dx * 1.4:.1f},26 {40 + dx * 0.6:.1f},20 '
                     f'C{40 + dx * 0.2:.1f},30 40,40 40,52 Z" fill="#43A047" {st("#1B5E20", 3)}/>'
                     for dx in (-14, 0, 14))
    soil = (f'<ellipse cx="40" cy="60" rx="34" ry="16" fill="url(#s)" {st("#4E342E", 3.5)}/>'
            f'<path d="M34,50 L46,50 L40,58 Z" fill="#FB8C00" {st("#8C4A00", 2.5)}/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="2" fill="#4E342E"/>' for x, y in ((22, 62), (56, 64), (44, 70))))
    return A.svg(80, 80, leaves + soil + A.gloss(26, 54, 8, 3, 0.35, -10), A.linear("s", "#A1887F", "#6D4C41"))
