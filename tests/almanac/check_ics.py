#!/usr/bin/env python3
"""Reads galilean-events' iCalendar output with a real parser (python3-icalendar).

Usage: check_ics.py GALILEAN_EVENTS SAMPLE_FOLDER

Runs the program for a month from the sample folder in both iCalendar and
CSV forms and checks that the calendar parses, that it holds one event per
phenomenon, mutual event and Red Spot transit of the CSV table, each with a unique UID,
a DTSTAMP and a start (and an end after it for the phenomena). Exits 77 (the
test is skipped) when the icalendar module is missing, except under CI=true.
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
print(f"{len(events)} events parsed")
