// The days of the program's calendar: the Julian calendar before 1582
// October 15, the Gregorian calendar from then on (as julian_day.h converts).
#pragma once

namespace galilean {

// daysInMonth: the number of days of `month` (1-12) of `year` (astronomical
// numbering: the year before 1 is 0); 0 for a month outside 1-12.
//
// Notes
// 1. February has 29 days in every year divisible by 4 up to 1582 (the
//    Julian rule), and from 1583 on only in those not divisible by 100
//    unless by 400 (the Gregorian rule): 1500 is a leap year, 1700 is not.
// 2. October 1582 is counted with its 31 days; the ten days the reform
//    dropped are left out by isCalendarDate.
[[nodiscard]] int daysInMonth(int month, int year);

// isCalendarDate: whether day `day` of `month` of `year` is a day of the
// program's calendar: month 1-12, day 1 to daysInMonth, and not 1582
// October 5-14, which the reform dropped (October 4 was followed by
// October 15).
[[nodiscard]] bool isCalendarDate(int month, int day, int year);

}  // namespace galilean
