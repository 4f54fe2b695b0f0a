#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into <out>/<target>/.

Seeds are the reports devices send (as the device simulator answers), the
layout files shipped with the program, small store files and firmware
images. The inputs that once made a target fail (regressions/<target>/) are
copied too, so every run replays them first.
"""
import os
import shutil
import sys

here = os.path.dirname(os.path.abspath(__file__))
source = os.path.normpath(os.path.join(here, '..', '..'))


def report(cmd, payload=b'', byte2=0, length=None):
    frame = bytearray(64)
    frame[0] = 0x01
    frame[1] = cmd
    frame[2] = byte2
    frame[5] = len(payload) if length is None else length
    frame[6:6 + len(payload)] = payload[:58]
    return bytes(frame)


def write(out, target, name, data):
    folder = os.path.join(out, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data)


def link_reports(out):
    keys = report(0x04, bytes([0x02, 0, 4, 5, 6, 0, 0, 0]))
    release = report(0x04, bytes(8))
    full = report(0x05, bytes([0, 0]) + bytes([0x70]) + bytes(15))
    media = report(0x06, bytes([1, 0, 0]))
    handshake = report(0x01, bytes([1, 2, 3, 4, 5, 6]), 1)
    identity = report(0x0D, b'A,B,KBD100RGB,V1.02')
    serial = report(0x15, b'SN0123456789ABCDEF')
    modes = report(0x0A, bytes(range(1, 21)), 1)
    side_modes = report(0x02, bytes(range(1, 11)), 1)
    light = report(0x07, bytes([1, 3, 4, 0, 255, 0, 0, 0, 0, 0, 1, 0]), 1)
    side_light = report(0x08, bytes([1, 2, 4, 0, 0, 255, 0]), 1)
    custom = report(0x09, bytes([1, 2]), 1)
    onboard_layer = report(0x18, bytes([0, 1]), 0)
    onboard_macro = report(0x19, bytes([0, 1]), 0)
    lcd_config = report(0x21, bytes([1, 160, 0, 96, 0, 1]), 1)
    lcd_info = report(0x26, b'LCD,160,96,V1')
    lcd_reply = report(0x24, bytes([1]), 1)
    mouse = report(0x40, bytes([1, 0, 0, 0, 0, 1]))
    mouse_ack = report(0x47, bytes([1]), 1)
    mouse_modes = report(0x43, bytes(range(1, 16)), 1)
    seeds = {
        'keys': (0, keys + release),
        'keys-onboard': (2, keys + release),
        'fullkeys': (0, full),
        'multimedia': (0, media + release),
        'handshake': (0, handshake),
        'identity': (0, identity + serial),
        'lightlists': (0, modes + side_modes + light + side_light + custom),
        'onboard-acks': (2, onboard_layer + onboard_macro + handshake),
        'lcd': (0, lcd_config + lcd_info + lcd_reply),
        'dongle': (4, handshake + keys),
        'mouse': (1, mouse + mouse_ack + mouse_modes),
        'mouse-onboard': (3, mouse + mouse_ack),
    }
    for name, (settings, data) in seeds.items():
        write(out, 'fuzz_linkreports', name, bytes([settings]) + data)


def identify(out):
    identity = report(0x0D, b'01,02,KBD100RGB,V1.02')
    date = report(0x0D, b'Jan  5 2023,10:11:12', 1)
    keys = report(0x04, bytes(8))
    serial = b'SN0123456789ABCDEF'
    strings = b'Maker'.ljust(16, b'\0') + b'Keyboard'.ljust(16, b'\0')
    write(out, 'fuzz_identify', 'keyboard', bytes([0]) + strings + identity + date)
    write(out, 'fuzz_identify', 'interleaved', bytes([2]) + strings + keys + identity + keys + date)
    write(out, 'fuzz_identify', 'dongle', bytes([1]) + strings + report(0x15, serial))
    write(out, 'fuzz_identify', 'colon', bytes([0]) + strings + report(0x0D, b'a:b,KBD100RGB,V1'))


def store(out):
    profile = (b'<?xml version="1.0" ?>\n<Parameters profileIndex="1">\n'
               b'<config index="1" name="Game &amp; Work" proFileAppName="" proFileAppIco="">\n'
               b'<light0 usingIndex="2" ledOpenOrClose="1" SynchronizeStatus="0">'
               b'<item ledKeyboardOrSide="0" ledType="3" ledBrightness="4" ledSpeed="2" ledDirection="0" '
               b'colorR="255" colorG="0" colorB="0" /></light0>\n'
               b'<item keyCode="4" keyChar="A" operateType="2" repeatNum="1" mode="0" Value="4,7" />\n'
               b'<feature feature1="1" feature2="0" feature3="0" feature4="0" />\n'
               b'<SleepTime lightSleepTime="60" keyboardSleepTime="5" />\n'
               b'<dpi usingIndex="1"><item index="1" selectStatus="1" isXY="0" dpiX="1600" dpiY="1600" '
               b'dpiColorR="1" dpiColorG="2" dpiColorB="3" /></dpi>\n'
               b'<customLight><customLed index="0" name="x" isUsing="1" usingFlagIndex="1">'
               b'<item keyCode="4" /></customLed></customLight>\n'
               b'<bindMacro index="3" name="m"><item mark="a" delay="10" type="key" keyCode="4" /></bindMacro>\n'
               b'</config>\n</Parameters>\n')
    macro = (b'<?xml version="1.0" ?>\n<Parameters profileIndex="1">\n'
             b'<macro index="1" name="Copy">\n'
             b'<item mark="aaaa" delay="0" type="key" keyCode="4" codeName="A" operateExplain="down" />\n'
             b'<item mark="aaaa" delay="20" type="key" keyCode="4" codeName="A" operateExplain="up" />\n'
             b'</macro>\n</Parameters>\n')
    layers = (b'<Parameters><config index="1" name="a"/><config index="2" name="b">'
              b'<item keyCode="5" operateType="0" Value="6"/></config><config index="3" name="c"/>'
              b'<config index="4" name="d"/></Parameters>')
    write(out, 'fuzz_storeimport', 'profile', profile)
    write(out, 'fuzz_storeimport', 'macro', macro)
    write(out, 'fuzz_storeimport', 'layers', layers)
    # The store's files and markup that the depth check must read as the parser does.
    for name, text in (('profile', profile), ('macro', macro), ('layers', layers)):
        write(out, 'fuzz_xmldepth', name, text)
    write(out, 'fuzz_xmldepth', 'markup',
          b'\xef\xbb\xbf<?xml version="1.0" encoding="UTF-8"?><!DOCTYPE r><r><!-- <x> --><![CDATA[<y>]]>'
          b'<?pi </r>?><a v="x>y/z" w=\'</a>\' u=1><b/>\xc3\xa4 &lt;</a></r>')


def layouts(out):
    config = os.path.join(source, 'images', 'configDir')
    for name in sorted(os.listdir(config)):
        path = os.path.join(config, name)
        if name.startswith('KeyInfo_') and name.endswith('.config'):
            selector = 0
        elif name.startswith('mouseInfo_'):
            with open(path, 'rb') as f:
                text = f.read()
            write(out, 'fuzz_layouts', name + '.lights', bytes([2]) + text)
            selector = 1
        else:
            continue
        with open(path, 'rb') as f:
            write(out, 'fuzz_layouts', name, bytes([selector]) + f.read())
    onboard = os.path.join(config, 'onboardDeviceConfig')
    for name in sorted(os.listdir(onboard)):
        if name.startswith('KeyInfo_') and name.endswith('.config'):
            with open(os.path.join(onboard, name), 'rb') as f:
                write(out, 'fuzz_layouts', 'onboard-' + name, bytes([3]) + f.read())


def hex_record(address, kind, data):
    body = bytes([len(data), address >> 8, address & 0xFF, kind]) + data
    checksum = (-sum(body)) & 0xFF
    return b':' + (body + bytes([checksum])).hex().upper().encode() + b'\r\n'


def intel_hex(out):
    image = hex_record(0, 0, bytes(range(16))) + hex_record(0x10, 0, b'\xAA\x55')
    end = hex_record(0, 1, b'')
    write(out, 'fuzz_intelhex', 'data', bytes([4]) + image + end)
    write(out, 'fuzz_intelhex', 'segments',
          bytes([255]) + hex_record(0, 2, b'\x10\x00') + hex_record(0, 0, b'\x01\x02')
          + hex_record(0, 4, b'\x00\x00') + hex_record(0, 3, b'\x00\x00\x00\x00')
          + hex_record(0, 5, b'\x00\x00\x00\x00') + end)
    write(out, 'fuzz_intelhex', 'lower', bytes([1]) + image.lower() + end)


def png(width, height):
    import struct
    import zlib

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    rows = b''.join(b'\x00' + b'\xff\x00\x00' * width for _ in range(height))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))


def gif(frames):
    head = b'GIF89a' + bytes([2, 0, 2, 0, 0x80, 0, 0]) + bytes([0, 0, 0, 255, 255, 255])
    loop = b'\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00'
    frame = (b'\x21\xf9\x04\x00\x0a\x00\x00\x00' + b'\x2c\x00\x00\x00\x00\x02\x00\x02\x00\x00'
             + b'\x02\x02\x44\x01\x00')
    return head + loop + frame * frames + b'\x3b'


def lcd_images(out):
    write(out, 'fuzz_lcdimage', 'picture.png', bytes([0]) + png(4, 3))
    write(out, 'fuzz_lcdimage', 'animation.gif', bytes([1]) + gif(3))
    write(out, 'fuzz_lcdimage', 'gif-as-picture', bytes([0]) + gif(1))
    write(out, 'fuzz_lcdimage', 'png-as-gif', bytes([1]) + png(1, 1))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(source, 'build', 'fuzz', 'corpus')
    link_reports(out)
    identify(out)
    store(out)
    layouts(out)
    intel_hex(out)
    lcd_images(out)
    regressions = os.path.join(here, 'regressions')
    if os.path.isdir(regressions):
        for target in os.listdir(regressions):
            for name in os.listdir(os.path.join(regressions, target)):
                os.makedirs(os.path.join(out, target), exist_ok=True)
                shutil.copy(os.path.join(regressions, target, name), os.path.join(out, target, name))


if __name__ == '__main__':
    main()
