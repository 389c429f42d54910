#pragma once

#include <functional>

class QDialog;

namespace zicalc {

// A modal window blocks every other window of the program, so it must never leave the screen
// while it is up: it asks the window manager for a title and a close box only (no minimise or
// maximise), and if a window manager minimises it anyway it comes straight back.
void KeepModalInReach(QDialog* dialog);

// Opens a fresh modal window and returns its result once it is closed; the window is deleted
// then (or earlier, with its parent, if the program closes meanwhile). Windows open it instead of
// running exec() themselves, so the program's one window lifecycle, once installed by the shell,
// opens it; without one (a window on its own) it is kept in reach and run here.
int OpenModal(QDialog* dialog);

// The shell installs its window lifecycle here; an empty one restores running modal windows
// here. Returns the previous one.
using ModalLifecycle = std::function<int(QDialog* dialog)>;
ModalLifecycle SetModalLifecycle(ModalLifecycle lifecycle);

// Runs `dialog` modally, kept in reach, and deletes it once closed: what OpenModal does when no
// lifecycle is installed, and what the lifecycle itself runs.
int RunModal(QDialog* dialog);

// Brings the modal window that blocks the program (if any) to the front; true when there was one.
bool RaiseBlockingModal();

}  // namespace zicalc
