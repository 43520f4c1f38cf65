#!/usr/bin/python3
"""Writes the small climate workbooks the workbook reader tests read: an openpyxl workbook, a
hand-written OpenDocument spreadsheet and a csv file. Run from this folder with /usr/bin/python3
(python3-openpyxl); the files it writes are kept in the repository."""
import datetime
import zipfile

import openpyxl
import openpyxl.utils.datetime

START = datetime.date(2001, 1, 1)
DAYS = 40
HEAD = ["Date", "Rain", "Tmn", "Tmx", "Solar", "VP", "Wind", "CO2", "FAO56"]
UNITS = ["", "mm", "C", "C", "MJ/m2", "hPa", "m/s", "ppm", "mm"]


def day_values(i):
    """Rain, Tmn, Tmx, solar, vapour pressure (hPa), wind, CO2, FAO56 of day i."""
    return [i % 7 * 1.5, 5 + i % 3, 20 + i % 5, 10 + i % 10 + 0.5, 12.5 + i % 4, 3 + i % 2, 400 + i, 4 + i % 3 * 0.25]


def climate_rows(first_date=START, days=DAYS, skip=None):
    rows = []
    for i in range(days):
        if skip is not None and i == skip:
            continue
        rows.append([first_date + datetime.timedelta(days=i)] + day_values(i))
    return rows


def add_sheet(wb, name, rows, date_style="yyyy-mm-dd"):
    ws = wb.create_sheet(name)
    ws.append(HEAD)
    ws.append(UNITS)
    for r in rows:
        ws.append(r)
        if isinstance(r[0], datetime.date):
            ws.cell(row=ws.max_row, column=1).number_format = date_style
    return ws


def write_openpyxl():
    wb = openpyxl.Workbook()
    wb.active.title = "Notes"
    wb["Notes"]["A1"] = "Daily climate of a test site"
    add_sheet(wb, "Site", climate_rows())
    add_sheet(wb, "Custom date", climate_rows(), date_style="d/mm/yyyy")
    # Dates as text, day first, and a kPa vapour pressure column.
    text_rows = []
    for r in climate_rows():
        text_rows.append([r[0].strftime("%-d/%m/%Y")] + r[1:5] + [r[5] / 10] + r[6:])
    add_sheet(wb, "Text dates kPa", text_rows)
    add_sheet(wb, "Gap", climate_rows(skip=20))
    # Two days of 1900 at the top are passed over.
    add_sheet(wb, "Old", climate_rows(first_date=datetime.date(1900, 12, 30), days=DAYS + 2))
    bad = climate_rows()
    bad[10][3] = "n/a"
    add_sheet(wb, "Bad Tmx", bad)
    blank = climate_rows()
    blank[12][1] = None
    add_sheet(wb, "Blank rain", blank)
    wb.save("climate_openpyxl.xlsx")

    # Serial numbers counted from 1904, as older spreadsheet applications on the Mac wrote them.
    wb = openpyxl.Workbook()
    wb.epoch = openpyxl.utils.datetime.CALENDAR_MAC_1904
    wb.active.title = "Site"
    for row in [HEAD, UNITS] + climate_rows():
        wb.active.append(row)
        if isinstance(row[0], datetime.date):
            wb.active.cell(row=wb.active.max_row, column=1).number_format = "d/mm/yyyy"
    wb.save("climate_1904.xlsx")


