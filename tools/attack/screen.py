"""Reads the screen of an Xvfb started with -fbdir, for the window attack.

  screen.py FILE png OUT.png        saves the screen as a PNG
  screen.py FILE color X Y          prints the pixel at X, Y (from the top left) as R G B
  screen.py FILE differ A.png B.png prints the share of pixels, from 0 to 1, that differ between
                                    two PNGs that this script saved (every other pixel of every
                                    other row is looked at)
  screen.py FILE blank              prints 1 if the screen is one colour, else 0
"""
import struct
import sys
import zlib


def read_screen(path):
    data = open(path, 'rb').read()
    header = struct.unpack('>25I', data[:100])
    width, height, line = header[4], header[5], header[12]
    start = header[0] + header[19] * 12
    rows = []
    for y in range(height):
        row = data[start + y * line:start + y * line + width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
        rows.append(bytes(rgb))
    return width, height, rows


def save_png(width, height, rows, out):
    def chunk(kind, body):
        return (struct.pack('>I', len(body)) + kind + body +
                struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff))
    raw = b''.join(b'\0' + row for row in rows)
    with open(out, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' +
                chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
                chunk(b'IDAT', zlib.compress(raw, 6)) + chunk(b'IEND', b''))


def load_png(path):
    """Only the PNGs that save_png writes: 8-bit RGB, one IDAT, no filters."""
    data = open(path, 'rb').read()
    width, height = struct.unpack('>II', data[16:24])
    at, idat = 8, b''
    while at < len(data):
        size, kind = struct.unpack('>I4s', data[at:at + 8])
        if kind == b'IDAT':
            idat += data[at + 8:at + 8 + size]
        at += 12 + size
    raw = zlib.decompress(idat)
    line = width * 3 + 1
    return width, height, [raw[y * line + 1:(y + 1) * line] for y in range(height)]


def main():
    path, command = sys.argv[1], sys.argv[2]
    if command == 'png':
        save_png(*read_screen(path), sys.argv[3])
    elif command == 'color':
        _, _, rows = read_screen(path)
        x, y = int(sys.argv[3]), int(sys.argv[4])
        print(*rows[y][x * 3:x * 3 + 3])
    elif command == 'differ':
        wa, ha, a = load_png(sys.argv[3])
        wb, hb, b = load_png(sys.argv[4])
        if (wa, ha) != (wb, hb):
            print(1.0)
            return
        differing = looked = 0
        for row_a, row_b in zip(a[::2], b[::2]):
            looked += (wa + 1) // 2
            if row_a == row_b:
                continue
            for x in range(0, wa * 3, 6):
                if max(abs(row_a[x + i] - row_b[x + i]) for i in range(3)) > 8:
                    differing += 1
        print(f'{differing / looked:.4f}')
    elif command == 'blank':
        _, _, rows = read_screen(path)
        first = rows[0][:3]
        print(int(all(row == first * (len(row) // 3) for row in rows)))
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main()
