#pragma once

class QKeyEvent;

namespace forms {

// Tells the automatic repeats of a held key from the presses of a hand.
//
// An X server repeats a held key as a release and a press of it, stamped with one server
// time. Qt marks the pair as a repeat only when the press is already queued behind the
// release as it reads the release; on a busy machine the press often comes a moment
// later, and both reach the program unmarked. So a press of a key within a couple of
// milliseconds of that key's release just before it is a repeat too: no hand lets a key
// go and presses it again that fast. An event with no time (0), sent by the program
// itself rather than by the window system, is judged by its mark alone.
class HeldKeys {
public:
    // Notes a key press or release; says whether it is the press of a repeat that carries
    // no repeat mark.
    bool isUnmarkedRepeat(const QKeyEvent &key);

private:
    int releasedKey_ = 0;
    unsigned long long releasedAt_ = 0;
};

} // namespace forms
