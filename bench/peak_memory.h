#pragma once

// The peak memory of the real program (Qt front end), measured in a process
// of its own: `quel_window_bench --peak-memory=started` starts the program on
// an empty program folder; `--peak-memory=loaded` starts it on a catalogue of
// 32,767 cards, loads an adventure of 9,000 sections in the editor and opens
// the deck builder. Each prints the process's peak resident memory (VmHWM)
// in kB from the program's start on (the files it reads are written before,
// and the peak set back after them), and the loaded run the bytes of the two
// files it read. `--peak-memory=picture` opens the deck builder on the same
// catalogue and clicks the first row, whose card picture is a photograph of
// 5000 x 5000 pixels: it prints the peak the click adds and the peak a plain
// Qt decode of the same bytes adds, in kB, beside the picture's decoded size.

// Runs the mode named by the argument when it is one; returns the process's
// exit code then, -1 for any other argument.
int runPeakMemoryMode(const char* argument);
