#!/usr/bin/env python3
"""Writes the key-layout files KeyInfo_<model>.config of the keyboard models.

Key positions follow the keyboard drawings of tools/picgen (same key units,
case rim and fitting into an 816 x 258 canvas), scaled to the size the device
list gives each model.

The place of a key in its row is its cell in the keyboard's 6 x 22 key grid,
through which the key lights are addressed (and the on-board layers sent), so
it must be the cell the keyboard itself gives the key. The letter block and
the arrows are where the built-in custom-light schemes put them
(customLightDefaultConfig*.xml): Q at column 1, A and Z at 2, the backslash at
14, the arrows by model. Every other key takes the column under its left edge
(one key unit is one column, halves rounded down), so that a key stands in
the column of the key above it; the keys right of the main block (the
navigation column and the arrows) are moved by the form's CLUSTER_SHIFT where
the schemes put the arrows further right. Gaps fill the cells without a key.
Run from the repository root:

    python3 tools/keylayoutgen/keylayoutgen.py images/configDir
"""
import json
import math
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

CANVAS_W, CANVAS_H = 816, 258
COLUMNS = 22

# Keys whose grid column is not the one under their left edge: the backslash
# stands at column 14 on every model, leaving 13 of its row a gap.
COLUMN_OF = {'\\': 14}

# Keys right of the main block; CLUSTER_SHIFT moves them as a group.
RIGHT_CLUSTER = {'Ins', 'Home', 'PgUp', 'Del', 'End', 'PgDn', 'Up', 'Left', 'Down', 'Right'}

# Columns the right-hand keys are moved by, per form: the 82-key boards have
# their arrows one column further right than the 84- and 68-key boards
# (Up at column 15, not 14).
CLUSTER_SHIFT = {'compact75': 1}

# HID usage, virtual-key code and label of every key by a short name.
KEYS = {
    'Esc': (41, 27, 'Esc'), 'PrtSc': (70, 44, 'PrtSc'), 'ScrLk': (71, 145, 'ScrLk'), 'Pause': (72, 19, 'Pause'),
    '`': (53, 192, '`~'), '-': (45, 189, '-_'), '=': (46, 187, '=+'), 'Backspace': (42, 8, 'Backspace'),
    'Tab': (43, 9, 'Tab'), '[': (47, 219, '[{'), ']': (48, 221, ']}'), '\\': (49, 220, '"|'),
    'Caps': (57, 20, 'Caps Lock'), ';': (51, 186, ';:'), "'": (52, 222, '\'"'), 'Enter': (40, 999, 'Enter'),
    'LShift': (225, 160, 'Left Shift'), ',': (54, 188, ',<'), '.': (55, 190, '.>'), '/': (56, 191, '/?'),
    'RShift': (229, 161, 'Right Shift'), 'LCtrl': (224, 162, 'Left Ctrl'), 'LWin': (227, 91, 'Left Win'),
    'LAlt': (226, 164, 'Left Alt'), 'Space': (44, 32, 'Space'), 'RAlt': (230, 165, 'Right Alt'),
    'Fn': (-10, -1, 'Fn'), 'Menu': (101, 93, 'Menu'), 'RCtrl': (228, 163, 'Right Ctrl'),
    'Ins': (73, 45, 'Insert'), 'Home': (74, 36, 'Home'), 'PgUp': (75, 33, 'PgUp'), 'Del': (76, 46, 'Delete'),
    'End': (77, 35, 'End'), 'PgDn': (78, 34, 'PgDn'), 'Right': (79, 39, 'Right'), 'Left': (80, 37, 'Left'),
    'Down': (81, 40, 'Down'), 'Up': (82, 38, 'Up'), 'NumLock': (83, 144, 'Num Lock'), 'KP/': (84, 111, '/'),
    'KP*': (85, 106, '*'), 'KP-': (86, 109, '-'), 'KP+': (87, 107, '+'), 'KPEnter': (88, 998, 'Enter'),
    'KP.': (99, 110, '.'), 'KP0': (98, 96, '0'),
}
for i in range(12):
    KEYS['F%d' % (i + 1)] = (58 + i, 112 + i, 'F%d' % (i + 1))
for i, c in enumerate('ABCDEFGHIJKLMNOPQRSTUVWXYZ'):
    KEYS[c] = (4 + i, ord(c), c)
for i, (c, s) in enumerate(zip('1234567890', '!@#$%^&*()')):
    KEYS[c] = (30 + i, ord(c), c + s)
for i in range(9):
    KEYS['KP%d' % (i + 1)] = (89 + i, 97 + i, str(i + 1))

# Keys of the international row that no reader takes.
INTERNATIONAL = [(100, 226, '\\|'), (135, -1, '\\-'), (136, -1, 'Kana'), (137, -1, 'Yen'), (138, -1, 'Henkan'),
                 (139, -1, 'Muhenkan'), (144, -1, 'Lang1'), (145, -1, 'Lang2'), (50, -1, '#~')]


