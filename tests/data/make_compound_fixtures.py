#!/usr/bin/python3
"""Writes the legacy binary workbook fixture (BIFF8 in a compound file) and a compound file that
holds an encrypted package instead of a workbook, as a password-protected xlsx does. Run from this
folder with /usr/bin/python3; the files it writes are kept in the repository."""
import datetime
import struct

SECTOR = 512
END_OF_CHAIN = 0xFFFFFFFE
FREE = 0xFFFFFFFF
FAT_SECTOR = 0xFFFFFFFD
NO_STREAM = 0xFFFFFFFF


def dir_entry(name, kind, child=NO_STREAM, right=NO_STREAM, start=END_OF_CHAIN, size=0):
    encoded = (name + "\0").encode("utf-16-le")
    e = encoded.ljust(64, b"\0")
    e += struct.pack("<HBB", len(encoded), kind, 1)
    e += struct.pack("<III", NO_STREAM, right, child)
    e += b"\0" * 16 + b"\0" * 4 + b"\0" * 16
    e += struct.pack("<IQ", start, size)
    return e


def compound_file(streams):
    """A version 3 compound file of streams (name, bytes), each of at least 4096 bytes so that
    all live in regular sectors: sector 0 the allocation table, sector 1 the directory."""
    fat = [FAT_SECTOR, END_OF_CHAIN]
    data = b""
    entries = [dir_entry("Root Entry", 5, child=1)]
    next_sector = 2
    for i, (name, payload) in enumerate(streams):
        assert len(payload) >= 4096
        count = (len(payload) + SECTOR - 1) // SECTOR
        fat += [next_sector + k + 1 for k in range(count - 1)] + [END_OF_CHAIN]
        right = i + 2 if i + 1 < len(streams) else NO_STREAM
        entries.append(dir_entry(name, 2, right=right, start=next_sector, size=len(payload)))
        data += payload.ljust(count * SECTOR, b"\0")
        next_sector += count
    assert len(fat) <= SECTOR // 4 and len(entries) <= 4
    fat_sector = b"".join(struct.pack("<I", v) for v in fat).ljust(SECTOR, b"\xff")
    directory = b"".join(entries).ljust(SECTOR, b"\0")
    header = bytes.fromhex("D0CF11E0A1B11AE1") + b"\0" * 16
    header += struct.pack("<HHHHH", 0x3E, 3, 0xFFFE, 9, 6) + b"\0" * 6
    header += struct.pack("<IIIIIIIII", 0, 1, 1, 0, 4096, END_OF_CHAIN, 0, END_OF_CHAIN, 0)
    header += struct.pack("<I", 0) + b"\xff" * (108 * 4)
    assert len(header) == SECTOR
    return header + fat_sector + directory + data


def record(kind, payload=b""):
    return struct.pack("<HH", kind, len(payload)) + payload


def bof(kind):
    return record(0x0809, struct.pack("<HHHHII", 0x0600, kind, 0x0DBB, 0x07CC, 0, 6))


def xf(format_index):
    return record(0x00E0, struct.pack("<HHHBBBBIIH", 0, format_index, 0x0001, 0x20, 0, 0, 0, 0, 0, 0x20C0))


def serial(date):
    return float((date - datetime.date(1899, 12, 30)).days)


def climate_workbook():
    """One worksheet "Site": headings in row 1, then 40 days from row 3 (dates as date cells)."""
    heads = ["Date", "Rain", "Tmn", "Tmx", "Solar", "VP", "Wind", "CO2", "FAO56"]
    sst = struct.pack("<II", len(heads), len(heads))
    for h in heads:
        sst += struct.pack("<HB", len(h), 0) + h.encode("latin-1")
    sheet_name = "Site"
    boundsheet_size = 4 + 8 + len(sheet_name)
    globals_ = bof(0x0005) + record(0x0042, struct.pack("<H", 0x04B0)) + record(0x0022, struct.pack("<H", 0))
    globals_ += b"".join(xf(0) for _ in range(15)) + xf(0) + xf(14)
    sst_record = record(0x00FC, sst)
    sheet_offset = len(globals_) + boundsheet_size + len(sst_record) + 4
    globals_ += record(0x0085, struct.pack("<IBBBB", sheet_offset, 0, 0, len(sheet_name), 0) + sheet_name.encode("latin-1"))
    globals_ += sst_record + record(0x000A)
    assert len(globals_) == sheet_offset

    days = 40
    sheet = bof(0x0010) + record(0x0200, struct.pack("<IIHHH", 0, days + 2, 0, 9, 0))
    for c in range(len(heads)):
        sheet += record(0x00FD, struct.pack("<HHHI", 0, c, 15, c))
    start = datetime.date(2001, 1, 1)
    for i in range(days):
        row = i + 2
        values = [i % 7 * 1.5, 5 + i % 3, 20 + i % 5, 10 + i % 10 + 0.5, 12.5 + i % 4, 3 + i % 2, 400 + i, 4 + i % 3 * 0.25]
        sheet += record(0x0203, struct.pack("<HHHd", row, 0, 16, serial(start + datetime.timedelta(days=i))))
        for c, v in enumerate(values):
            sheet += record(0x0203, struct.pack("<HHHd", row, c + 1, 15, float(v)))
    sheet += record(0x000A)
    stream = globals_ + sheet
    return stream.ljust(max(4096, len(stream)), b"\0")


if __name__ == "__main__":
    with open("climate_biff8.xls", "wb") as f:
        f.write(compound_file([("Workbook", climate_workbook())]))
    # What a password-protected xlsx holds: encryption information and the encrypted package.
    with open("protected.xlsx", "wb") as f:
        f.write(compound_file([("EncryptionInfo", bytes(4096)), ("EncryptedPackage", bytes(range(256)) * 16)]))
