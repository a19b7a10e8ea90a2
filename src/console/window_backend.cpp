// Placeholder: filled in by the window backend work.