def main_block(top, right_column, alt_names):
    """Rows 2 to 6 of the main block as lists of (x, y, w, h, name)."""
    rows = []

    def row(y, widths, names):
        x, keys = 0.0, []
        for w, n in zip(widths, names):
            keys.append((x, y, w, 1, n))
            x += w
        return keys
    r2 = row(top, [1] * 13 + [2], ['`', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '-', '=', 'Backspace'])
    r3 = row(top + 1, [1.5] + [1] * 12 + [1.5], ['Tab'] + list('QWERTYUIOP') + ['[', ']', '\\'])
    r4 = row(top + 2, [1.75] + [1] * 11 + [2.25], ['Caps'] + list('ASDFGHJKL') + [';', "'", 'Enter'])
    if right_column:
        r5 = row(top + 3, [2.25] + [1] * 10 + [1.75], ['LShift'] + list('ZXCVBNM') + [',', '.', '/', 'RShift'])
        r5.append((14, top + 3, 1, 1, 'Up'))
        r6 = row(top + 4, [1.25, 1.25, 1.25, 6.25, 1, 1, 1], ['LCtrl', 'LWin', 'LAlt', 'Space', 'RAlt', 'Fn', 'RCtrl'])
        r6 += [(13, top + 4, 1, 1, 'Left'), (14, top + 4, 1, 1, 'Down'), (15, top + 4, 1, 1, 'Right')]
        for i, (r, n) in enumerate(zip([r2, r3, r4, r5], alt_names)):
            r.append((15, top + i, 1, 1, n))
    else:
        r5 = row(top + 3, [2.25] + [1] * 10 + [2.75], ['LShift'] + list('ZXCVBNM') + [',', '.', '/', 'RShift'])
        r6 = row(top + 4, [1.25] * 3 + [6.25] + [1.25] * 4,
                 ['LCtrl', 'LWin', 'LAlt', 'Space', 'RAlt', 'Fn', 'Menu', 'RCtrl'])
    return [r2, r3, r4, r5, r6]


def function_row(gap):
    keys = [(0, 0, 1, 1, 'Esc')]
    x = 1 + gap
    n = 1
    for _ in range(3):
        for i in range(4):
            keys.append((x + i, 0, 1, 1, 'F%d' % n))
            n += 1
        x += 4 + gap
    return keys


def layout(form):
    """Six grid rows of keys and the drawing's size in key units."""
    if form == 'compact75':
        r1 = function_row(0.25) + [(15, 0, 1, 1, 'Del')]
        return [r1] + main_block(1.25, True, ['Home', 'PgUp', 'PgDn', 'End']), 16, 6.25
    if form == 'compact75wide':
        # The 84-key arrangement: the function row without gaps, so that
        # Print Screen and Insert stand between F12 and Delete.
        r1 = function_row(0) + [(13, 0, 1, 1, 'PrtSc'), (14, 0, 1, 1, 'Ins'), (15, 0, 1, 1, 'Del')]
        return [r1] + main_block(1.25, True, ['Home', 'PgUp', 'PgDn', 'End']), 16, 6.25
    if form == 'compact65':
        rows = main_block(0, True, ['Del', 'PgUp', 'PgDn', 'End'])
        # Without a function row, Escape takes the place of the grave key.
        rows[0][0] = rows[0][0][:4] + ('Esc',)
        return [[]] + rows, 16, 5
    if form == 'full':
        rows = [function_row(0.5)] + main_block(1.25, False, [])
        nx, px = 15.25, 18.5
        rows[0] += [(nx + i, 0, 1, 1, n) for i, n in enumerate(['PrtSc', 'ScrLk', 'Pause'])]
        rows[1] += [(nx + i, 1.25, 1, 1, n) for i, n in enumerate(['Ins', 'Home', 'PgUp'])]
        rows[1] += [(px + i, 1.25, 1, 1, n) for i, n in enumerate(['NumLock', 'KP/', 'KP*', 'KP-'])]
        rows[2] += [(nx + i, 2.25, 1, 1, n) for i, n in enumerate(['Del', 'End', 'PgDn'])]
        rows[2] += [(px + i, 2.25, 1, 1, n) for i, n in enumerate(['KP7', 'KP8', 'KP9'])]
        rows[2].append((px + 3, 2.25, 1, 2, 'KP+'))
        rows[3] += [(px + i, 3.25, 1, 1, n) for i, n in enumerate(['KP4', 'KP5', 'KP6'])]
        rows[4].append((nx + 1, 4.25, 1, 1, 'Up'))
        rows[4] += [(px + i, 4.25, 1, 1, n) for i, n in enumerate(['KP1', 'KP2', 'KP3'])]
        rows[4].append((px + 3, 4.25, 1, 2, 'KPEnter'))
        rows[5] += [(nx + i, 5.25, 1, 1, n) for i, n in enumerate(['Left', 'Down', 'Right'])]
        rows[5] += [(px, 5.25, 2, 1, 'KP0'), (px + 2, 5.25, 1, 1, 'KP.')]
        return rows, 22.5, 6.25
    raise ValueError(form)


