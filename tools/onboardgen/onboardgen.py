#!/usr/bin/env python3
"""Writes the on-board resources of the keyboard models.

For every keyboard of the device list (hidList.xml) whose key-layout file
KeyInfo_<model>.config sets supportOnboard to 1, it writes into
<configDir>/onboardDeviceConfig/:

  KeyInfo_<model>.config     the keys of the small on-board keyboard view:
                             rows 01 to 06 of the key layout, 22 items each
                             (gaps included), fitted into the view's size
  <model>_DefQWERTY.xml      layer preset: every key gives its own usage
  <model>_DefMac.xml         layer preset: the modifier row as on a Mac
  <model>_DefDvorak.xml      layer preset: letters and punctuation as Dvorak
  <model>_DefFN_MacOS.xml    FN layer for macOS (only the models of FN_MACOS)

and the resource file onboard.qrc beside configDir that lists them. The keys
come from the key-layout files that tools/keylayoutgen writes, so run that
first when a model is added. Run from the repository root:

    python3 tools/onboardgen/onboardgen.py images/configDir
"""
import json
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'keylayoutgen'))
from keylayoutgen import CANVAS_W, CANVAS_H  # noqa: E402  (the drawings' canvas)

COLUMNS = 22
ROWS = 6
GAP_ITEM = {'PosX': -1, 'PosY': -1, 'Width': 0, 'Height': 0, 'Dec': 0, 'qtDec': -1, 'Character': '-'}
FN_KEY = -10

# Size of the on-board view by model; every other model gets DEFAULT_VIEW.
# Must agree with DOnboardPage::viewSizeFor (a test checks that the keys fit).
DEFAULT_VIEW = (700, 210)
VIEW_SIZES = {}
for _size, _models in [
    ((571, 210), 'KBD103RGB KBD057RGB KBD009RGB KBD051RGB KBD109RGB KBD075RGB KBD017RGB KBD019RGB KBD020RGB '
                 'KBD119RGB KBD074RGB KBD127RGB KBD001RGB KBD123RGB KBD108RGB KBD142RGB KBD061RGB KBD062UKRGB '
                 'KBD060JPRGB'),
    ((549, 210), 'KBD078RGB'),
    ((594, 210), 'KBD100RGB KBD125RGB KBD138RGB KBD099RGB KBD118RGB KBD026RGB'),
    ((521, 210), 'KBD111RGB KBD157BTRGB KBD141RGB KBD077RGB KBD076RGB KBD155BTRGB KBD027RGB KBD107BTRGB '
                 'KBD106BTRGB KBD002BTRGB KBD081BTRGB KBD082BTRGB KBD156BTRGB'),
    ((678, 230), 'KBD133RGB'),
    ((587, 210), 'KBD132RGB KBD144RGB KBD115RGB KBD071RGB KBD110 KBD139RGB KBD112 KBD113RGB KBD124RGB '
                 'KBD145RGB KBD140RGB KBD148RGB'),
    ((580, 210), 'KBD073UKRGB KBD072JPRGB KBD150RGB KBD149RGB KBD151RGB KBD152RGB'),
    ((245, 210), 'KBD011RGB'),
    ((145, 210), 'KBD083RGB'),
]:
    for _m in _models.split():
        VIEW_SIZES[_m] = _size

# Models that also get the FN layer for macOS.
FN_MACOS = {'KBD002BTRGB', 'KBD069BTRGB', 'KBD079BTRGB', 'KBD081BTRGB', 'KBD082BTRGB', 'KBD099RGB',
            'KBD104BTRGB', 'KBD106BTRGB', 'KBD107BTRGB', 'KBD155BTRGB', 'KBD156BTRGB', 'KBD157BTRGB'}

# Mac: left Win and left Alt swapped, right Alt gives right GUI, Menu gives right Alt.
MAC = {227: 226, 226: 227, 230: 231, 101: 230}

# Dvorak: the usage each QWERTY key position sends.
_A = {c: 4 + i for i, c in enumerate('ABCDEFGHIJKLMNOPQRSTUVWXYZ')}
_P = {'-': 45, '=': 46, '[': 47, ']': 48, ';': 51, "'": 52, ',': 54, '.': 55, '/': 56}
DVORAK = {_P['-']: _P['['], _P['=']: _P[']'],
          _A['Q']: _P["'"], _A['W']: _P[','], _A['E']: _P['.'], _A['R']: _A['P'], _A['T']: _A['Y'],
          _A['Y']: _A['F'], _A['U']: _A['G'], _A['I']: _A['C'], _A['O']: _A['R'], _A['P']: _A['L'],
          _P['[']: _P['/'], _P[']']: _P['='],
          _A['S']: _A['O'], _A['D']: _A['E'], _A['F']: _A['U'], _A['G']: _A['I'], _A['H']: _A['D'],
          _A['J']: _A['H'], _A['K']: _A['T'], _A['L']: _A['N'], _P[';']: _A['S'], _P["'"]: _P['-'],
          _A['Z']: _P[';'], _A['X']: _A['Q'], _A['C']: _A['J'], _A['V']: _A['K'], _A['B']: _A['X'],
          _A['N']: _A['B'], _P[',']: _A['W'], _P['.']: _A['V'], _P['/']: _A['Z']}

