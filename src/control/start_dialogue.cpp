// Placeholder: filled in by the start dialogue work.
