// The date table: Paste from the clipboard keeps the dated rows, Clear empties it, and no more
// than 4,000 dated rows are kept, with the user told.
#include "ui/widgets/DateTable.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "ScriptedPrompter.h"
#include "farm/ScheduleRules.h"
#include "model/KWUtils.h"

namespace verda::ui {
namespace {

using test::ScriptedPrompter;

// Shorthand for the TDateTime that ReadDate and the rows report for a calendar day.
TDateTime Day(int y, int m, int d) { return EncodeDate(y, m, d); }

TEST(DateTableTest, DatesReadInTheRegionalFormatAndAsDayMonthYearAndIsoDates) {
  const QString regional = QLocale().toString(QDate(2001, 3, 13), QLocale::ShortFormat);
  // "31/02/2001" is rejected rather than rolled forward. A header word, empty text and a plain
  // number give no date. Padding spaces and a one-digit month are accepted. The regional case
  // comes from the running locale's short format, so it changes with the machine.
  const struct {
    QString Text;
    std::optional<TDateTime> Date;
  } cases[] = {
      {"2001-03-13", Day(2001, 3, 13)},   {"13/03/2001", Day(2001, 3, 13)}, {" 13/3/2001 ", Day(2001, 3, 13)},
      {regional, Day(2001, 3, 13)},       {TDateTable::DateText(Day(1890, 7, 4)), Day(1890, 7, 4)},
      {"31/02/2001", std::nullopt},       {"Date", std::nullopt},           {"", std::nullopt},
      {"12.5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(TDateTable::ReadDate(c.Text), c.Date) << c.Text.toStdString();
}

TEST(DateTableTest, PasteKeepsTheDatedRowsAndClearEmptiesTheTable) {
  ScriptedPrompter prompter;
  // Two amount columns, each given 2 as its second value.
  TDateTable table("Fertilizer dates", {{"Nitrate, kg N/ha", 2}, {"Ammonium, kg N/ha", 2}});
  QSignalSpy edited(&table, &TDateTable::Edited);
  // Of seven lines, the header, the blank line, 31/02/2001 and "not a date" are dropped, leaving
  // three rows. Lines ending in \r\n or in \n alike are split. The last row has "x" and no second
  // amount.
  QApplication::clipboard()->setText(
      "Date\tNitrate\tAmmonium\r\n2001-03-13\t10\t20\r\n\r\n31/02/2001\t5\t5\r\n15/04/2001\t1.5\t2.5\r\n"
      "not a date\t7\t7\n2002-01-01\tx\n");
  QTest::mouseClick(table.PasteButton(), Qt::LeftButton);
  // One paste raises Edited once, and rows without dates raise no message.
  EXPECT_EQ(edited.count(), 1);
  EXPECT_TRUE(prompter.Messages().empty());
  ASSERT_EQ(table.RowCount(), 3);
  const std::vector<TDateRow> rows = table.Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Date, Day(2001, 3, 13));
  EXPECT_EQ(rows[0].Values, (std::vector<double>{10, 20}));
  EXPECT_EQ(rows[1].Date, Day(2001, 4, 15));
  EXPECT_EQ(rows[1].Values, (std::vector<double>{1.5, 2.5}));
  // A missing or unreadable amount counts as nothing.
  EXPECT_EQ(rows[2].Date, Day(2002, 1, 1));
  EXPECT_EQ(rows[2].Values, (std::vector<double>{0, 0}));

  // Rows shown again read back the same.
  table.SetRows(rows);
  // Setting rows from code raises no Edited, so the count stays at 1.
  EXPECT_EQ(edited.count(), 1);
  EXPECT_EQ(table.Rows().size(), 3u);
  EXPECT_EQ(table.Rows()[1].Values, (std::vector<double>{1.5, 2.5}));

  QTest::mouseClick(table.ClearButton(), Qt::LeftButton);
  // Clear counts as an edit and raises one more.
  EXPECT_EQ(edited.count(), 2);
  EXPECT_EQ(table.RowCount(), 0);
  EXPECT_TRUE(table.Rows().empty());
}

TEST(DateTableTest, MoreThan4000PastedDatesKeepTheFirst4000AndTellTheUser) {
  // 4000 sits exactly at the limit and 4001 is one over it, so only the second run should tell the
  // user.
  for (const int pasted : {4000, 4001}) {
    ScriptedPrompter prompter;
    TDateTable table("Graze dates", {{"Animals", 0}});
    QString text = "Date\tAnimals\n";
    // Consecutive days from 1950-01-01 with amount i + 1, so the 4000th kept row is dated 3999
    // days on and holds 4000.
    for (int i = 0; i < pasted; ++i)
      text += QDate(1950, 1, 1).addDays(i).toString("yyyy-MM-dd") + "\t" + QString::number(i + 1) + "\n";
    QApplication::clipboard()->setText(text);
    QTest::mouseClick(table.PasteButton(), Qt::LeftButton);
    EXPECT_EQ(table.RowCount(), 4000) << pasted;
    const std::vector<TDateRow> rows = table.Rows();
    ASSERT_EQ(rows.size(), 4000u) << pasted;
    EXPECT_EQ(rows.back().Date, Day(1950, 1, 1) + 3999);
    EXPECT_EQ(rows.back().Values.at(0), 4000);
    // The limit message appears only when rows were cut off.
    if (pasted > 4000) {
      ASSERT_EQ(prompter.Messages().size(), 1u);
      EXPECT_EQ(prompter.Messages()[0].Text, QString(DatedEntriesLimitMessage));
    } else {
      EXPECT_TRUE(prompter.Messages().empty());
    }
  }
}

TEST(DateTableTest, TheTableSaysWhichDatesItReads) {
  TDateTable table("Cut dates", {});
  // Both the tooltip and the What's This text must name the day-first, ISO and regional forms.
  for (const QString& help : {table.Grid()->toolTip(), table.Grid()->whatsThis()}) {
    EXPECT_TRUE(help.contains("d/mm/yyyy")) << help.toStdString();
    EXPECT_TRUE(help.contains("yyyy-mm-dd")) << help.toStdString();
    EXPECT_TRUE(help.contains("regional")) << help.toStdString();
  }
  EXPECT_EQ(table.Grid()->accessibleName(), "Cut dates");
}

}  // namespace
}  // namespace verda::ui