# FN layer for macOS: (operateType, mode, Value) by key usage; the other keys
# give their own usage. Multimedia indices, combinations as "modifier mask,key"
# and the keyboard's own light and keyboard functions.
FN_MACOS_KEYS = {
    41: (19, 3, '3000'),        # Esc held 3 s: reset the functions
    58: (3, 1, '14'),           # F1 screen brightness down
    59: (3, 1, '13'),           # F2 screen brightness up
    60: (2, 1, '1,82'),         # F3 Control + Up: Mission Control
    61: (2, 1, '8,44'),         # F4 Command + Space: Spotlight
    62: (21, 1, '1'),           # F5 back light darker
    63: (21, 1, '0'),           # F6 back light brighter
    64: (3, 1, '5'),            # F7 previous track
    65: (3, 1, '3'),            # F8 play / pause
    66: (3, 1, '4'),            # F9 next track
    67: (3, 1, '2'),            # F10 mute
    68: (3, 1, '1'),            # F11 volume down
    69: (3, 1, '0'),            # F12 volume up
    30: (19, 11, '0,0'),        # 1 Bluetooth pattern 1
    31: (19, 11, '0,1'),        # 2 Bluetooth pattern 2
    32: (19, 11, '0,2'),        # 3 Bluetooth pattern 3
    33: (19, 11, '1,0'),        # 4 2.4G
    34: (19, 11, '2,0'),        # 5 USB
    227: (19, 2, '0'),          # left Win: Win lock on / off
    44: (19, 10, '0'),          # Space: power query
    49: (20, 1, '0'),           # backslash: back-light mode
    82: (21, 1, '0'),           # Up: back light brighter
    81: (21, 1, '1'),           # Down: back light darker
    80: (22, 1, '1'),           # Left: slower
    79: (22, 1, '0'),           # Right: faster
    40: (23, 1, '0'),           # Enter: direction
    42: (24, 1, '0'),           # Backspace: colour
    74: (30, 1, '0'),           # Home: side-light mode
    75: (31, 1, '0'),           # PgUp: side light brighter
    78: (31, 1, '1'),           # PgDn: side light darker
    77: (33, 1, '0'),           # End: side-light colour
    76: (32, 1, '0'),           # Delete: side light faster
}


def read_json(path):
    return json.loads(path.read_text(encoding='utf-8'))


def layout_rows(layout):
    """Rows 01 to 06, each padded with gap items to 22 entries."""
    rows = []
    for r in range(1, ROWS + 1):
        items = [dict(i) for i in layout.get('EveryKeyInfo_Row0%d' % r, []) if isinstance(i, dict)]
        if len(items) > COLUMNS:
            raise SystemExit('row %d has %d items, more than %d' % (r, len(items), COLUMNS))
        items += [dict(GAP_ITEM) for _ in range(COLUMNS - len(items))]
        rows.append(items)
    return rows


def is_key(item):
    return item.get('Width', 0) > 0 and item.get('Height', 0) > 0 and item.get('Dec', 0) != 0


def fit_rows(rows, picture, view):
    """Key items moved from picture pixels into the on-board view's pixels."""
    pw, ph = picture
    keys = [k for r in rows for k in r if is_key(k)]
    # Back to the square units of the drawing canvas, then one scale for both axes.
    sx, sy = CANVAS_W / pw, CANVAS_H / ph
    boxes = [(k['PosX'] * sx, k['PosY'] * sy, (k['PosX'] + k['Width']) * sx, (k['PosY'] + k['Height']) * sy)
             for k in keys]
    x0, y0 = min(b[0] for b in boxes), min(b[1] for b in boxes)
    x1, y1 = max(b[2] for b in boxes), max(b[3] for b in boxes)
    margin = 8
    scale = min((view[0] - 2 * margin) / (x1 - x0), (view[1] - 2 * margin) / (y1 - y0))
    left = (view[0] - (x1 - x0) * scale) / 2
    top = (view[1] - (y1 - y0) * scale) / 2
    out = []
    for r in rows:
        items = []
        for k in r:
            if not is_key(k):
                items.append(dict(GAP_ITEM))
                continue
            bx0 = left + (k['PosX'] * sx - x0) * scale
            by0 = top + (k['PosY'] * sy - y0) * scale
            bx1 = left + ((k['PosX'] + k['Width']) * sx - x0) * scale
            by1 = top + ((k['PosY'] + k['Height']) * sy - y0) * scale
            items.append({'PosX': round(bx0), 'PosY': round(by0), 'Width': round(bx1) - round(bx0),
                          'Height': round(by1) - round(by0), 'Dec': k['Dec'], 'qtDec': k.get('qtDec', -1),
                          'Character': k.get('Character', '')})
        out.append(items)
    return out


