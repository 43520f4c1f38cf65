/*
 * Builds the XML text of every workbook package part except the sheets, as strings made from the
 * sheet count, the sheet names, the active index and the creation time. The parts share one
 * numbering: sheet i is the part /xl/worksheets/sheet{i}.xml, has relationship rId{i} in the
 * workbook relationships and has sheetId i in the workbook part. The theme and styles take the two
 * relationship ids after the last sheet. Sheet names are written through AppendAttribute or
 * EscapedText before they enter the markup.
 */
#include "io/XlsxParts.h"

#include "io/XlsxXml.h"

namespace verda {

namespace {

// The opening element shared by both relationship parts. Each caller appends its Relationship
// entries and the closing tag.
constexpr std::string_view RelsStart =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
// The prefix of the relationship types. Each use appends the type name, such as "worksheet" or
// "styles".
constexpr std::string_view OfficeRels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Returns the text as AppendAttribute would append it, so that it can be joined into an attribute
// value with +.
std::string AttributeText(std::string_view text) {
  std::string out;
  AppendAttribute(out, text);
  return out;
}

}  // namespace

// The two Default entries give a type to every .rels and .xml part. The Overrides then name the
// specific type of each fixed part and of each sheet; a count of 0 lists no sheet at all.
std::string ContentTypesPart(std::size_t sheets) {
  const std::string office = "application/vnd.openxmlformats-officedocument.";
  std::string s(XmlDeclaration);
  s += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
       "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
  s += "<Override PartName=\"/docProps/app.xml\" ContentType=\"" + office + "extended-properties+xml\"/>";
  s += "<Override PartName=\"/docProps/core.xml\" "
       "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>";
  s += "<Override PartName=\"/xl/styles.xml\" ContentType=\"" + office + "spreadsheetml.styles+xml\"/>";
  s += "<Override PartName=\"/xl/theme/theme1.xml\" ContentType=\"" + office + "theme+xml\"/>";
  s += "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" + office + "spreadsheetml.sheet.main+xml\"/>";
  // These part names must match the targets in WorkbookRelsPart and the names EmitLast gives the
  // sheet parts.
  for (std::size_t i = 1; i <= sheets; ++i)
    s += "<Override PartName=\"/xl/worksheets/sheet" + std::to_string(i) + ".xml\" ContentType=\"" + office +
         "spreadsheetml.worksheet+xml\"/>";
  s += "</Types>";
  return s;
}

std::string PackageRelsPart() {
  std::string s(XmlDeclaration);
  s += RelsStart;
  // The package itself has exactly three relationships, rId1 to rId3: the workbook, the core
  // properties and the extended properties.
  s += "<Relationship Id=\"rId1\" Type=\"";
  s += OfficeRels;
  s += "officeDocument\" Target=\"xl/workbook.xml\"/>"
       "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
       "core-properties\" Target=\"docProps/core.xml\"/><Relationship Id=\"rId3\" Type=\"";
  s += OfficeRels;
  s += "extended-properties\" Target=\"docProps/app.xml\"/></Relationships>";
  return s;
}

std::string WorkbookRelsPart(std::size_t sheets) {
  std::string s(XmlDeclaration);
  s += RelsStart;
  auto relation = [&](std::size_t id, std::string_view type, const std::string& target) {
    s += "<Relationship Id=\"rId" + std::to_string(id) + "\" Type=\"";
    s += OfficeRels;
    s += type;
    s += "\" Target=\"" + target + "\"/>";
  };
  // Worksheets take rId1 to rIdN so that they match the r:id in WorkbookPart. With 3 sheets, the
  // theme becomes rId4 and the styles rId5.
  for (std::size_t i = 1; i <= sheets; ++i) relation(i, "worksheet", "worksheets/sheet" + std::to_string(i) + ".xml");
  relation(sheets + 1, "theme", "theme/theme1.xml");
  relation(sheets + 2, "styles", "styles.xml");
  s += "</Relationships>";
  return s;
}

std::string WorkbookPart(const std::vector<std::string>& names, std::size_t active) {
  std::string s(XmlDeclaration);
  s += "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
       "<fileVersion appName=\"xl\" lastEdited=\"4\" lowestEdited=\"4\" rupBuild=\"4505\"/>"
       "<workbookPr defaultThemeVersion=\"124226\"/><bookViews>"
       "<workbookView xWindow=\"240\" yWindow=\"15\" windowWidth=\"16095\" windowHeight=\"9660\"";
  // The attribute is written only when active is not 0, so a workbook opening on its first sheet
  // carries no activeTab.
  if (active > 0) s += " activeTab=\"" + std::to_string(active) + "\"";
  s += "/></bookViews><sheets>";
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The same number i + 1 serves as both sheetId and the rId suffix. This ties the i-th name to
    // the i-th worksheet relationship.
    const std::string id = std::to_string(i + 1);
    s += "<sheet name=\"" + AttributeText(names[i]) + "\" sheetId=\"" + id + "\" r:id=\"rId" + id + "\"/>";
  }
  // fullCalcOnLoad asks the reading application to recalculate the workbook when it opens it.
  s += "</sheets><calcPr calcId=\"124519\" fullCalcOnLoad=\"1\"/></workbook>";
  return s;
}