ODS_HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" office:version="1.2">
<office:automatic-styles>
<number:date-style style:name="N37"><number:day/><number:text>/</number:text><number:month number:style="long"/><number:text>/</number:text><number:year number:style="long"/></number:date-style>
<style:style style:name="ce1" style:family="table-cell" style:data-style-name="N37"/>
</office:automatic-styles>
<office:body><office:spreadsheet>
"""


def ods_text(s):
    return '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' % s


def ods_float(v, formula=None):
    f = ' table:formula="of:=%s"' % formula if formula else ""
    return '<table:table-cell%s office:value-type="float" office:value="%r"/>' % (f, v)


def ods_table(name, rows, date_formulas=False):
    """Headings, two repeated empty rows, then the days from row 4. With date_formulas every date
    after the first is the formula "the date above plus one", kept with its date result."""
    out = ['<table:table table:name="%s">' % name]
    heading = "".join(ods_text(h) for h in HEAD)
    if date_formulas:
        heading += ('<table:table-cell table:formula="of:=[.A1]&amp;&quot; days&quot;" office:value-type="string" '
                    'office:string-value="Date days"><text:p>Date days</text:p></table:table-cell>')
    out.append("<table:table-row>" + heading + "</table:table-row>")
    out.append('<table:table-row table:number-rows-repeated="2"><table:table-cell table:number-columns-repeated="9"/></table:table-row>')
    for n, r in enumerate(rows):
        date = r[0]
        formula = ' table:formula="of:=[.A%d]+1"' % (n + 3) if date_formulas and n > 0 else ""
        cells = ['<table:table-cell table:style-name="ce1"%s office:value-type="date" office:date-value="%s"/>'
                 % (formula, date.isoformat())]
        values = r[1:]
        # Rain kept as a formula with its result, the rest as plain numbers.
        cells.append(ods_float(values[0], formula="%r*1" % values[0]))
        cells.extend(ods_float(v) for v in values[1:])
        out.append("<table:table-row>" + "".join(cells) + "</table:table-row>")
    out.append("</table:table>")
    return "\n".join(out)


def write_ods():
    content = (ODS_HEAD + ods_table("Site", climate_rows()) + "\n" + ods_table("Formulas", climate_rows(), True) +
               "\n</office:spreadsheet></office:body></office:document-content>")
    manifest = ('<?xml version="1.0" encoding="UTF-8"?><manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0">'
                '<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>'
                '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/></manifest:manifest>')
    styles = ('<?xml version="1.0" encoding="UTF-8"?><office:document-styles '
              'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" office:version="1.2"/>')
    with zipfile.ZipFile("climate_hand.ods", "w") as z:
        z.writestr(zipfile.ZipInfo("mimetype", date_time=(2024, 1, 1, 0, 0, 0)), "application/vnd.oasis.opendocument.spreadsheet")
        z.writestr(zipfile.ZipInfo("content.xml", date_time=(2024, 1, 1, 0, 0, 0)), content, compress_type=zipfile.ZIP_DEFLATED)
        z.writestr(zipfile.ZipInfo("styles.xml", date_time=(2024, 1, 1, 0, 0, 0)), styles, compress_type=zipfile.ZIP_DEFLATED)
        z.writestr(zipfile.ZipInfo("META-INF/manifest.xml", date_time=(2024, 1, 1, 0, 0, 0)), manifest, compress_type=zipfile.ZIP_DEFLATED)


def write_hand_xlsx():
    """An xlsx package as other writers make them: prefixed element names, cells without
    references, inline and rich shared strings, ISO date cells, a custom date format, formula
    cells with their results and an absolute relationship target."""
    ns = 'xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
    rns = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
    rows = ['<x:row r="1">' + '<x:c t="inlineStr"><x:is><x:t>Date</x:t></x:is></x:c><x:c t="s"><x:v>0</x:v></x:c>' + "</x:row>"]
    for i, r in enumerate(climate_rows()):
        if i % 2 == 0:
            date = '<x:c t="d"><x:v>%sT00:00:00</x:v></x:c>' % r[0].isoformat()
        else:
            date = '<x:c s="1"><x:f>A%d+1</x:f><x:v>%d</x:v></x:c>' % (i + 2, (r[0] - datetime.date(1899, 12, 30)).days)
        values = "".join("<x:c><x:v>%r</x:v></x:c>" % v for v in r[1:])
        rows.append('<x:row r="%d">%s%s</x:row>' % (i + 3, date, values))
    sheet = '<?xml version="1.0"?><x:worksheet %s><x:sheetData>%s</x:sheetData></x:worksheet>' % (ns, "".join(rows))
    workbook = ('<?xml version="1.0"?><x:workbook %s %s><x:sheets><x:sheet name="Site" sheetId="1" r:id="rId1"/>'
                '</x:sheets></x:workbook>' % (ns, rns))
    styles = ('<?xml version="1.0"?><x:styleSheet %s><x:numFmts count="1"><x:numFmt numFmtId="164" formatCode="dd/mm/yyyy"/>'
              '</x:numFmts><x:cellXfs count="2"><x:xf numFmtId="0"/><x:xf numFmtId="164"/></x:cellXfs></x:styleSheet>' % ns)
    strings = ('<?xml version="1.0"?><x:sst %s count="1" uniqueCount="1"><x:si><x:r><x:t>Ra</x:t></x:r><x:r><x:t>in</x:t></x:r>'
               '<x:rPh><x:t>ignored</x:t></x:rPh></x:si></x:sst>' % ns)
    rel = '<Relationship Id="%s" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/%s" Target="%s"/>'
    rels_head = '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    root_rels = rels_head + rel % ("rId1", "officeDocument", "xl/workbook.xml") + "</Relationships>"
    workbook_rels = (rels_head + rel % ("rId1", "worksheet", "/xl/worksheets/sheet1.xml") + rel % ("rId2", "styles", "styles.xml")
                     + rel % ("rId3", "sharedStrings", "sharedStrings.xml") + "</Relationships>")
    types = ('<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="xml" ContentType="application/xml"/></Types>')
    with zipfile.ZipFile("climate_hand.xlsx", "w") as z:
        for name, text in [("[Content_Types].xml", types), ("_rels/.rels", root_rels), ("xl/workbook.xml", workbook),
                           ("xl/_rels/workbook.xml.rels", workbook_rels), ("xl/styles.xml", styles),
                           ("xl/sharedStrings.xml", strings), ("xl/worksheets/sheet1.xml", sheet)]:
            z.writestr(zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0)), text, compress_type=zipfile.ZIP_DEFLATED)


def write_csv():
    # Rows 1 and 2 are headings; dates are day-first texts as a regional spreadsheet writes them.
    with open("Site.csv", "w", newline="") as f:
        f.write(",".join(HEAD) + "\r\n")
        f.write(",".join(UNITS) + "\r\n")
        for r in climate_rows():
            f.write(",".join([r[0].strftime("%-d/%m/%Y")] + ["%r" % v for v in r[1:]]) + "\r\n")


if __name__ == "__main__":
    write_openpyxl()
    write_ods()
    write_hand_xlsx()
    write_csv()
