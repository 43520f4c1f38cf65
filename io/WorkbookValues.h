// Cell contents as values: numbers from number cells or number texts, dates from date serial
// numbers or date texts, and whether a number format code shows a date.
#pragma once

#include <string_view>

#include "io/Workbook.h"
#include "model/KWStuff.h"

namespace verda {

// True when the format code shows a date or a time: it holds d, m, y, h or s outside quoted text,
// escaped characters and bracketed sections.
bool IsDateFormatCode(std::string_view code);
// True for the built-in number formats of a workbook that show dates or times.
bool IsBuiltinDateFormat(int id);

// The whole text, blanks at both ends aside, as a finite number; the decimal separator is a full
// stop, or a comma when the text holds no full stop.
bool ParseNumberText(std::string_view text, double& value);
// A date text: yyyy-mm-dd or yyyy/mm/dd (optionally followed by a time, which is passed over), or
// d/m/yyyy, d-m-yyyy, d.m.yyyy with the day first. Returns the whole day.
bool ParseDateText(std::string_view text, TDateTime& date);
// The date serial number of a calendar date and time; false when the date is impossible.
bool DateTimeSerial(int year, int month, int day, int hour, int minute, double second, double& serial);

// The number a cell holds: a number or date cell, or a text that is a number.
bool CellNumber(const TCell& cell, double& value);
// The whole day a cell holds: a date cell (a number shown as a date) or a date text.
bool CellDate(const TCell& cell, TDateTime& date);

}  // namespace verda
