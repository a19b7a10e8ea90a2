#!/usr/bin/env python3
"""Reads galilean-events' iCalendar output with a real parser (python3-icalendar).

Usage: check_ics.py GALILEAN_EVENTS SAMPLE_FOLDER

Runs the program for a month from the sample folder in both iCalendar and
CSV forms and checks that the calendar parses, that it holds one event per
phenomenon, mutual event and Red Spot transit of the CSV table, each with a
unique UID, a DTSTAMP and a start (and an end after it for the phenomena).
Then the limits: Red Spot transits across the Gregorian reform of 1582 stay
one turn apart (every date is proleptic Gregorian), the last day of 9999
parses, a span without events is a calendar with a component, and a night's
plan parses. Exits 77 (the test is skipped) when the icalendar module is
missing, except under CI=true.
"""
import csv
import datetime
import io
import os
import subprocess
import sys

try:
    import icalendar
except ImportError:
    if os.environ.get("CI") == "true":
        print("python3-icalendar is missing (required under CI)")
        sys.exit(1)
    print("python3-icalendar is missing: skipped")
    sys.exit(77)

program, folder = sys.argv[1], sys.argv[2]
common = [program, "--dir", folder, "--from", "12,1,2026", "--days", "31"]
ics = subprocess.run(common + ["--format", "ics"], check=True, capture_output=True).stdout
table = subprocess.run(common + ["--format", "csv"], check=True, capture_output=True, text=True).stdout

assert b"\r\n" in ics and all(len(line) <= 75 for line in ics.split(b"\r\n")), "lines must be CRLF, at most 75 octets"
calendar = icalendar.Calendar.from_ical(ics)
assert str(calendar["VERSION"]) == "2.0"
events = list(calendar.walk("VEVENT"))

rows = list(csv.DictReader(io.StringIO(table)))
starts = [r for r in rows if r["edge"] in ("begins", "crosses")]
assert len(events) == len(starts), f"{len(events)} calendar events for {len(starts)} table entries"
assert len(events) > 150, f"only {len(events)} events in a month"  # about 130 phenomena and 75 transits

uids = set()
for event, row in zip(sorted(events, key=lambda e: (e["DTSTART"].dt, str(e["SUMMARY"]))),
                      sorted(starts, key=lambda r: (r["utc"], r["body"] + " " + r["event"]))):
    uid = str(event["UID"])
    assert uid not in uids, f"UID {uid} twice"
    uids.add(uid)
    assert "DTSTAMP" in event
    start = event["DTSTART"].dt
    assert start.tzinfo is not None and start.utcoffset() == datetime.timedelta(0), "times are UTC"
    assert start.strftime("%Y-%m-%dT%H:%M:%SZ") == row["utc"], (start, row)
    if row["body"] == "Red Spot":
        assert str(event["SUMMARY"]) == "Red Spot on the central meridian"
        assert "DTEND" not in event
    else:
        assert str(event["SUMMARY"]) == f"{row['body']} {row['event']}", (event["SUMMARY"], row)
        end = event["DTEND"].dt
        assert end > start and end - start < datetime.timedelta(hours=6), (start, end)
    assert str(event["DESCRIPTION"]).startswith(("Begins ", "At ")), event["DESCRIPTION"]


def calendar_of(*arguments):
    """The program's iCalendar output for the sample folder, parsed."""
    text = subprocess.run([program, "--dir", folder, "--format", "ics", *arguments], check=True,
                          capture_output=True).stdout
    return icalendar.Calendar.from_ical(text)


# Across the reform: the transits, in the proleptic Gregorian calendar, are
# one turn of Jupiter apart (9 h 55 min), not ten days.
reform = sorted(e["DTSTART"].dt for e in calendar_of("--from", "10,1,1582", "--days", "10", "--kind", "spot").walk("VEVENT"))
assert len(reform) >= 24, f"{len(reform)} transits in 10 days"
gaps = [b - a for a, b in zip(reform, reform[1:])]
assert all(datetime.timedelta(hours=9, minutes=54) < g < datetime.timedelta(hours=9, minutes=58) for g in gaps), gaps
assert reform[0].year == 1582 and reform[0].month == 10 and reform[0].day == 11, reform[0]

# The end of the years: every date of 9999, none after.
last = [e["DTSTART"].dt for e in calendar_of("--from", "12,31,9999", "--days", "36525").walk("VEVENT")]
assert last and all(t.year == 9999 for t in last), last

# Nothing in the span: still one component, a journal entry saying so.
empty = calendar_of("--from", "12,23,2026", "--days", "1e-9")
assert empty.subcomponents, "a calendar without a component"
journals = list(empty.walk("VJOURNAL"))
assert len(journals) == 1 and str(journals[0]["SUMMARY"]).startswith("No events"), journals
# A night's plan: only what can be seen, local times in the descriptions; the
# start and end stay UTC.
plan = list(calendar_of("--from", "12,20,2026", "--days", "7", "--site", "52,4.9", "--observable",
                        "--min-altitude", "15", "--twilight", "12", "--local").walk("VEVENT"))
assert plan and all(e["DTSTART"].dt.utcoffset() == datetime.timedelta(0) for e in plan), plan
assert all(", observable." in str(e["DESCRIPTION"]) for e in plan), [str(e["DESCRIPTION"]) for e in plan]

print(f"{len(events)} events parsed; {len(plan)} in a week's plan; {len(reform)} transits across the reform, {len(last)} events of 9999-12-31")