std::string_view StylesPart() {
  // The cellXfs hold two formats. Index 0 is plain, and index 1 applies number format 164
  // (d/mm/yyyy). TXlsxSheet::Emit writes date cells with s="1" to pick the dated one.
  static constexpr std::string_view Text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
      "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"d/mm/yyyy\"/></numFmts>"
      "<fonts count=\"1\"><font><sz val=\"11\"/><color theme=\"1\"/><name val=\"Calibri\"/><family val=\"2\"/>"
      "<scheme val=\"minor\"/></font></fonts>"
      "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/>"
      "</fill></fills><borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
      "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
      "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
      "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs>"
      "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
      "<dxfs count=\"0\"/><tableStyles count=\"0\" defaultTableStyle=\"TableStyleMedium9\" "
      "defaultPivotStyle=\"PivotStyleLight16\"/></styleSheet>";
  return Text;
}

// gmtime_r turns the time into UTC, and strftime formats it in the W3CDTF form ending in Z. This
// takes 20 characters, which fits the 32-byte buffer for any four-digit year.
std::string CorePart(std::time_t created) {
  std::tm t{};
  gmtime_r(&created, &t);
  char when[32];
  std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &t);
  std::string s(XmlDeclaration);
  s += "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
       "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
       "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
       "<dc:creator></dc:creator><cp:lastModifiedBy></cp:lastModifiedBy>";
  // Created and modified carry the same stamp, which comes from the single time passed in.
  s += "<dcterms:created xsi:type=\"dcterms:W3CDTF\">" + std::string(when) + "</dcterms:created>";
  s += "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">" + std::string(when) + "</dcterms:modified>";
  s += "</cp:coreProperties>";
  return s;
}

std::string AppPart(const std::vector<std::string>& names) {
  // The count appears twice, once as the number of worksheets in HeadingPairs and once as the size
  // of TitlesOfParts. Both must equal the number of names listed below.
  const std::string count = std::to_string(names.size());
  std::string s(XmlDeclaration);
  s += "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
       "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">"
       "<Application>Microsoft Excel</Application><DocSecurity>0</DocSecurity><ScaleCrop>false</ScaleCrop>"
       "<HeadingPairs><vt:vector size=\"2\" baseType=\"variant\"><vt:variant><vt:lpstr>Worksheets</vt:lpstr>"
       "</vt:variant><vt:variant><vt:i4>" +
       count + "</vt:i4></vt:variant></vt:vector></HeadingPairs><TitlesOfParts><vt:vector size=\"" + count +
       "\" baseType=\"lpstr\">";
  // Names go in as element text through EscapedText, whereas WorkbookPart puts them in attributes.
  for (const std::string& name : names) s += "<vt:lpstr>" + EscapedText(name) + "</vt:lpstr>";
  s += "</vt:vector></TitlesOfParts><Company></Company><LinksUpToDate>false</LinksUpToDate>"
       "<SharedDoc>false</SharedDoc><HyperlinksChanged>false</HyperlinksChanged><AppVersion>12.0000</AppVersion>"
       "</Properties>";
  return s;
}

}  // namespace verda