def write_view_layout(out_dir, model, layout, rows):
    doc = {'Keyboard': dict(layout.get('Keyboard', {}))}
    for i, r in enumerate(rows):
        doc['EveryKeyInfo_Row0%d' % (i + 1)] = r
    path = out_dir / ('KeyInfo_%s.config' % model)
    path.write_text(json.dumps(doc, indent=1, ensure_ascii=True) + '\n', encoding='ascii')
    return path


def xml_attr(text):
    return (str(text).replace('&', '&amp;').replace('"', '&quot;').replace('<', '&lt;')
            .replace('>', '&gt;'))


def item_line(code, char, operate, value, mode=1):
    return ('            <item keyCode="%s" keyChar="%s" operateType="%s" repeatNum="1" mode="%s" Value="%s" />'
            % (code, xml_attr(char), operate, mode, xml_attr(value)))


def preset_items(rows, function):
    """132 item lines with row comments; function(dec) gives (operateType, mode, Value)."""
    lines = []
    for r, items in enumerate(rows):
        lines.append('            <!-- row %d -->' % (r + 1))
        for k in items:
            dec = k['Dec']
            if not is_key(k):
                lines.append(item_line(-1, '-', -1, 0))
            elif dec == FN_KEY:
                lines.append(item_line(FN_KEY, 'Fn', 0, FN_KEY))
            else:
                operate, mode, value = function(dec)
                lines.append(item_line(dec, k.get('Character', ''), operate, value, mode))
    return lines


def write_preset(out_dir, model, suffix, index, name, rows, function):
    lines = ['<?xml version="1.0" encoding="UTF-8" ?>',
             '<Parameters profileIndex="1">',
             '    <config index="%d" name="%s" proFileAppName="" proFileAppIco="">' % (index, name),
             '        <light0 usingIndex="20" ledOpenOrClose="0" SynchronizeStatus="1" />',
             '        <light1 usingIndex="20" />',
             '        <light2 usingIndex="20" />',
             '        <customColor />', '        <customLight />', '        <ribbon />', '        <onboardBinding />',
             '        <macro>']
    lines += preset_items(rows, function)
    lines += ['        </macro>',
              '        <dpi />',
              '        <function>',
              '            <Setting feature1="0" feature2="0" feature3="0" feature4="1" />',
              '        </function>',
              '        <bindMacro />',
              '    </config>',
              '</Parameters>', '']
    path = out_dir / ('%s%s' % (model, suffix))
    path.write_text('\n'.join(lines), encoding='utf-8')
    return path


def itself(dec):
    return 0, 1, str(dec)


def through(table):
    return lambda dec: (0, 1, str(table.get(dec, dec)))


def fn_macos(dec):
    return FN_MACOS_KEYS.get(dec, itself(dec))


def onboard_models(config_dir):
    """(model, picture size, layout) of the keyboards with on-board memory."""
    out = []
    for item in ET.parse(config_dir / 'hidList.xml').getroot():
        if item.get('hidType') != 'keyboard':
            continue
        model = item.get('hidName')
        path = config_dir / ('KeyInfo_%s.config' % model)
        if not path.is_file():
            continue
        layout = read_json(path)
        if layout.get('Keyboard', {}).get('supportOnboard') != 1:
            continue
        out.append((model, (int(item.get('SizeWidth')), int(item.get('SizeHeight'))), layout))
    return out


def main():
    config_dir = Path(sys.argv[1] if len(sys.argv) > 1 else 'images/configDir')
    out_dir = config_dir / 'onboardDeviceConfig'
    out_dir.mkdir(exist_ok=True)
    for old in list(out_dir.glob('KeyInfo_*.config')) + list(out_dir.glob('*_Def*.xml')):
        old.unlink()
    written = []
    for model, picture, layout in onboard_models(config_dir):
        rows = layout_rows(layout)
        view_rows = fit_rows(rows, picture, VIEW_SIZES.get(model, DEFAULT_VIEW))
        written.append(write_view_layout(out_dir, model, layout, view_rows))
        written.append(write_preset(out_dir, model, '_DefQWERTY.xml', 1, 'Profile_QWERTY', rows, itself))
        written.append(write_preset(out_dir, model, '_DefMac.xml', 2, 'Profile_Mac', rows, through(MAC)))
        written.append(write_preset(out_dir, model, '_DefDvorak.xml', 3, 'Profile_Dvorak', rows, through(DVORAK)))
        if model in FN_MACOS:
            written.append(write_preset(out_dir, model, '_DefFN_MacOS.xml', 1, 'Profile_DefFN_MacOS', rows,
                                        fn_macos))
        print('%s: on-board layout and presets' % model)
    qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '  <qresource prefix="/images">']
    for path in sorted(written):
        rel = path.relative_to(config_dir.parent).as_posix()
        qrc.append('    <file alias="%s">%s</file>' % (rel, rel))
    qrc += ['  </qresource>', '</RCC>', '']
    (config_dir.parent / 'onboard.qrc').write_text('\n'.join(qrc), encoding='utf-8')


if __name__ == '__main__':
    main()