def place(form, canvas_w, size_w, size_h):
    """Key items in picture pixels of the model's displayed picture size."""
    rows, uw, uh = layout(form)
    border = 0.45
    total_w, total_h = uw + 2 * border, uh + 2 * border
    unit = min((canvas_w - 8) / total_w, (CANVAS_H - 8) / total_h)
    left = (canvas_w - total_w * unit) / 2 + border * unit
    top = (CANVAS_H - total_h * unit) / 2 + border * unit
    gap = unit * 0.08
    sx, sy = size_w / CANVAS_W, size_h / CANVAS_H
    out = []
    for r in rows:
        items = [{'PosX': -1, 'PosY': -1, 'Width': 0, 'Height': 0, 'Dec': 0, 'qtDec': -1, 'Character': '-'}
                 for _ in range(COLUMNS)]
        taken = {}
        for x, y, w, h, name in r:
            dec, vk, label = KEYS[name]
            column = grid_column(form, name, x)
            assert 0 <= column < COLUMNS, (form, name, column)
            assert column not in taken, (form, name, taken.get(column))
            taken[column] = name
            px0, py0 = (left + x * unit + gap) * sx, (top + y * unit + gap) * sy
            px1, py1 = (left + (x + w) * unit - gap) * sx, (top + (y + h) * unit - gap) * sy
            items[column] = {'PosX': round(px0), 'PosY': round(py0), 'Width': round(px1) - round(px0),
                             'Height': round(py1) - round(py0), 'Dec': dec, 'qtDec': vk, 'Character': label}
        out.append(items)
    return out


def grid_column(form, name, x):
    """The key's column in the key grid; x is its left edge in key units."""
    if name in COLUMN_OF:
        return COLUMN_OF[name]
    column = math.ceil(x - 0.5)
    if name in RIGHT_CLUSTER:
        column += CLUSTER_SHIFT.get(form, 0)
    return column


MODELS = {
    # model: (form, share of the canvas width the keyboard takes, device kind, on-board memory)
    'KBD101RGB': ('compact75wide', 1.0, 1, False),
    'KBD100RGB': ('compact65', 1.0, 1, True),
    'KBD155BTRGB': ('compact75', 1.0, 3, True),
    'KBD157BTRGB': ('compact75wide', 1.0, 3, True),
    'KBD156BTRGB': ('compact75', 1.0, 3, True),
    'KBD104BTRGB': ('compact75', 1.0, 3, True),
    'KBD082BTRGB': ('compact75', 1.0, 3, True),
    # The receiver's own layout: the receiver keeps no key layers.
    'Dongle': ('full', 0.84, 3, False),
}


def write(out_dir, model, size_w, size_h):
    form, share, kind, onboard = MODELS[model]
    rows = place(form, int(CANVAS_W * share), size_w, size_h)
    count = sum(1 for r in rows for k in r if k['Width'] > 0)
    doc = {'Keyboard': {'KeyboardIntroduction': '%dKey' % count, 'sideLightHave': 0,
                        'supportOnboard': 1 if onboard else 0,
                        'specialEnterKey': 0, 'showOnboardSelect': 0, 'specialEnterKeyShape': 0,
                        'sideLightNum': 0, 'hidDeviceType': kind, 'flag': 'true'}}
    for i, r in enumerate(rows):
        doc['EveryKeyInfo_Row0%d' % (i + 1)] = r
    doc['EveryKeyInfo_Row07'] = [{'PosX': -1, 'PosY': -1, 'Width': 0, 'Height': 0, 'Dec': d, 'qtDec': v,
                                  'Character': c} for d, v, c in INTERNATIONAL]
    path = Path(out_dir) / ('KeyInfo_%s.config' % model)
    path.write_text(json.dumps(doc, indent=1, ensure_ascii=True) + '\n', encoding='ascii')
    return path, count


def main():
    out_dir = Path(sys.argv[1] if len(sys.argv) > 1 else 'images/configDir')
    tree = ET.parse(out_dir / 'hidList.xml')
    for item in tree.getroot():
        if item.get('hidType') != 'keyboard':
            continue
        model = item.get('hidName')
        path, count = write(out_dir, model, int(item.get('SizeWidth')), int(item.get('SizeHeight')))
        print('%s: %d keys' % (path, count))


if __name__ == '__main__':
    main()
